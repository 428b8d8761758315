#include "app/tests/fake_toolkit.hpp"

#include <algorithm>
#include <cassert>
#include <sstream>
#include <string>

namespace dunmarrow {

Size FakeToolkit::text_extent(std::string_view text) {
  calls.push_back("text_extent");
  Size extent;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    extent.width = std::max(extent.width, static_cast<int>(line.size()) * char_width);
    extent.height += line_pixels;
  }
  return extent;
}

void FakeToolkit::create_window(const WindowSpec& spec, ToolkitEvents& events) {
  calls.push_back("create_window");
  window = spec;
  events_ = &events;
  for (const ControlSpec& control : spec.controls) contents[control.id] = control.text;
}

void FakeToolkit::set_content(Control control, std::string_view text) {
  assert(window);
  calls.push_back("set_content " + std::to_string(static_cast<int>(control)));
  contents[control] = std::string(text);
}

Size FakeToolkit::status_client_size() {
  return {status_inner.width - (vertical_bar ? bar_thickness : 0),
          status_inner.height - (horizontal_bar ? bar_thickness : 0)};
}

void FakeToolkit::show_status_scroll_bars(bool horizontal, bool vertical) {
  calls.push_back("show_status_scroll_bars");
  horizontal_bar = horizontal;
  vertical_bar = vertical;
}

void FakeToolkit::run_event_loop() {
  calls.push_back("run_event_loop");
  for (const auto& action : user_actions) action(*events_);
}

std::optional<std::string> FakeToolkit::choose_save_file() {
  assert(!dialog_answers.empty());
  std::optional<std::string> answer = dialog_answers.front();
  dialog_answers.pop_front();
  return answer;
}

void FakeToolkit::open_address(std::string_view address) {
  opened_addresses.emplace_back(address);
  if (on_open_address) on_open_address();
}

void FakeToolkit::end_process(int status) {
  exit_status = status;
}

void FakeToolkit::user_types(Control control, std::string text) {
  contents[control] = std::move(text);
  events_->on_user_change(control);
}

}  // namespace dunmarrow
