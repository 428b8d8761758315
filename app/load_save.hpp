#pragma once

#include "app/text_display.hpp"
#include "app/toolkit.hpp"

namespace dunmarrow {

// Asks for a save file, reads it, takes the two seeds from it and shows them with a report of
// the progress or of the first failure.
void load_save(Toolkit& toolkit, TextDisplay& display);

}  // namespace dunmarrow
