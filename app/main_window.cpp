/*
 * Builds the main window's spec. It measures in the window font, lays the nine controls out in
 * three rows, and copies the field and area texts from the text records, so the window opens
 * already showing them.
 */
#include "app/main_window.hpp"

#include "app/centring.hpp"
#include "app/layout.hpp"
#include "app/status_message.hpp"

namespace dunmarrow {

namespace {

std::string startup_hint() {
  return StatusMessage()
      .text("Click 'Load Save' to select a Civilization VI save file.")
      .line_break()
      .folder_hint()
      .join();
}

}  // namespace

WindowSpec lay_out_main_window(Toolkit& toolkit, TextDisplay& display) {
  // This must come before the first line_height call below, because the toolkit measures in the
  // font settled here.
  toolkit.settle_window_font();
  const Size screen = toolkit.screen_size();

  Layout layout([&toolkit](std::string_view text) { return toolkit.line_height(text); });
  layout.label(Control::game_seed_label, 72, "Game Seed:");
  layout.field(Control::gs, 96);
  layout.label(Control::map_seed_label, 72, "Map Seed:");
  layout.field(Control::ms, 96);
  layout.row_break();
  layout.area(Control::status, {366, 62});
  layout.row_break();
  layout.button(Control::quit, 72, "Quit");
  layout.button(Control::load_save, 96, "Load Save");
  // This only has to come before the copy loop below; the layout itself never reads the display.
  display.set(Control::status, startup_hint());
  layout.button(Control::about, 72, "About");
  layout.button(Control::say_thanks, 96, "Say Thanks");

  // If no line is taller than its template, the first row ends at 376 and the buttons at 146, so
  // the client area is 386 by 156; on a 1024 by 768 screen it sits at 319, 306.
  WindowSpec spec{"Dunmarrow | Velloran Studios", centred_client(screen, layout.client_size()),
                  layout.controls()};
  // The layout gives fields and the area no text, so their starting text comes from the records,
  // which hold the start-up hint by now.
  for (ControlSpec& control : spec.controls) {
    if (control.kind == ControlKind::field || control.kind == ControlKind::area) {
      control.text = display.text(control.id);
    }
  }
  return spec;
}

}  // namespace dunmarrow
