#include "app/win32/open_dialog.hpp"

#include <windows.h>

#include <string_view>
#include <vector>

#include "app/win32/wide_text.hpp"
#include "seeds/save_path.hpp"

namespace dunmarrow::win32 {

namespace {

// Room for the longest path and the closing NUL; a longer choice makes the dialog fail.
constexpr DWORD result_room = longest_chosen_path + 1;

}  // namespace

std::optional<std::string> choose_save_file_path() {
  std::vector<wchar_t> result(result_room, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetForegroundWindow();
  dialog.lpstrFilter = L"Civ6Save\0*.Civ6Save\0\0";
  dialog.lpstrFile = result.data();
  dialog.nMaxFile = result_room;
  dialog.lpstrTitle = L"Select a Civilization VI saved game file";
  // Typed names of missing files come back too: the program reports them itself.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY;
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return internal_path_from_windows(text_from_wide(std::wstring_view(result.data())));
}

}  // namespace dunmarrow::win32
