// The status area's scroll-bar check on the program's own window in this process, with the
// real edit control, which also shows and hides its bars by itself as its content changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "app/tests/status_scroll_bars_cases.hpp"
#include "app/win32/tests/desktop.hpp"
#include "app/win32/wide_text.hpp"
#include "app/win32/win32_toolkit.hpp"

namespace dunmarrow {
namespace {

// The main window of this thread, not one of another process's.
BOOL CALLBACK take_main_window(HWND window, LPARAM found) {
  wchar_t class_name[16] = {};
  GetClassNameW(window, class_name, 16);
  if (std::wstring_view(class_name) != L"Dunmarrow") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

class Win32Area {
 public:
  ~Win32Area() { close(); }

  Toolkit& new_toolkit() {
    close();
    toolkit_.emplace(GetModuleHandleW(nullptr));
    toolkit_->make_ready();
    toolkit_->settle_window_font();
    return *toolkit_;
  }

  ScrollBars shown() const {
    const LONG style = driver::style_of(status());
    return {(style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0};
  }

  // Enter types a carriage return, as the keyboard does.
  void type_at_end(std::string_view keys) {
    std::wstring typed = win32::wide_from_text(keys);
    std::replace(typed.begin(), typed.end(), L'\n', L'\r');
    driver::type_at_end(status(), typed);
  }

  void paste_over_all(std::string_view text) {
    driver::paste_over_all(status(), win32::with_crlf(win32::wide_from_text(text)));
  }

 private:
  static HWND status() {
    HWND window = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), take_main_window, reinterpret_cast<LPARAM>(&window));
    return GetDlgItem(window, static_cast<int>(Control::status) + 1);
  }

  void close() {
    if (!toolkit_) return;
    toolkit_->destroy_window();
    toolkit_.reset();
    // The window class is the process's; each window registers it anew.
    UnregisterClassW(L"Dunmarrow", GetModuleHandleW(nullptr));
  }

  std::optional<Win32Toolkit> toolkit_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, StatusScrollBars, Win32Area);

}  // namespace
}  // namespace dunmarrow
