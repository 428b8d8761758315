#pragma once

#include "app/toolkit.hpp"

namespace dunmarrow {

// Events for tests that drive the program's parts or a toolkit directly.
class IgnoredEvents : public ToolkitEvents {
 public:
  void on_click(Control) override {}
  void on_user_change(Control) override {}
};

}  // namespace dunmarrow
