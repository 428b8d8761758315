/*
 * Runs run_program against a FakeToolkit that plays back queued user actions inside its event
 * loop. The tests check the start-up call order, the window's place and first texts, and what each
 * button does. They also check how user typing reaches the scroll-bar check, and that an exception
 * thrown from a command does not end the program.
 */
#include "app/program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/folder_hint.hpp"
#include "app/tests/fake_toolkit.hpp"

namespace dunmarrow {
namespace {

const std::string startup_hint =
    "Click 'Load Save' to select a Civilization VI save file.\n" + std::string(path_msg);

// Measuring calls are dropped, leaving only the calls whose order the test fixes.
std::vector<std::string> without_measures(const std::vector<std::string>& calls) {
  std::vector<std::string> kept;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(kept), [](const std::string& call) {
    return !call.starts_with("line_height") && call != "text_extent";
  });
  return kept;
}

TEST(Program, StartsUpInOrderAndEndsWithStatusZero) {
  FakeToolkit toolkit;
  toolkit.screen = {800, 600};

  EXPECT_EQ(run_program(toolkit), 0);

  EXPECT_EQ(without_measures(toolkit.calls),
            (std::vector<std::string>{"make_ready", "settle_window_font", "screen_size",
                                      "create_window", "show_status_scroll_bars", "show_window",
                                      "run_event_loop", "destroy_window"}));
  ASSERT_TRUE(toolkit.window);
  // The standard layout is centred on the 800 by 600 screen: (800-386)/2 = 207 and (600-156)/2 =
  // 222.
  EXPECT_EQ(toolkit.window->client, (Rect{207, 222, 386, 156}));
  EXPECT_EQ(toolkit.contents[Control::status], startup_hint);
  // Before any load the seed fields are empty, not "none".
  EXPECT_EQ(toolkit.contents[Control::gs], "");
  EXPECT_EQ(toolkit.contents[Control::ms], "");
}

TEST(Program, EachButtonRunsItsCommand) {
  FakeToolkit toolkit;
  // This is the answer for the dialog that Load Save opens; nullopt makes it report that no file
  // was chosen.
  toolkit.dialog_answers.push_back(std::nullopt);
  std::vector<std::string> status_after;
  const auto click = [&](Control button) {
    // Each action clicks one button and records the status right after, so the entries follow the
    // click order.
    toolkit.user_actions.push_back([&, button](ToolkitEvents& events) {
      events.on_click(button);
      status_after.push_back(toolkit.contents[Control::status]);
    });
  };
  click(Control::about);
  click(Control::load_save);
  click(Control::say_thanks);
  click(Control::quit);

  run_program(toolkit);

  ASSERT_EQ(status_after.size(), 4u);
  EXPECT_EQ(status_after[0], "Dunmarrow\nversion 0.1.0\nby Velloran Studios");
  EXPECT_TRUE(status_after[1].starts_with("ERROR: You must select a Civilization VI file.\n"));
  EXPECT_EQ(status_after[2], "You're welcome!");
  // Across all four clicks, exactly one address was opened.
  EXPECT_EQ(toolkit.opened_addresses.size(), 1u);
  EXPECT_EQ(toolkit.exit_status, 0);
}

// The check decides on the record, and the record follows what the user typed. Beside the
// vertical bar a line of 350 pixels no longer fits, so the area alone would show both bars.
TEST(Program, UserEditsReachTheTextRecords) {
  FakeToolkit toolkit;
  const std::string full = std::string(50, 'w') + "\n2\n3\n4";
  std::vector<ScrollBars> bars_after;
  for (const std::string& typed : {full, full, std::string("short")}) {
    toolkit.user_actions.push_back([&, typed](ToolkitEvents&) {
      toolkit.user_types(Control::status, typed);
      bars_after.push_back(toolkit.status_bars);
    });
  }
  run_program(toolkit);
  ASSERT_TRUE(toolkit.window);
  // The first typing of full gets only the vertical bar. The second adds the horizontal bar,
  // because that check sees the narrower client beside the vertical bar. "short" clears both bars.
  EXPECT_EQ(bars_after, (std::vector<ScrollBars>{{false, true}, {true, true}, {false, false}}));
}

TEST(Program, AFailureEscapingACommandLeavesTheWindowWorking) {
  FakeToolkit toolkit;
  // Opening the address fails with an exception thrown from inside the Say Thanks command.
  toolkit.on_open_address = [] { throw std::runtime_error("no browser"); };
  toolkit.user_actions.push_back(
      [](ToolkitEvents& events) { events.on_click(Control::say_thanks); });
  std::string status_after_failure;
  toolkit.user_actions.push_back([&](ToolkitEvents& events) {
    status_after_failure = toolkit.contents[Control::status];
    toolkit.dialog_answers.push_back(std::nullopt);
    events.on_click(Control::load_save);
  });

  EXPECT_EQ(run_program(toolkit), 0);

  // The message set by Say Thanks stays, and the loop goes on to the next action, whose Load Save
  // still resets the seed field.
  EXPECT_EQ(status_after_failure, "You're welcome!");
  EXPECT_EQ(toolkit.contents[Control::gs], "none");
  EXPECT_TRUE(toolkit.contents[Control::status].starts_with("ERROR: You must select"));
}

}  // namespace
}  // namespace dunmarrow
