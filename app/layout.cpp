/*
 * Works out the rectangles of the window's controls. Each call places one control at the current
 * pen position, and row_break moves the pen to a new row below the tallest control of the row just
 * ended. Controls must be added in reading order, and client_size is right only once all of them
 * are placed.
 */
#include "app/layout.hpp"

#include <algorithm>
#include <utility>

namespace dunmarrow {

namespace {

constexpr int margin = 10;
constexpr int gap = 10;
constexpr int label_height = 24;
constexpr int field_height = 24;
constexpr int button_height = 30;
constexpr int growth = 10;
// A field has no text while it is laid out, so it measures a stand-in.
constexpr std::string_view field_measure_text = "X";

}  // namespace

Layout::Layout(LineHeight line_height)
    : line_height_(std::move(line_height)), x_(margin), y_(margin) {}

void Layout::label(Control id, int width, std::string text) {
  const int height = grown_height(label_height, text);
  place(id, ControlKind::label, {width, height}, std::move(text));
}

void Layout::field(Control id, int width) {
  place(id, ControlKind::field, {width, grown_height(field_height, field_measure_text)}, {});
}

void Layout::area(Control id, Size size) {
  place(id, ControlKind::area, size, {});
}

void Layout::button(Control id, int width, std::string text) {
  const int height = grown_height(button_height, text);
  place(id, ControlKind::button, {width, height}, std::move(text));
}

void Layout::row_break() {
  x_ = margin;
  // The next row starts below the tallest control of this row, not below the last one placed; a
  // row_break after an empty row still adds a gap.
  y_ += row_height_ + gap;
  row_height_ = 0;
}

Size Layout::client_size() const {
  Size far_edges;
  for (const ControlSpec& control : controls_) {
    far_edges.width = std::max(far_edges.width, control.rect.x + control.rect.width);
    far_edges.height = std::max(far_edges.height, control.rect.y + control.rect.height);
  }
  // Only the right and bottom margins are added here, because the left and top ones come from the
  // first control starting at the margin.
  return {far_edges.width + margin, far_edges.height + margin};
}

int Layout::grown_height(int template_height, std::string_view measured_text) const {
  const int line = line_height_(measured_text);
  // With the label template of 24, a line height of 20 keeps 24, one of 27 gives 37, and one of
  // exactly 24 keeps the template.
  return line > template_height ? line + growth : template_height;
}

void Layout::place(Control id, ControlKind kind, Size size, std::string text) {
  // The gap goes only between the controls of a row, so the first control of each row sits flush
  // at the margin.
  if (x_ != margin) x_ += gap;
  // row_break reads this to find where the next row starts.
  row_height_ = std::max(row_height_, size.height);
  controls_.push_back({id, kind, {x_, y_, size.width, size.height}, std::move(text)});
  x_ += size.width;
}

}  // namespace dunmarrow
