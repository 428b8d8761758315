#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/ignored_events.hpp"
#include "app/toolkit.hpp"

namespace dunmarrow {

// A toolkit without a screen: it records what the program asks of it, measures text in a fixed
// grid and answers the dialog from a queue. Like a native edit control, its status area shows
// and hides its own scroll bars whenever its content changes.
class FakeToolkit : public Toolkit {
 public:
  static constexpr int char_width = 7;
  static constexpr int line_pixels = 16;
  static constexpr int bar_thickness = 17;
  static constexpr int border = 2;

  int line_height_value = line_pixels;
  Size screen = {1024, 768};
  std::deque<std::optional<std::string>> dialog_answers;
  std::vector<std::function<void(ToolkitEvents&)>> user_actions;
  std::function<void()> on_open_address;

  std::vector<std::string> calls;
  std::optional<WindowSpec> window;
  std::map<Control, std::string> contents;
  ScrollBars status_bars;  // what the status area shows now
  std::vector<std::string> opened_addresses;
  std::optional<int> exit_status;

  void make_ready() override { calls.push_back("make_ready"); }
  Size screen_size() override {
    calls.push_back("screen_size");
    return screen;
  }
  void settle_window_font() override { calls.push_back("settle_window_font"); }
  int line_height(std::string_view text) override {
    calls.push_back("line_height " + std::string(text));
    return line_height_value;
  }
  Size text_extent(std::string_view text) override;

  void create_window(const WindowSpec& spec, ToolkitEvents& events) override;
  void show_window() override { calls.push_back("show_window"); }

  void set_content(Control control, std::string_view text) override;
  std::string content(Control control) override { return contents[control]; }
  Size status_client_size(ScrollBars showing) override;
  void show_status_scroll_bars(ScrollBars bars) override;

  void run_event_loop() override;
  void destroy_window() override;

  std::optional<std::string> choose_save_file() override;
  void open_address(std::string_view address) override;
  void end_process(int status) override;

  // The user replaces a control's content, with the toolkit's own line breaks.
  void user_types(Control control, std::string text);

 private:
  // The status area's size inside its border.
  Size status_inner() const;
  void replace_content(Control control, std::string text);
  void show_own_bars();

  ToolkitEvents* events_ = nullptr;
  std::optional<ScrollBars> kept_bars_;  // the program's bars since its last check
};

}  // namespace dunmarrow
