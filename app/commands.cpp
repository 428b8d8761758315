/*
 * Three button commands: each writes its result to the status record through the TextDisplay, and
 * say_thanks shows its message before it hands the donation address to the toolkit.
 */
#include "app/commands.hpp"

#include "app/donation_address.hpp"
#include "app/status_message.hpp"

namespace dunmarrow {

void about(TextDisplay& display) {
  StatusMessage about_pieces;
  about_pieces.text("Dunmarrow")
      .line_break()
      .text("version 0.1.0")
      .line_break()
      .text("by Velloran Studios");
  display.set(Control::status, about_pieces.join());
}

void say_thanks(Toolkit& toolkit, TextDisplay& display) {
  display.set(Control::status, "You're welcome!");
  toolkit.open_address(donation_address);
}

void quit(Toolkit& toolkit) {
  toolkit.end_process(0);
}

}  // namespace dunmarrow
