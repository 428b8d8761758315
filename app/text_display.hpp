#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/toolkit.hpp"

namespace dunmarrow {

// The program's own record of the text of gs, ms and status, kept in step with the controls.
// Records hold "\n" line breaks and never a carriage return.
class TextDisplay {
 public:
  explicit TextDisplay(Toolkit& toolkit) : toolkit_(toolkit) {}

  // Replaces the control's record and, once the window exists, its whole content.
  void set(Control control, std::string text);
  // The controls now exist, showing their records; the status area decides its bars.
  void window_created();
  // The user changed the control's content: the record follows it.
  void user_changed(Control control);

  // The record's text; a record that holds nothing reads as empty.
  std::string text(Control control) const;
  const std::optional<std::string>& record(Control control) const;
  // The status area's bars as the last check left them.
  ScrollBars scroll_bars() const { return bars_; }

 private:
  std::optional<std::string>& record_of(Control control);
  void check_scroll_bars();

  Toolkit& toolkit_;
  std::array<std::optional<std::string>, 3> records_;
  bool window_exists_ = false;
  // Set only by the check: the area may show or hide bars on its own when its content changes,
  // so its client size is worked out from these rather than read back.
  ScrollBars bars_;
};

}  // namespace dunmarrow
