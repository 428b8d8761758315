#pragma once

// The status area's scroll-bar check, run through each toolkit's own status area. A toolkit's
// test instantiates the cases with an `Area` type that offers:
//   Toolkit& new_toolkit();  // a ready toolkit with its window font settled; the one before,
//                            // and its window, gone
//   ScrollBars shown();      // the bars that the status area shows on the screen now

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/main_window.hpp"
#include "app/scroll_bars.hpp"
#include "app/tests/ignored_events.hpp"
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
  void open_program_window() { create(lay_out_main_window(toolkit(), new_display())); }

  Toolkit& toolkit() { return *toolkit_; }
  TextDisplay& display() { return *display_; }
  ScrollBars shown() { return area_.shown(); }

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

  Area area_;
  IgnoredEvents events_;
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

REGISTER_TYPED_TEST_SUITE_P(StatusScrollBars, TheStartUpHintShowsWhatTheWholeClientCallsFor,
                            AFullTextGetsTheVerticalBarOnlyThenBothAtTheNextCheck,
                            ABarShowsWhenTheTextReachesTheClientEdge, AnEmptyTextHidesBothBars);

}  // namespace dunmarrow
