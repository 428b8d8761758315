/*
 * Reads list-view item texts out of another process. A block holding an LVITEMW and a text buffer
 * is allocated in the owner's memory, and each item's request is written there. LVM_GETITEMTEXTW
 * then fills the buffer in place, and the text is copied back.
 */
#include "app/win32/tests/list_view_items.hpp"

#include <commctrl.h>

namespace dunmarrow::driver {

namespace {

// What LVM_GETITEMTEXTW reads and writes. Messages carry no memory across processes, so it
// lives in the list view's process.
struct ItemQuery {
  LVITEMW item;
  wchar_t text[MAX_PATH];
};

std::wstring item_text(HWND list_view, HANDLE owner, ItemQuery* query, int index) {
  LVITEMW item{};
  item.pszText = query->text;
  // An item's text is cut at MAX_PATH - 1 characters.
  item.cchTextMax = MAX_PATH;
  if (!WriteProcessMemory(owner, &query->item, &item, sizeof item, nullptr)) return {};
  std::wstring text(
      static_cast<std::size_t>(SendMessageW(list_view, LVM_GETITEMTEXTW, static_cast<WPARAM>(index),
                                            reinterpret_cast<LPARAM>(&query->item))),
      L'\0');
  // The message's return value, the character count, sized text, so only those characters are
  // read.
  if (!ReadProcessMemory(owner, query->text, text.data(), text.size() * sizeof(wchar_t), nullptr)) {
    return {};
  }
  return text;
}

}  // namespace

std::vector<std::wstring> item_texts(HWND list_view) {
  DWORD owner_id = 0;
  GetWindowThreadProcessId(list_view, &owner_id);
  const HANDLE owner =
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, owner_id);
  if (!owner) return {};
  auto* const query = static_cast<ItemQuery*>(
      VirtualAllocEx(owner, nullptr, sizeof(ItemQuery), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  std::vector<std::wstring> texts;
  // Without the block no item is asked for, and the result is empty.
  const auto count = query ? SendMessageW(list_view, LVM_GETITEMCOUNT, 0, 0) : 0;
  for (int index = 0; index < count; ++index) {
    texts.push_back(item_text(list_view, owner, query, index));
  }
  if (query) VirtualFreeEx(owner, query, 0, MEM_RELEASE);
  CloseHandle(owner);
  return texts;
}

}  // namespace dunmarrow::driver
