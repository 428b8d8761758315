#pragma once

#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/qt/tests/child_process.hpp"

namespace dunmarrow {

// A private X display for the windows of programs that a test starts: Xvfb with one screen of
// the given size at 24 bits a pixel, on no network port and with no pointer drawn.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height);

  // Its name, such as ":3"; nothing when Xvfb did not start.
  const std::optional<std::string>& display() const { return display_; }

  // What the screen shows now, one pixel after the other, row by row from the top left.
  std::vector<std::uint32_t> pixels() const;

 private:
  QTemporaryDir framebuffer_folder_;
  ChildProcess xvfb_;
  std::optional<std::string> display_;
};

}  // namespace dunmarrow
