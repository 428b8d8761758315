#pragma once

#include "app/toolkit.hpp"

namespace dunmarrow {

// A bar shows when the text reaches the client size along its axis, both decided on the same
// client size.
constexpr ScrollBars scroll_bars_for(Size text_extent, Size client) {
  return {text_extent.width >= client.width, text_extent.height >= client.height};
}

}  // namespace dunmarrow
