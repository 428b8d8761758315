#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/win32/tests/app_window.hpp"

namespace dunmarrow::driver {

inline constexpr wchar_t open_dialog_title[] = L"Select a Civilization VI saved game file";

// Controls of the Explorer-style open dialog, by their ids in <dlgs.h>.
inline constexpr int file_name_box = 0x47C;   // cmb13
inline constexpr int file_type_list = 0x470;  // cmb1
inline constexpr int read_only_box = 0x410;   // chx1

// Clicks "Load Save" without waiting for its modal dialog; the dialog once it shows.
HWND open_load_dialog(const AppProcess& process, const AppWindow& app);

// Types the name into the dialog's file name box and presses Open; or presses Cancel.
void confirm_name(HWND dialog, std::wstring_view name);
void cancel(HWND dialog);
// Types the folder into the file name box and presses Open: the dialog stays and shows it.
void open_folder(HWND dialog, std::wstring_view folder);

// The names in the dialog's file list, sorted.
std::vector<std::wstring> listed_names(HWND dialog);

// What the window shows once a command has ended.
struct Shown {
  std::wstring gs;
  std::wstring ms;
  std::wstring status;
};

// "Load Save" run to its end: the name typed and confirmed, or the dialog cancelled.
Shown load_save(const AppProcess& process, const AppWindow& app,
                std::optional<std::wstring_view> name);

}  // namespace dunmarrow::driver
