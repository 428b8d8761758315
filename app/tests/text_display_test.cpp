/*
 * Tests TextDisplay against a FakeToolkit. It covers the scroll-bar rule scroll_bars_for at its
 * edges, how setting a text before and after the window exists reaches the toolkit, and how user
 * edits come back into the records. It also runs the shared StatusScrollBars cases on FakeArea,
 * whose status area changes its bars by itself when the content changes.
 */
#include "app/text_display.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/scroll_bars.hpp"
#include "app/tests/fake_toolkit.hpp"
#include "app/tests/standard_window.hpp"
#include "app/tests/status_scroll_bars_cases.hpp"

namespace dunmarrow {
namespace {

struct BarCase {
  Size text;
  ScrollBars bars;
};

class ScrollBarRule : public testing::TestWithParam<BarCase> {};

TEST_P(ScrollBarRule, ShowsABarFromTheTextReachingTheClientSize) {
  // A bar shows once the text's extent reaches the client's, not only when it exceeds it. A width
  // of 362 against 362 gives the horizontal bar and 361 gives none; a height of 58 against 58
  // gives the vertical bar and 57 gives none. The first member is the horizontal bar.
  EXPECT_EQ(scroll_bars_for(GetParam().text, {362, 58}), GetParam().bars);
}

INSTANTIATE_TEST_SUITE_P(Edges, ScrollBarRule,
                         testing::Values(BarCase{{362, 16}, {true, false}},
                                         BarCase{{361, 16}, {false, false}},
                                         BarCase{{100, 58}, {false, true}},
                                         BarCase{{100, 57}, {false, false}},
                                         BarCase{{400, 80}, {true, true}}));

class TextDisplayTest : public testing::Test {
 protected:
  void create_window() {
    toolkit.create_window(standard_window(), events);
    display.window_created();
  }
  int count_calls(const std::string& name) const {
    // Calls are counted by prefix, so "set_content" matches the writes to every control.
    return static_cast<int>(
        std::count_if(toolkit.calls.begin(), toolkit.calls.end(),
                      [&](const std::string& call) { return call.starts_with(name); }));
  }

  FakeToolkit toolkit;
  IgnoredEvents events;
  TextDisplay display{toolkit};
};

TEST_F(TextDisplayTest, BeforeTheWindowExistsSettingOnlyFillsTheRecord) {
  display.set(Control::status, "hint");
  // Before the window exists nothing goes to the toolkit; an untouched record is nullopt, which
  // text reads as an empty string.
  EXPECT_EQ(count_calls("set_content"), 0);
  EXPECT_EQ(display.record(Control::status), "hint");
  EXPECT_EQ(display.record(Control::gs), std::nullopt);
  EXPECT_EQ(display.text(Control::gs), "");

  create_window();
  // window_created runs the first check, using the record set earlier.
  EXPECT_EQ(count_calls("show_status_scroll_bars"), 1);
}

TEST_F(TextDisplayTest, SettingReplacesTheContentAndChecksOnlyTheStatusArea) {
  create_window();
  display.set(Control::gs, "12");
  display.set(Control::gs, "12");
  EXPECT_EQ(toolkit.contents[Control::gs], "12");
  // An unchanged text is still written each time, and only status writes run the check.
  EXPECT_EQ(count_calls("set_content"), 2);
  EXPECT_EQ(count_calls("show_status_scroll_bars"), 1);

  display.set(Control::status, "a\nb");
  EXPECT_EQ(toolkit.contents[Control::status], "a\nb");
  EXPECT_EQ(count_calls("show_status_scroll_bars"), 2);
}

// The fake area, like a native one, changes its bars on its own with its content: the check
// must decide on its own record of them.
struct FakeArea {
  // emplace destroys any previous fake before building the new one, so the toolkit before it is
  // gone, as the shared cases require.
  Toolkit& new_toolkit() { return toolkit.emplace(); }
  ScrollBars shown() const { return toolkit->status_bars; }
  void type_at_end(std::string_view keys) {
    for (const char key : keys) {
      // Each key is applied to the area's current content and reported at once, so every key runs
      // the check; a Backspace on an empty area changes nothing.
      std::string text = toolkit->contents[Control::status];
      if (key != '\b') {
        text += key;
      } else if (!text.empty()) {
        text.pop_back();
      }
      toolkit->user_types(Control::status, text);
    }
  }
  void paste_over_all(std::string_view text) {
    toolkit->user_types(Control::status, std::string(text));
  }
  std::optional<FakeToolkit> toolkit;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fake, StatusScrollBars, FakeArea);

TEST_F(TextDisplayTest, UserChangesReachTheRecordWithoutCarriageReturns) {
  create_window();
  display.set(Control::status, "You're welcome!");

  toolkit.contents[Control::status] = "one\r\ntwo\rthree\r\nfour\r\nfive";
  display.user_changed(Control::status);
  // Every carriage return is removed, so a lone one joins its two lines: "two\rthree" becomes
  // "twothree". That leaves five lines, tall enough for the vertical bar.
  EXPECT_EQ(display.record(Control::status), "one\ntwothree\nfour\nfive");
  EXPECT_EQ(toolkit.status_bars, (ScrollBars{false, true}));

  toolkit.contents[Control::status] = "one";
  display.user_changed(Control::status);
  EXPECT_EQ(toolkit.status_bars, ScrollBars{});

  toolkit.contents[Control::gs] = "";
  display.user_changed(Control::gs);
  // An empty edit leaves an empty string in the record, not nullopt.
  EXPECT_EQ(display.record(Control::gs), "");
}

}  // namespace
}  // namespace dunmarrow
