/*
 * Drives the program's file-open dialog from a test process by window messages alone.
 * open_load_dialog clicks Load Save and finds the dialog by its title among the program's windows.
 * confirm_name and cancel fill the file name box and post a button press, then wait until the
 * dialog window is gone. open_folder posts Open without waiting, since a folder name makes the
 * dialog stay. load_save marks the status area first and waits for that mark to change, so the
 * texts it returns are those written by the command that just ended.
 */
#include "app/win32/tests/open_dialog_driver.hpp"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/win32/tests/desktop.hpp"
#include "app/win32/tests/list_view_items.hpp"

namespace dunmarrow::driver {

namespace {

// The command sets the status text last; until then it keeps this mark.
constexpr wchar_t not_yet_shown[] = L"(before Load Save)";

// WM_SETTEXT needs a null-terminated string and a string_view need not end in one, so the name is
// copied into a wstring first.
void set_file_name(HWND dialog, std::wstring_view name) {
  const std::wstring text(name);
  SendDlgItemMessageW(dialog, file_name_box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Posted: a message box of the dialog's own would block a sent message.
void post_press(HWND dialog, int button) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

void press(HWND dialog, int button) {
  post_press(dialog, button);
  // The dialog closing is the only sign that the press took effect; EXPECT rather than ASSERT lets
  // the caller go on to read what the window shows.
  EXPECT_TRUE(eventually([dialog] { return !IsWindow(dialog); })) << "the dialog stayed open";
}

}  // namespace

HWND open_load_dialog(const AppProcess& process, const AppWindow& app) {
  post_click(app.control(Control::load_save));
  const HWND dialog = wait_for_window(process.id(), open_dialog_title);
  EXPECT_NE(dialog, nullptr) << "the file-open dialog did not show";
  return dialog;
}

void confirm_name(HWND dialog, std::wstring_view name) {
  set_file_name(dialog, name);
  press(dialog, IDOK);
}

void cancel(HWND dialog) {
  press(dialog, IDCANCEL);
}

void open_folder(HWND dialog, std::wstring_view folder) {
  set_file_name(dialog, folder);
  // Not waited on: the dialog stays open and moves to the folder.
  post_press(dialog, IDOK);
}

std::vector<std::wstring> listed_names(HWND dialog) {
  // The shell view in the dialog is made anew for each folder it shows.
  const HWND view = FindWindowExW(dialog, nullptr, L"SHELLDLL_DefView", nullptr);
  if (!view) return {};
  std::vector<std::wstring> names = item_texts(FindWindowExW(view, nullptr, WC_LISTVIEWW, nullptr));
  std::ranges::sort(names);
  return names;
}

Shown load_save(const AppProcess& process, const AppWindow& app,
                std::optional<std::wstring_view> name) {
  const HWND status = app.control(Control::status);
  // The mark is set before the dialog opens, so status text left by an earlier command can never
  // pass for the end of this one.
  SendMessageW(status, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(not_yet_shown));
  const HWND dialog = open_load_dialog(process, app);
  // With no dialog nothing is pressed; the wait below then fails and reports that Load Save did
  // not end.
  if (dialog && name) confirm_name(dialog, *name);
  if (dialog && !name) cancel(dialog);
  EXPECT_TRUE(eventually([status] { return text_of(status) != not_yet_shown; }))
      << "Load Save did not end";
  return {app.text(Control::gs), app.text(Control::ms), app.text(Control::status)};
}

}  // namespace dunmarrow::driver
