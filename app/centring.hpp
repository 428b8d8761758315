#pragma once

#include "app/toolkit.hpp"

namespace dunmarrow {

// The top-left corner that centres the client area on the screen; an odd difference drops its
// half pixel, toward zero also when the screen is smaller than the client area.
constexpr Rect centred_client(Size screen, Size client) {
  return {(screen.width - client.width) / 2, (screen.height - client.height) / 2, client.width,
          client.height};
}

}  // namespace dunmarrow
