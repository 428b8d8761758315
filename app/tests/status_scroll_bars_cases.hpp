#pragma once

// The status area's scroll-bar check, run through each toolkit's own status area. A toolkit's
// test instantiates the cases with an `Area` type that offers:
//   Toolkit& new_toolkit();  // a ready toolkit with its window font settled; the one before,
//                            // and its window, gone
//   ScrollBars shown();      // the bars that the status area shows on the screen now
//   void type_at_end(std::string_view keys);    // typed as a user types them at the end of the
//                                               // status area: "\n" Enter, "\b" Backspace
//   void paste_over_all(std::string_view text);  // pasted over the whole status area

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_window.hpp"
#include "app/scroll_bars.hpp"
#include "app/tests/standard_window.hpp"
#include "app/text_display.hpp"

namespace dunmarrow {

template <typename Area>
class StatusScrollBars : public testing::Test {
 protected:
  // The standard window, shown, its status area of this outer size holding `text` from its
  // creation on, so that the first check is the one that decides.
  void open(const std::string& text, Size status_size = standard_status_size) {
    TextDisplay& display = new_display();
    display.set(Control::status, text);
    WindowSpec spec = standard_window();
    for (ControlSpec& control : spec.controls) {
      if (control.id != Control::status) continue;
      control.rect.width = status_size.width;
      control.rect.height = status_size.height;
      control.text = text;
    }
    create(spec);
  }

  // The window as the program lays it out, the start-up hint in its status area.
  void open_program_window() {
    TextDisplay& display = new_display();
    create(lay_out_main_window(toolkit(), display));
  }

  Toolkit& toolkit() { return *toolkit_; }
  TextDisplay& display() { return *display_; }
  ScrollBars shown() { return area_.shown(); }
  void type_at_end(std::string_view keys) { area_.type_at_end(keys); }
  void paste_over_all(std::string_view text) { area_.paste_over_all(text); }

  // The status area's client size inside its border with no bar showing.
  Size inner() { return toolkit().status_client_size({}); }
  Size border() {
    const Size client = inner();
    return {standard_status_size.width - client.width, standard_status_size.height - client.height};
  }

  // One line, as wide as it can be while narrower than `width`.
  std::string line_narrower_than(int width) {
    std::string line;
    while (toolkit().text_extent(line + "x").width < width) line += "x";
    return line;
  }
  // Below `first`, as many short lines as fit while the text stays lower than `height`.
  std::string lines_lower_than(int height, std::string first = "1") {
    std::string text = std::move(first);
    for (char digit = '2'; toolkit().text_extent(text + "\n" + digit).height < height; ++digit) {
      text += "\n";
      text += digit;
    }
    return text;
  }

  static constexpr Size standard_status_size{366, 62};

 private:
  TextDisplay& new_display() {
    display_.reset();
    toolkit_ = &area_.new_toolkit();
    return display_.emplace(*toolkit_);
  }
  void create(const WindowSpec& spec) {
    toolkit().create_window(spec, events_);
    display().window_created();
    toolkit().show_window();
  }

  // The user's edits reach the record, as in the program.
  struct UserEdits : ToolkitEvents {
    explicit UserEdits(StatusScrollBars& test) : test(test) {}
    void on_click(Control) override {}
    void on_user_change(Control control) override { test.display().user_changed(control); }
    StatusScrollBars& test;
  };

  Area area_;
  UserEdits events_{*this};
  Toolkit* toolkit_ = nullptr;
  std::optional<TextDisplay> display_;
};

TYPED_TEST_SUITE_P(StatusScrollBars);

TYPED_TEST_P(StatusScrollBars, TheStartUpHintShowsWhatTheWholeClientCallsFor) {
  this->open_program_window();
  const std::string hint = this->display().text(Control::status);
  ASSERT_TRUE(hint.starts_with("Click 'Load Save'"));
  EXPECT_EQ(this->shown(), scroll_bars_for(this->toolkit().text_extent(hint), this->inner()));
  EXPECT_EQ(this->display().scroll_bars(), this->shown());
}

// Beside the vertical bar the widest line no longer fits, but both bars are decided on the
// client size from before either changed; the next check adds the horizontal bar.
TYPED_TEST_P(StatusScrollBars, AFullTextGetsTheVerticalBarOnlyThenBothAtTheNextCheck) {
  this->open("first\nsecond");
  ASSERT_EQ(this->shown(), ScrollBars{});
  const Size inner = this->inner();
  const Size beside_vertical_bar = this->toolkit().status_client_size({false, true});
  std::string text = this->line_narrower_than(inner.width);
  ASSERT_GE(this->toolkit().text_extent(text).width, beside_vertical_bar.width);
  while (this->toolkit().text_extent(text).height < inner.height) text += "\nline";

  this->display().set(Control::status, text);
  EXPECT_EQ(this->shown(), (ScrollBars{false, true}));
  this->display().set(Control::status, text);
  EXPECT_EQ(this->shown(), (ScrollBars{true, true}));
}

// A status area sized around one text: a bar shows when the text reaches the client edge
// exactly, and not when the client is one pixel larger.
TYPED_TEST_P(StatusScrollBars, ABarShowsWhenTheTextReachesTheClientEdge) {
  const std::string line = "Reading Big Map.Civ6Save... ";
  const std::string lines = "one\ntwo\nthree";
  this->open(line);
  const Size border = this->border();
  const Size line_extent = this->toolkit().text_extent(line);
  const Size lines_extent = this->toolkit().text_extent(lines);
  const Size standard = this->inner();
  const struct {
    const char* name;
    std::string text;
    Size client;
    ScrollBars bars;
  } cases[] = {
      {"as wide", line, {line_extent.width, standard.height}, {true, false}},
      {"one pixel narrower", line, {line_extent.width + 1, standard.height}, {false, false}},
      {"as high", lines, {standard.width, lines_extent.height}, {false, true}},
      {"one pixel lower", lines, {standard.width, lines_extent.height + 1}, {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    this->open(c.text, {c.client.width + border.width, c.client.height + border.height});
    ASSERT_EQ(this->inner(), c.client);
    EXPECT_EQ(this->shown(), c.bars);
  }
}

TYPED_TEST_P(StatusScrollBars, AnEmptyTextHidesBothBars) {
  this->open("first\nsecond");
  const Size inner = this->inner();
  std::string full = this->line_narrower_than(inner.width * 2);
  while (this->toolkit().text_extent(full).height < inner.height * 2) full += "\nline";
  this->display().set(Control::status, full);
  ASSERT_EQ(this->shown(), (ScrollBars{true, true}));

  this->display().set(Control::status, "");
  EXPECT_EQ(this->shown(), ScrollBars{});
}

// The user's typing: the bar comes with the line that reaches the client edge and goes with
// the Backspace that takes it away. The user edits below start in the program's window, whose
// area held the wide start-up hint before.
TYPED_TEST_P(StatusScrollBars, TypedLinesBringTheVerticalBarAndBackspacesTakeItAway) {
  this->open_program_window();
  // The second check decides on the whole client, whatever bars the hint had.
  this->display().set(Control::status, "one\ntwo\nthree");
  this->display().set(Control::status, "one\ntwo\nthree");
  ASSERT_EQ(this->shown(), ScrollBars{});
  const Size inner = this->inner();
  while (this->shown() == ScrollBars{} &&
         this->toolkit().text_extent(this->display().text(Control::status)).height <=
             inner.height) {
    this->type_at_end("\nx");
  }
  ASSERT_EQ(this->shown(), (ScrollBars{false, true}));
  ASSERT_GE(this->toolkit().text_extent(this->display().text(Control::status)).height,
            inner.height);

  this->type_at_end("\b\b");
  ASSERT_LT(this->toolkit().text_extent(this->display().text(Control::status)).height,
            inner.height);
  EXPECT_EQ(this->shown(), ScrollBars{});
}

// Whatever the area showed before, a pasted text ends with the bars the check decides for it.
TYPED_TEST_P(StatusScrollBars, APastedTextEndsWithTheBarsTheCheckDecides) {
  this->open_program_window();
  const Size inner = this->inner();
  const std::string tall = this->lines_lower_than(inner.height * 2);
  const std::string short_lines = this->lines_lower_than(inner.height);
  const std::string wide_lines =
      this->lines_lower_than(inner.height, this->line_narrower_than(inner.width + 40));
  const struct {
    const char* name;
    std::string before;
    ScrollBars shown_before;
    std::string pasted;
    ScrollBars shown_after;
  } cases[] = {
      {"short lines, from the vertical bar", tall, {false, true}, short_lines, {}},
      {"a wide line, from no bar", "first", {}, wide_lines, {true, false}},
      {"a wide line, from the vertical bar", tall, {false, true}, wide_lines, {true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    this->display().set(Control::status, c.before);
    ASSERT_EQ(this->shown(), c.shown_before);
    this->paste_over_all(c.pasted);
    ASSERT_EQ(this->display().text(Control::status), c.pasted);
    EXPECT_EQ(this->shown(), c.shown_after);
    EXPECT_EQ(this->display().scroll_bars(), c.shown_after);
  }
}

REGISTER_TYPED_TEST_SUITE_P(StatusScrollBars, TheStartUpHintShowsWhatTheWholeClientCallsFor,
                            AFullTextGetsTheVerticalBarOnlyThenBothAtTheNextCheck,
                            ABarShowsWhenTheTextReachesTheClientEdge, AnEmptyTextHidesBothBars,
                            TypedLinesBringTheVerticalBarAndBackspacesTakeItAway,
                            APastedTextEndsWithTheBarsTheCheckDecides);

}  // namespace dunmarrow
