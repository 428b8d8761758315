#pragma once

namespace dunmarrow {

// Runs a handler that the window system calls; a failure escaping it is dropped unseen, so the
// window and every command keep working.
template <typename Handler>
void run_guarded(Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
  }
}

}  // namespace dunmarrow
