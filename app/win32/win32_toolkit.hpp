/*
 * Win32Toolkit carries out the Toolkit requests with the Win32 API and holds the instance handle,
 * the window font and the main window. The calls need an order: settle_window_font before
 * line_height, text_extent or create_window, and create_window before any call that reaches the
 * window. The private font() and window() accessors assert that order in debug builds.
 * destroy_window releases the window while the font stays.
 */
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/toolkit.hpp"
#include "app/win32/main_window.hpp"
#include "app/win32/window_font.hpp"

namespace dunmarrow {

// The program's requests carried out with the Win32 API.
class Win32Toolkit final : public Toolkit {
 public:
  explicit Win32Toolkit(HINSTANCE instance) : instance_(instance) {}

  void make_ready() override;
  Size screen_size() override;
  void settle_window_font() override;
  int line_height(std::string_view text) override;
  Size text_extent(std::string_view text) override;

  void create_window(const WindowSpec& spec, ToolkitEvents& events) override;
  void show_window() override;

  void set_content(Control control, std::string_view text) override;
  std::string content(Control control) override;
  Size status_client_size(ScrollBars showing) override;
  void show_status_scroll_bars(ScrollBars bars) override;

  void run_event_loop() override;
  void destroy_window() override;

  std::optional<std::string> choose_save_file() override;
  void open_address(std::string_view address) override;
  void end_process(int exit_status) override;

 private:
  const win32::WindowFont& font() const;
  win32::MainWindow& window() const;

  HINSTANCE instance_;
  // Empty until settle_window_font; a second call replaces the font.
  std::optional<win32::WindowFont> font_;
  // Null before create_window and after destroy_window; a failed create_window ends the process.
  std::unique_ptr<win32::MainWindow> window_;
};

}  // namespace dunmarrow
