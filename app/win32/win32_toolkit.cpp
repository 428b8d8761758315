#include "app/win32/win32_toolkit.hpp"

#include <commctrl.h>
#include <objbase.h>

#include <cassert>
#include <cstdlib>

#include "app/win32/open_dialog.hpp"
#include "app/win32/wide_text.hpp"

namespace dunmarrow {

void Win32Toolkit::make_ready() {
  // A drive without a medium then fails like any other read, without a system dialog.
  SetErrorMode(SEM_FAILCRITICALERRORS);
  // The shell's open verb and the open dialog may call on COM extensions on this thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&classes);
}

Size Win32Toolkit::screen_size() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void Win32Toolkit::settle_window_font() {
  font_.emplace();
}

int Win32Toolkit::line_height(std::string_view text) {
  return font().line_height(win32::wide_from_text(text));
}

Size Win32Toolkit::text_extent(std::string_view text) {
  return font().text_extent(win32::wide_from_text(text));
}

void Win32Toolkit::create_window(const WindowSpec& spec, ToolkitEvents& events) {
  window_ = win32::MainWindow::create(instance_, spec, events, font().handle());
  // Without its window the program has nothing to show; waiting unseen for messages that never
  // come would be worse than ending at once.
  if (!window_) ExitProcess(EXIT_FAILURE);
}

void Win32Toolkit::show_window() {
  window().show();
}

void Win32Toolkit::set_content(Control control, std::string_view text) {
  window().set_text(control, win32::with_crlf(win32::wide_from_text(text)));
}

std::string Win32Toolkit::content(Control control) {
  const HWND handle = window().control(control);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
  return win32::text_from_wide(text);
}

// Worked out from the area's outer size, so that it holds for any bars, not only those showing.
Size Win32Toolkit::status_client_size(ScrollBars showing) {
  const HWND status = window().control(Control::status);
  RECT outer{};
  GetWindowRect(status, &outer);
  RECT border{};
  AdjustWindowRectEx(&border, static_cast<DWORD>(GetWindowLongW(status, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(status, GWL_EXSTYLE)));
  const int vertical_bar = showing.vertical ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  const int horizontal_bar = showing.horizontal ? GetSystemMetrics(SM_CYHSCROLL) : 0;
  return {(outer.right - outer.left) - (border.right - border.left) - vertical_bar,
          (outer.bottom - outer.top) - (border.bottom - border.top) - horizontal_bar};
}

void Win32Toolkit::show_status_scroll_bars(ScrollBars bars) {
  window().show_status_scroll_bars(bars);
}

void Win32Toolkit::run_event_loop() {
  // GetMessageW gives 0 for the quit request and -1 when it fails; both end the loop.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32Toolkit::destroy_window() {
  window_.reset();
}

std::optional<std::string> Win32Toolkit::choose_save_file() {
  return win32::choose_save_file_path();
}

void Win32Toolkit::open_address(std::string_view address) {
  const std::wstring wide_address = win32::wide_from_text(address);
  ShellExecuteW(nullptr, L"open", wide_address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Toolkit::end_process(int exit_status) {
  ExitProcess(static_cast<UINT>(exit_status));
}

const win32::WindowFont& Win32Toolkit::font() const {
  assert(font_ && "the window font is settled first");
  return *font_;
}

win32::MainWindow& Win32Toolkit::window() const {
  assert(window_ && "the window is created first");
  return *window_;
}

}  // namespace dunmarrow
