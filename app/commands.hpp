#pragma once

#include "app/text_display.hpp"
#include "app/toolkit.hpp"

namespace dunmarrow {

// Shows the program's name, version and maker.
void about(TextDisplay& display);
// Thanks the user, then asks the browser for the donation page.
void say_thanks(Toolkit& toolkit, TextDisplay& display);
// Ends the process at once.
void quit(Toolkit& toolkit);

}  // namespace dunmarrow
