/*
 * The Qt side of the Toolkit interface, holding the font used for measuring and owning the one
 * main window. Measuring needs settle_window_font first, and the window calls need create_window
 * first.
 */
#pragma once

#include <QFont>
#include <memory>

#include "app/qt/qt_main_window.hpp"
#include "app/toolkit.hpp"

namespace dunmarrow {

// The program's toolkit on Qt 6 Widgets. The QApplication must exist first.
class QtToolkit final : public Toolkit {
 public:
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
  // It is declared noreturn because the Qt version leaves through _Exit.
  [[noreturn]] void end_process(int exit_status) override;

 private:
  // This is a default QFont until settle_window_font replaces it.
  QFont font_;
  // This is null before create_window and again after destroy_window.
  std::unique_ptr<QtMainWindow> window_;
};

}  // namespace dunmarrow
