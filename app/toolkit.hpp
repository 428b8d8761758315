#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow {

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Which of the status area's two scroll bars show.
struct ScrollBars {
  bool horizontal = false;
  bool vertical = false;
  friend bool operator==(const ScrollBars&, const ScrollBars&) = default;
};

enum class ControlKind { label, field, area, button };

// The nine controls of the main window, in creation order.
enum class Control {
  game_seed_label,
  gs,
  map_seed_label,
  ms,
  status,
  quit,
  load_save,
  about,
  say_thanks,
};

struct ControlSpec {
  Control id;
  ControlKind kind;
  Rect rect;         // in client coordinates
  std::string text;  // first text, "\n" for a line break
};

struct WindowSpec {
  std::string title;
  Rect client;  // the client area's screen position and size
  std::vector<ControlSpec> controls;
};

// What the toolkit reports to the program, on the GUI thread.
class ToolkitEvents {
 public:
  virtual void on_click(Control button) = 0;
  // After the user changed the content of gs, ms or status; never for the program's own setting.
  virtual void on_user_change(Control control) = 0;

 protected:
  ~ToolkitEvents() = default;
};

// The requests the program makes of its GUI toolkit. Texts are UTF-8 (WTF-8 on Windows) and
// every measure is in pixels, in the window font.
class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // Switches off the system's critical-error boxes and readies the toolkit.
  virtual void make_ready() = 0;
  // The whole primary screen.
  virtual Size screen_size() = 0;
  // Settles the one font of the window; every measure and control uses it from then on.
  virtual void settle_window_font() = 0;
  // Height of the text drawn as a single line.
  virtual int line_height(std::string_view text) = 0;
  // Width of the widest line and height of all lines, lines ending only at "\n", tabs expanded
  // to stops every eight average character widths.
  virtual Size text_extent(std::string_view text) = 0;

  // Creates the window, hidden, with its controls and no scroll bar showing in the status area;
  // events reach `events` from then on, until the window is destroyed.
  virtual void create_window(const WindowSpec& spec, ToolkitEvents& events) = 0;
  // Default show state, painted at once, brought to the foreground.
  virtual void show_window() = 0;

  // Replaces the control's whole content, each "\n" becoming the toolkit's line break.
  virtual void set_content(Control control, std::string_view text) = 0;
  // The control's whole content as the toolkit holds it (its line breaks unconverted).
  virtual std::string content(Control control) = 0;
  // The status area's inner size, less each scroll bar that `showing` holds; what the control
  // happens to show at the moment plays no part.
  virtual Size status_client_size(ScrollBars showing) = 0;
  // Shows exactly these bars and keeps them until the next call, whatever the area does with
  // its bars on its own meanwhile.
  virtual void show_status_scroll_bars(ScrollBars bars) = 0;

  // Takes and delivers messages until the quit request, or until none can be taken.
  virtual void run_event_loop() = 0;
  // Destroys the window if it still exists; no event reaches the program afterwards.
  virtual void destroy_window() = 0;

  // The file-open dialog: the chosen path in the internal form, or nothing.
  virtual std::optional<std::string> choose_save_file() = 0;
  // Asks the default browser to open the address; returns at once, the outcome ignored.
  virtual void open_address(std::string_view address) = 0;
  // Ends the process at once.
  virtual void end_process(int exit_status) = 0;
};

}  // namespace dunmarrow
