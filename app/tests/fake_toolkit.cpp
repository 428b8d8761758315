/*
 * Implements the screenless toolkit for tests. It logs each call in calls, keeps each control's
 * text in contents, and measures text at char_width pixels per byte and line_pixels per line.
 * Whenever its status text changes, it sets status_bars by its own overflow rule. After a user
 * edit, it then puts back the bars the program last chose, so tests can see whether the program's
 * check wins. create_window must come first, as set_content and the status size assert.
 */
#include "app/tests/fake_toolkit.hpp"

#include <algorithm>
#include <cassert>
#include <sstream>
#include <string>

namespace dunmarrow {

namespace {

// Width counts bytes, not characters. getline gives no extra line for a trailing '\n': "ab\ncde"
// measures 21 wide and 32 high.
Size measure(std::string_view text) {
  Size extent;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    extent.width = std::max(extent.width, static_cast<int>(line.size()) * FakeToolkit::char_width);
    extent.height += FakeToolkit::line_pixels;
  }
  return extent;
}

}  // namespace

Size FakeToolkit::text_extent(std::string_view text) {
  calls.push_back("text_extent");
  return measure(text);
}

void FakeToolkit::create_window(const WindowSpec& spec, ToolkitEvents& events) {
  calls.push_back("create_window");
  window = spec;
  events_ = &events;
  // Each control starts with its spec's text. The bars are reset and no earlier program choice is
  // kept.
  for (const ControlSpec& control : spec.controls) contents[control.id] = control.text;
  status_bars = {};
  kept_bars_.reset();
}

void FakeToolkit::set_content(Control control, std::string_view text) {
  assert(window);
  calls.push_back("set_content " + std::to_string(static_cast<int>(control)));
  replace_content(control, std::string(text));
}

Size FakeToolkit::status_client_size(ScrollBars showing) {
  const Size inner = status_inner();
  // A vertical bar takes width and a horizontal bar takes height; with both showing, 17 comes off
  // each way.
  return {inner.width - (showing.vertical ? bar_thickness : 0),
          inner.height - (showing.horizontal ? bar_thickness : 0)};
}

void FakeToolkit::show_status_scroll_bars(ScrollBars bars) {
  calls.push_back("show_status_scroll_bars");
  status_bars = bars;
  // kept_bars_ remembers this choice so a later user edit can restore it.
  kept_bars_ = bars;
}

void FakeToolkit::run_event_loop() {
  calls.push_back("run_event_loop");
  // Replays the scripted actions in order against the events given to create_window, then returns
  // as if the loop had ended.
  for (const auto& action : user_actions) action(*events_);
}

void FakeToolkit::destroy_window() {
  calls.push_back("destroy_window");
  events_ = nullptr;
}

std::optional<std::string> FakeToolkit::choose_save_file() {
  // Each call consumes one queued answer, so a test must queue one per dialog.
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
  replace_content(control, std::move(text));
  // The events see the change before the area recounts its bars.
  events_->on_user_change(control);
  if (control != Control::status) return;
  // Like an edit control, the area counts its bars again once it has handled the edit, after
  // the program's check; the toolkit then shows the bars that the check decided.
  show_own_bars();
  // Until the program has chosen bars, the area keeps its own.
  if (kept_bars_) status_bars = *kept_bars_;
}

Size FakeToolkit::status_inner() const {
  assert(window);
  const auto status = std::find_if(window->controls.begin(), window->controls.end(),
                                   [](const ControlSpec& c) { return c.id == Control::status; });
  assert(status != window->controls.end());
  // The border comes off each side, so an area 100 wide is 96 wide inside.
  return {status->rect.width - 2 * border, status->rect.height - 2 * border};
}

void FakeToolkit::replace_content(Control control, std::string text) {
  contents[control] = std::move(text);
  if (control == Control::status) show_own_bars();
}

// The area's own rule, as an edit control has it: a bar for whatever overflows, the vertical
// one first.
void FakeToolkit::show_own_bars() {
  const Size extent = measure(contents[Control::status]);
  // The vertical bar is decided first, against the full inner height. The horizontal bar is then
  // decided against the width left beside it; for example, an inner width of 200 with a vertical
  // bar leaves 183.
  const bool vertical = extent.height > status_inner().height;
  status_bars = {extent.width > status_client_size({false, vertical}).width, vertical};
}

}  // namespace dunmarrow
