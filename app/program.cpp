#include "app/program.hpp"

#include "app/commands.hpp"
#include "app/guard.hpp"
#include "app/load_save.hpp"
#include "app/main_window.hpp"
#include "app/text_display.hpp"

namespace dunmarrow {

namespace {

// The main window's behaviour: each button runs its command, and the user's edits reach the
// text records.
class Program final : public ToolkitEvents {
 public:
  explicit Program(Toolkit& toolkit) : toolkit_(toolkit), display_(toolkit) {}

  void start() {
    toolkit_.make_ready();
    const WindowSpec spec = lay_out_main_window(toolkit_, display_);
    toolkit_.create_window(spec, *this);
    display_.window_created();
    toolkit_.show_window();
  }

  void on_click(Control button) override {
    run_guarded([this, button] { run_command(button); });
  }

  void on_user_change(Control control) override {
    run_guarded([this, control] { display_.user_changed(control); });
  }

 private:
  void run_command(Control button) {
    switch (button) {
      case Control::quit:
        quit(toolkit_);
        break;
      case Control::load_save:
        load_save(toolkit_, display_);
        break;
      case Control::about:
        about(display_);
        break;
      case Control::say_thanks:
        say_thanks(toolkit_, display_);
        break;
      default:
        break;
    }
  }

  Toolkit& toolkit_;
  TextDisplay display_;
};

}  // namespace

int run_program(Toolkit& toolkit) {
  Program program(toolkit);
  program.start();
  toolkit.run_event_loop();
  // The window goes first, so that none of its events can reach a program that is gone.
  toolkit.destroy_window();
  return 0;
}

}  // namespace dunmarrow
