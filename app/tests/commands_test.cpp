/*
 * Tests the about, thanks and quit commands against the fake toolkit. Before each test a window is
 * created and the text display is told of it. The checks read the fake's recorded contents, opened
 * addresses and exit status.
 */
#include "app/commands.hpp"

#include <gtest/gtest.h>

#include "app/donation_address.hpp"
#include "app/tests/fake_toolkit.hpp"
#include "app/tests/standard_window.hpp"
#include "app/text_display.hpp"

namespace dunmarrow {
namespace {

class CommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    toolkit.create_window(standard_window(), events);
    display.window_created();
  }

  FakeToolkit toolkit;
  IgnoredEvents events;
  TextDisplay display{toolkit};
};

TEST_F(CommandsTest, AboutReplacesOnlyTheStatusText) {
  display.set(Control::gs, "typed");
  // The user's status text, with its carriage return, is overwritten, and calling about twice
  // leaves one copy of the text rather than two.
  toolkit.user_types(Control::status, "the user's own\r\ntext");
  about(display);
  about(display);
  EXPECT_EQ(toolkit.contents[Control::status], "Dunmarrow\nversion 0.1.0\nby Velloran Studios");
  EXPECT_EQ(toolkit.contents[Control::gs], "typed");
}

TEST_F(CommandsTest, SayThanksAnswersBeforeAskingForTheDonationPage) {
  std::string status_when_asked;
  // The hook records the status at the moment the page is asked for, which shows whether the
  // answer is already on screen.
  toolkit.on_open_address = [&] { status_when_asked = toolkit.contents[Control::status]; };
  say_thanks(toolkit, display);
  // The second call writes the answer again over the user's edit.
  toolkit.user_types(Control::status, "edited");
  say_thanks(toolkit, display);

  EXPECT_EQ(status_when_asked, "You're welcome!");
  EXPECT_EQ(toolkit.contents[Control::status], "You're welcome!");
  EXPECT_EQ(toolkit.opened_addresses, (std::vector<std::string>{std::string(donation_address),
                                                                std::string(donation_address)}));
  EXPECT_TRUE(donation_address.starts_with("https://"));
}

TEST_F(CommandsTest, QuitEndsTheProcessWithStatusZero) {
  quit(toolkit);
  EXPECT_EQ(toolkit.exit_status, 0);
}

}  // namespace
}  // namespace dunmarrow
