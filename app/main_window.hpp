#pragma once

#include "app/text_display.hpp"
#include "app/toolkit.hpp"

namespace dunmarrow {

// Lays the main window out in the window font, puts the start-up hint into the status record
// and centres the client area on the screen.
WindowSpec lay_out_main_window(Toolkit& toolkit, TextDisplay& display);

}  // namespace dunmarrow
