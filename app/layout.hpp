#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/toolkit.hpp"

namespace dunmarrow {

// Places controls in rows from left to right, a margin around them and a gap between them.
// A label, a field or a button takes its kind's template height, or the height of one line of
// its text plus 10 when that line is taller than the template.
class Layout {
 public:
  using LineHeight = std::function<int(std::string_view text)>;

  explicit Layout(LineHeight line_height);

  void label(Control id, int width, std::string text);
  void field(Control id, int width);
  void area(Control id, Size size);
  void button(Control id, int width, std::string text);
  void row_break();

  const std::vector<ControlSpec>& controls() const { return controls_; }
  // The far edges of the controls plus the margin.
  Size client_size() const;

 private:
  int grown_height(int template_height, std::string_view measured_text) const;
  void place(Control id, ControlKind kind, Size size, std::string text);

  LineHeight line_height_;
  std::vector<ControlSpec> controls_;
  int x_;
  int y_;
  int row_height_ = 0;
};

}  // namespace dunmarrow
