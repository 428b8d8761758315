#pragma once

#include "app/toolkit.hpp"

namespace dunmarrow {

// The whole program on a toolkit: start-up, the event loop, then exit status 0.
int run_program(Toolkit& toolkit);

}  // namespace dunmarrow
