/*
 * Checks the main window layout against fixed tables. lay_out_main_window runs against a
 * FakeToolkit whose line height is set for each case, and the test compares the nine controls'
 * rectangles and their order, the client size, the title, and the texts that were measured. A
 * second suite checks centred_client, which places the 386 by 156 client in the middle of a
 * screen.
 */
#include "app/layout.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/centring.hpp"
#include "app/folder_hint.hpp"
#include "app/main_window.hpp"
#include "app/tests/fake_toolkit.hpp"
#include "app/text_display.hpp"

namespace dunmarrow {
namespace {

// One expected layout: the fake's line height, the rectangles of the nine controls indexed by
// their Control value, and the resulting client size.
struct LayoutCase {
  int line_height;
  std::vector<Rect> rects;  // in creation order
  Size client;
};

class MainWindowLayout : public testing::TestWithParam<LayoutCase> {};

// A row changes only once the line height passes its template height. At 25 the top row becomes 35
// tall, which moves the status area to 10+35+10 = 55, the buttons to 55+62+10 = 127 and the client
// height to 127+30+10 = 167. At 31 the buttons, whose template is 30, grow to 41 as well, which
// gives 133+41+10 = 184.
TEST_P(MainWindowLayout, PlacesTheNineControlsInRows) {
  const LayoutCase& expected = GetParam();
  FakeToolkit toolkit;
  toolkit.line_height_value = expected.line_height;
  TextDisplay display(toolkit);

  const WindowSpec spec = lay_out_main_window(toolkit, display);

  ASSERT_EQ(spec.controls.size(), expected.rects.size());
  for (std::size_t i = 0; i < expected.rects.size(); ++i) {
    // Controls must come out in the order of the Control enumeration, so index i holds control i.
    EXPECT_EQ(spec.controls[i].id, static_cast<Control>(i));
    EXPECT_EQ(spec.controls[i].rect, expected.rects[i]) << "control " << i;
  }
  EXPECT_EQ(spec.client.width, expected.client.width);
  EXPECT_EQ(spec.client.height, expected.client.height);
}

// Any line up to the template heights leaves the standard table as it stands.
const std::vector<Rect> standard_rects = {
    {10, 10, 72, 24},  {92, 10, 96, 24},  {198, 10, 72, 24},  {280, 10, 96, 24}, {10, 44, 366, 62},
    {10, 116, 72, 30}, {92, 116, 96, 30}, {198, 116, 72, 30}, {280, 116, 96, 30}};

// clang-format off
INSTANTIATE_TEST_SUITE_P(LineHeights, MainWindowLayout, testing::Values(
    LayoutCase{16, standard_rects, {386, 156}},
    LayoutCase{24, standard_rects, {386, 156}},
    LayoutCase{25, {{10, 10, 72, 35}, {92, 10, 96, 35}, {198, 10, 72, 35}, {280, 10, 96, 35},
                    {10, 55, 366, 62},
                    {10, 127, 72, 30}, {92, 127, 96, 30}, {198, 127, 72, 30}, {280, 127, 96, 30}},
               {386, 167}},
    LayoutCase{31, {{10, 10, 72, 41}, {92, 10, 96, 41}, {198, 10, 72, 41}, {280, 10, 96, 41},
                    {10, 61, 366, 62},
                    {10, 133, 72, 41}, {92, 133, 96, 41}, {198, 133, 72, 41}, {280, 133, 96, 41}},
               {386, 184}}));
// clang-format on

TEST(MainWindowLayout, FirstTextsAndMeasuredTexts) {
  FakeToolkit toolkit;
  TextDisplay display(toolkit);

  const WindowSpec spec = lay_out_main_window(toolkit, display);

  EXPECT_EQ(spec.title, "Dunmarrow | Velloran Studios");
  const std::vector<std::string> first_texts = {"Game Seed:", "",      "Map Seed:", "", "", "Quit",
                                                "Load Save",  "About", "Say Thanks"};
  for (std::size_t i = 0; i < first_texts.size(); ++i) {
    // The status area's first text is the start-up hint, which is compared in full after the loop.
    if (spec.controls[i].id == Control::status) continue;
    EXPECT_EQ(spec.controls[i].text, first_texts[i]) << "control " << i;
  }
  EXPECT_EQ(spec.controls[4].text,
            "Click 'Load Save' to select a Civilization VI save file.\n" + std::string(path_msg));

  // Each label and button measures its own text, each field "X"; the area is not measured.
  const std::vector<std::string> measured = {"line_height Game Seed:", "line_height X",
                                             "line_height Map Seed:",  "line_height X",
                                             "line_height Quit",       "line_height Load Save",
                                             "line_height About",      "line_height Say Thanks"};
  std::vector<std::string> line_height_calls;
  for (const std::string& call : toolkit.calls) {
    // Only measuring calls are kept; the fake logs each one as "line_height" followed by the text
    // it measured.
    if (call.starts_with("line_height")) line_height_calls.push_back(call);
  }
  EXPECT_EQ(line_height_calls, measured);
}

struct CentringCase {
  Size screen;
  int x;
  int y;
};

class Centring : public testing::TestWithParam<CentringCase> {};

TEST_P(Centring, CentresTheClientAreaTruncatingTowardZero) {
  const CentringCase& c = GetParam();
  // Each offset is half the difference, truncated toward zero: (800-386)/2 = 207 and (600-156)/2 =
  // 222. A width of 801 gives 207.5, cut to 207. On a 321 by 100 screen (321-386)/2 = -32.5
  // becomes -32, not -33, and (100-156)/2 = -28.
  EXPECT_EQ(centred_client(c.screen, {386, 156}), (Rect{c.x, c.y, 386, 156}));
}

INSTANTIATE_TEST_SUITE_P(Screens, Centring,
                         testing::Values(CentringCase{{800, 600}, 207, 222},
                                         CentringCase{{801, 601}, 207, 222},
                                         CentringCase{{321, 100}, -32, -28},
                                         CentringCase{{1024, 768}, 319, 306}));

}  // namespace
}  // namespace dunmarrow
