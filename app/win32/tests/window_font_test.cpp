/*
 * Checks WindowFont against GDI read directly: which font it picks without visual styles, that
 * text_extent starts a new line only at a line feed, and that tabs expand to stops of eight
 * average character widths. average_char_width reads the font's metrics through its own memory DC,
 * apart from WindowFont's own measuring.
 */
#include "app/win32/window_font.hpp"

#include <gtest/gtest.h>
#include <uxtheme.h>

namespace dunmarrow::win32 {
namespace {

// Selects the font into a fresh memory DC to read tmAveCharWidth, then puts the previous object
// back before deleting the DC.
int average_char_width(const WindowFont& font) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font.handle());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  DeleteDC(dc);
  return metrics.tmAveCharWidth;
}

TEST(WindowFont, IsTheStockGuiFontWithoutVisualStyles) {
  const WindowFont font;
  ASSERT_NE(font.handle(), nullptr);
  // With visual styles active, WindowFont uses the theme's font, so the stock font is expected
  // only when no theme is active.
  if (!IsThemeActive()) {
    EXPECT_EQ(font.handle(), GetStockObject(DEFAULT_GUI_FONT));
  }
}

TEST(WindowFont, MeasuresLinesOnlyAtLineFeeds) {
  const WindowFont font;
  const int line = font.line_height(L"X");
  ASSERT_GT(line, 0);
  EXPECT_LE(line, 24) << "the standard layout needs a line of at most 24 pixels";

  const Size one = font.text_extent(L"narrow");
  const Size wide = font.text_extent(L"a much wider line of text");
  EXPECT_EQ(one.height, line);
  // Three lines give the widest line's width and three line heights: "narrow" contributes only
  // height.
  EXPECT_EQ(font.text_extent(L"narrow\na much wider line of text\nnarrow"),
            (Size{wide.width, 3 * line}));
  EXPECT_EQ(font.text_extent(L"").width, 0);
}

TEST(WindowFont, ExpandsTabsToStopsOfEightAverageCharacters) {
  const WindowFont font;
  const int stop = 8 * average_char_width(font);
  const int x = font.text_extent(L"X").width;
  // The tab checks need "X" to end before the first stop; with a 7-pixel average width the stop is
  // 56, and an 8-pixel "X" after one tab ends at 64.
  ASSERT_LT(x, stop);
  EXPECT_EQ(font.text_extent(L"\tX").width, stop + x);
  EXPECT_EQ(font.text_extent(L"X\tX").width, stop + x);
  // The second line's two tabs put its X at the second stop, so that line sets the width.
  EXPECT_EQ(font.text_extent(L"narrow\n\t\tX").width, 2 * stop + x);
}

}  // namespace
}  // namespace dunmarrow::win32
