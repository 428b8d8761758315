// The built program on a private X display, started as a user starts it: whatever Qt's own
// options it is given, its window opens centred under its own title, its window and file dialog
// look the same and are laid out left to right, and Quit ends it with status 0.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/qt/tests/child_process.hpp"
#include "app/qt/tests/virtual_screen.hpp"

namespace dunmarrow {
namespace {

using namespace std::chrono_literals;
using Pixels = std::vector<std::uint32_t>;

constexpr int screen_width = 1024;
constexpr int screen_height = 768;
constexpr int window_width = 386;
constexpr int window_height = 156;
const std::string title = "Dunmarrow | Velloran Studios";
constexpr char dialog_title_pattern[] = "^Select a Civilization VI saved game file$";
// Button centres in the client area; with no window manager the window's place is its client
// area's.
constexpr int load_save_x = 140;
constexpr int quit_x = 46;
constexpr int buttons_y = 131;

struct Position {
  int x = -1;
  int y = -1;
  bool operator==(const Position&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Position& position) {
  return out << position.x << "," << position.y;
}

// The smallest rectangle around the pixels in which two screens differ.
std::string where_they_differ(const Pixels& one, const Pixels& other) {
  if (one.size() != other.size()) return "screens of different sizes";
  int left = screen_width, top = screen_height, right = -1, bottom = -1;
  for (std::size_t i = 0; i < one.size(); ++i) {
    if (one[i] == other[i]) continue;
    const int x = static_cast<int>(i % screen_width);
    const int y = static_cast<int>(i / screen_width);
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  return "pixels differ from " + std::to_string(left) + "," + std::to_string(top) + " to " +
         std::to_string(right) + "," + std::to_string(bottom);
}

// Whether the screen, as it is `now` and was one look `before`, shows what a run waits for.
using Wanted = std::function<bool(const Pixels& before, const Pixels& now)>;

// Painting has settled: the screen differs from `earlier` and has not changed for 250 ms. Timed
// rather than counted in looks, which take longer in slower builds: a blinking caret never stays
// for many slow looks.
Wanted settled_away_from(const Pixels& earlier) {
  return [earlier, changed = std::chrono::steady_clock::now()](const Pixels& before,
                                                               const Pixels& now) mutable {
    const auto at = std::chrono::steady_clock::now();
    if (now != before) changed = at;
    return now != earlier && at - changed >= 250ms;
  };
}

Wanted alike(const Pixels& expected) {
  return [&expected](const Pixels&, const Pixels& now) { return now == expected; };
}

class ExecutableTest : public testing::Test {
 protected:
  // What one run of the program showed and how it ended.
  struct Run {
    std::string title;
    Position position;
    // The screen with the window as it opens, then with the file dialog open over it.
    std::vector<Pixels> screens;
    std::optional<int> exit_status;
  };

  // Starts the program with the arguments, takes its window's title and place and the screen
  // once it is as `expected`, opens the file dialog and takes the screen again, cancels and
  // clicks Quit. Without `expected`, each screen is taken once its painting has settled.
  // Nothing when no window comes up.
  std::optional<Run> run(const std::vector<std::string>& arguments,
                         const std::vector<Pixels>& expected = {}) {
    const Pixels empty = screen_.pixels();
    std::vector<std::string> command = {DUNMARROW_EXECUTABLE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Settings of its own, so the dialog opens on the same empty folder every time.
    const QTemporaryDir settings;
    ChildProcess program(command,
                         {{"DISPLAY", display()},
                          {"QT_QPA_PLATFORM", "xcb"},
                          {"XDG_CONFIG_HOME", settings.path().toStdString()}},
                         start_folder_.path().toStdString());
    const std::string pid = std::to_string(program.pid());
    const std::optional<std::string> window =
        xdotool({"search", "--sync", "--onlyvisible", "--pid", pid});
    if (!window) {
      ADD_FAILURE() << "no window came up on the X display";
      return std::nullopt;
    }
    Run result;
    result.title = xdotool({"getwindowname", *window}).value_or("");
    result.position = position_of(*window);
    const auto take_screen = [&] {
      const std::size_t look = result.screens.size();
      const Pixels& earlier = look == 0 ? empty : result.screens.back();
      // Away from the window, so that no control shows the pointer over it.
      xdotool({"mousemove", "0", "0"});
      Pixels now;
      const bool wanted = look_until(
          look < expected.size() ? alike(expected[look]) : settled_away_from(earlier), now);
      result.screens.push_back(std::move(now));
      if (!wanted)
        ADD_FAILURE() << (look == 0 ? "the window" : "the file dialog")
                      << " never showed as wanted";
      return wanted;
    };
    // On any other screen the clicks could hit other buttons than those meant.
    if (!take_screen()) return result;
    click(*window, load_save_x);
    // --all: by default xdotool takes a window that meets any one condition, as the main window
    // meets the pid.
    const auto find_dialog = [&](bool wait) {
      std::vector<std::string> search = {"search", "--all", "--onlyvisible", "--pid", pid};
      if (wait) search.push_back("--sync");
      search.insert(search.end(), {"--name", dialog_title_pattern});
      return xdotool(search);
    };
    const std::optional<std::string> dialog = find_dialog(true);
    if (!dialog) {
      ADD_FAILURE() << "no file dialog came up";
      return result;
    }
    if (!take_screen()) return result;
    // Keys go to the window with the input focus, which a slow dialog may not have taken yet.
    xdotool({"windowfocus", "--sync", *dialog});
    xdotool({"key", "Escape"});
    // While the dialog is open the window takes no click.
    for (int look = 0; look < 100 && find_dialog(false); ++look) std::this_thread::sleep_for(50ms);
    click(*window, quit_x);
    result.exit_status = program.wait_for_exit(10s);
    return result;
  }

  VirtualScreen screen_{screen_width, screen_height};

 private:
  std::string display() const { return screen_.display().value_or(""); }

  // The first line that xdotool prints, or nothing when it prints none within 10 s.
  std::optional<std::string> xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(arguments, {{"DISPLAY", display()}});
    return tool.read_line(10s);
  }

  void click(const std::string& window, int x) {
    xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(buttons_y), "click",
             "1"});
  }

  Position position_of(const std::string& window) {
    ChildProcess tool({"xdotool", "getwindowgeometry", "--shell", window},
                      {{"DISPLAY", display()}});
    Position position;
    while (const std::optional<std::string> line = tool.read_line(10s)) {
      if (line->starts_with("X=")) position.x = std::stoi(line->substr(2));
      if (line->starts_with("Y=")) position.y = std::stoi(line->substr(2));
    }
    return position;
  }

  // Painting goes on after a window shows, so the screen is looked at every 50 ms until it is
  // what is wanted, for 5 s at the most. False when it never is; `now` is the last look.
  bool look_until(const Wanted& wanted, Pixels& now) {
    now = screen_.pixels();
    for (int look = 0; look < 100; ++look) {
      std::this_thread::sleep_for(50ms);
      Pixels before = std::move(now);
      now = screen_.pixels();
      if (wanted(before, now)) return true;
    }
    return false;
  }

  const QTemporaryDir start_folder_;
};

TEST_F(ExecutableTest, QtOwnOptionsChangeNeitherPlaceNorTitleNorLookAndQuitEndsWithZero) {
  ASSERT_TRUE(screen_.display().has_value());
  const Position centred{(screen_width - window_width) / 2, (screen_height - window_height) / 2};
  const std::optional<Run> bare = run({});
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->title, title);
  EXPECT_EQ(bare->position, centred);
  ASSERT_EQ(bare->screens.size(), 2u) << "the window or its dialog never settled";
  EXPECT_EQ(bare->exit_status, 0);

  const struct {
    const char* what;
    std::vector<std::string> arguments;
  } cases[] = {
      {"window options",
       {"-qwindowgeometry", "100x100+5+5", "-reverse", "-style", "windows", "-qwindowtitle",
        "Another title"}},
      {"platform option", {"-platform", "offscreen"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Run> given = run(c.arguments, bare->screens);
    if (!given) continue;
    EXPECT_EQ(given->title, title);
    EXPECT_EQ(given->position, centred);
    for (std::size_t look = 0; look < given->screens.size(); ++look) {
      SCOPED_TRACE(look == 0 ? "window" : "dialog");
      EXPECT_TRUE(given->screens[look] == bare->screens[look])
          << where_they_differ(bare->screens[look], given->screens[look]);
    }
    EXPECT_EQ(given->exit_status, 0);
  }
}

}  // namespace
}  // namespace dunmarrow
