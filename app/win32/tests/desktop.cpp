/*
 * Drives the program's window from the test process. It polls with a deadline, finds a top-level
 * window by owner process and title, and walks the children in creation order. It reads text,
 * class, styles and placement, and sends clicks, characters and clipboard pastes as a user would.
 */
#include "app/win32/tests/desktop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace dunmarrow::driver {

namespace {

struct WindowQuery {
  DWORD process_id;
  std::wstring_view title;
  HWND found = nullptr;
};

// Returning FALSE stops EnumWindows at the first match; TRUE moves on to the next window.
BOOL CALLBACK match_window(HWND window, LPARAM query_address) {
  auto& query = *reinterpret_cast<WindowQuery*>(query_address);
  DWORD owner_process = 0;
  GetWindowThreadProcessId(window, &owner_process);
  if (owner_process != query.process_id || !IsWindowVisible(window)) return TRUE;
  if (text_of(window) != query.title) return TRUE;
  query.found = window;
  return FALSE;
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  // The condition is checked first and then every 20 ms; the first failed check after the 15 s
  // deadline gives false.
  const auto deadline = std::chrono::steady_clock::now() + 15s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

HWND wait_for_window(DWORD process_id, std::wstring_view title) {
  WindowQuery query{process_id, title};
  // A timeout leaves found at nullptr, which callers test.
  eventually([&] {
    EnumWindows(match_window, reinterpret_cast<LPARAM>(&query));
    return query.found != nullptr;
  });
  return query.found;
}

std::vector<HWND> children_of(HWND parent) {
  // GW_CHILD gives the top of the z-order; children created later lie further down.
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

std::wstring text_of(HWND window) {
  // One extra slot holds the NUL. WM_GETTEXT returns the count without it, so the resize trims it
  // off: "Quit" gets a buffer of 5 and ends at 4.
  std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1,
                    L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

std::wstring class_of(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

LONG style_of(HWND window) {
  return GetWindowLongW(window, GWL_STYLE);
}

LONG ex_style_of(HWND window) {
  return GetWindowLongW(window, GWL_EXSTYLE);
}

RECT rect_in_parent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // The RECT's two POINTs are converted from screen coordinates to the parent's client
  // coordinates.
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void click(HWND button) {
  SendMessageW(button, BM_CLICK, 0, 0);
}

void post_click(HWND button) {
  PostMessageW(button, BM_CLICK, 0, 0);
}

void type(HWND edit, std::wstring_view keys) {
  // An lParam of 1 is a repeat count of one.
  for (const wchar_t key : keys) SendMessageW(edit, WM_CHAR, key, 1);
}

void type_at_end(HWND edit, std::wstring_view keys) {
  // The length comes from WM_GETTEXT, which also reaches another process's control.
  const std::size_t end = text_of(edit).size();
  // Equal start and end put the caret there with nothing selected.
  SendMessageW(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
  type(edit, keys);
}

void paste_over_all(HWND edit, std::wstring_view text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  // The memory is zero-filled, so the character after the copied text is the terminating NUL.
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  std::copy(text.begin(), text.end(), static_cast<wchar_t*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  const bool opened = eventually([] { return OpenClipboard(nullptr) != 0; });
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
  EXPECT_TRUE(opened) << "the clipboard stayed busy";
  // Selects everything so that the paste replaces it.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_PASTE, 0, 0);
}

}  // namespace dunmarrow::driver
