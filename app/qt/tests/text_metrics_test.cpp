/*
 * Checks the text measures against the application font's own metrics and against a
 * QPlainTextEdit's layout. The fixture takes the font, its metrics and the tab stop once per test,
 * so every expected width comes from the same font as the measure. The last test compares whole
 * texts laid out by the widget with the measure, line by line and block by block, to within a
 * pixel.
 */
#include "app/qt/text_metrics.hpp"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "app/qt/tests/application_fixture.hpp"

namespace dunmarrow {
namespace {

class TextMetricsTest : public ApplicationFixture {
 protected:
  QFont font = QApplication::font();
  QFontMetrics metrics{font};
  int tab = tab_stop_distance(font);
  int advance(const QString& text) const { return metrics.horizontalAdvance(text); }
};

TEST_F(TextMetricsTest, TabStopsAreEightAverageCharacterWidths) {
  EXPECT_EQ(tab, 8 * metrics.averageCharWidth());
  EXPECT_GT(tab, 0);
}

TEST_F(TextMetricsTest, TabReachesTheNextStopAfterTheTextBeforeIt) {
  // The cases assume "ab" ends before the first stop, so the tab after it lands exactly on one
  // stop.
  ASSERT_LT(advance("ab"), tab);
  struct Case {
    QString text;
    int width;
  };
  // Take "ab\tc": the tab jumps from advance("ab") to tab, then "c" adds its advance. In "a\t\tb",
  // the first tab reaches one stop, the second the next stop, and then "b" is added.
  const Case cases[] = {
      {"\t", tab},
      {"\t\t", 2 * tab},
      {"ab\tc", tab + advance("c")},
      {"a\t\tb", 2 * tab + advance("b")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(text_extent(font, c.text).width(), c.width);
  }
}

TEST_F(TextMetricsTest, WidestLineAndAllLinesCount) {
  const QSize extent = text_extent(font, "short\na much longer line\nmid");
  EXPECT_EQ(extent.width(), advance("a much longer line"));
  EXPECT_EQ(extent.height(), 3 * metrics.lineSpacing());

  // Empty text is still one line, because splitting on '\n' gives one empty piece.
  EXPECT_EQ(text_extent(font, "").width(), 0);
  EXPECT_EQ(text_extent(font, "").height(), metrics.lineSpacing());
  // Only "\n" ends a line.
  EXPECT_EQ(text_extent(font, "a\rb").height(), metrics.lineSpacing());
}

TEST_F(TextMetricsTest, LineHeightIsOneLineWhateverTheText) {
  EXPECT_EQ(line_height(font, "X"), metrics.height());
  EXPECT_EQ(line_height(font, "Game Seed:"), metrics.height());
}

// The measure must agree with what the status area lays out, or its bars show wrongly.
TEST_F(TextMetricsTest, AgreesWithThePlainTextEditLayout) {
  QPlainTextEdit area;
  area.setFont(font);
  // With no wrapping and the same tab distance, the widget follows the same rules as the measure.
  area.setLineWrapMode(QPlainTextEdit::NoWrap);
  area.setTabStopDistance(tab);
  const QString texts[] = {
      "Reading a.Civ6Save... \nParsing... ERROR: Cannot parse Civ VI save file!",
      "a\tbb\tccc\td",
      "\t\tX\n\n  two blanks\nW",
  };
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    area.setPlainText(text);
    const auto* layout = area.document()->documentLayout();
    qreal widest = 0;
    qreal height = 0;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
      layout->blockBoundingRect(block);  // lays the block out
      // Wrapping is off, so lineAt(0) is the block's only line. The height sums every block, blank
      // ones included.
      height += block.layout()->boundingRect().height();
      widest = std::max(widest, block.layout()->lineAt(0).naturalTextWidth());
    }
    const QSize extent = text_extent(font, text);
    // A pixel of slack allows for the layout's fractional widths against the measure's whole
    // pixels.
    EXPECT_NEAR(extent.width(), widest, 1.0);
    EXPECT_NEAR(extent.height(), height, 1.0);
  }
}

}  // namespace
}  // namespace dunmarrow
