/*
 * Keeps TextDisplay's records of the gs, ms and status texts and mirrors them into the toolkit
 * once window_created has been called; until then, set only fills a record. user_changed reads the
 * user's edits back into the records. Every change to the status text, and the window's creation,
 * reruns the scroll-bar check.
 */
#include "app/text_display.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

#include "app/scroll_bars.hpp"

namespace dunmarrow {

namespace {

std::size_t record_index(Control control) {
  switch (control) {
    case Control::gs:
      return 0;
    case Control::ms:
      return 1;
    case Control::status:
      return 2;
    default:
      // Any other control fails the assert.
      assert(!"only gs, ms and status hold texts");
      return 0;
  }
}

std::string without_carriage_returns(std::string text) {
  std::erase(text, '\r');
  return text;
}

}  // namespace

void TextDisplay::set(Control control, std::string text) {
  std::optional<std::string>& record = record_of(control);
  record = std::move(text);
  if (!window_exists_) return;
  toolkit_.set_content(control, *record);
  if (control == Control::status) check_scroll_bars();
}

void TextDisplay::window_created() {
  window_exists_ = true;
  check_scroll_bars();
}

void TextDisplay::user_changed(Control control) {
  // Carriage returns from the toolkit are dropped, so a record holds only "\n" line breaks.
  record_of(control) = without_carriage_returns(toolkit_.content(control));
  if (control == Control::status) check_scroll_bars();
}

std::string TextDisplay::text(Control control) const {
  return record(control).value_or(std::string());
}

const std::optional<std::string>& TextDisplay::record(Control control) const {
  return records_[record_index(control)];
}

std::optional<std::string>& TextDisplay::record_of(Control control) {
  return records_[record_index(control)];
}

void TextDisplay::check_scroll_bars() {
  const std::string status = text(Control::status);
  // The client size is taken for the bars recorded at the last check, so new bars are decided on
  // the size from before they appeared. A full text therefore gets the vertical bar first and the
  // horizontal one a check later.
  const Size client = toolkit_.status_client_size(bars_);
  bars_ = status.empty() ? ScrollBars{} : scroll_bars_for(toolkit_.text_extent(status), client);
  toolkit_.show_status_scroll_bars(bars_);
}

}  // namespace dunmarrow
