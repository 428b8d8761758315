/*
 * Checks the Qt toolkit in a live application: its screen size, its text measures in the
 * application font, and how control contents pass in and out as UTF-8. Each test starts from a
 * toolkit that is readied and has its window font settled. Tests that touch controls first create
 * the standard window with events that do nothing, then find its widgets among the application's
 * top-level windows.
 */
#include "app/qt/qt_toolkit.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>

#include "app/qt/tests/application_fixture.hpp"
#include "app/qt/tests/typing.hpp"
#include "app/tests/ignored_events.hpp"
#include "app/tests/standard_window.hpp"

namespace dunmarrow {
namespace {

class QtToolkitTest : public ApplicationFixture {
 protected:
  // The toolkit is readied and its font settled once per test, before any window is created.
  void SetUp() override {
    toolkit.make_ready();
    toolkit.settle_window_font();
  }

  QtToolkit toolkit;
  IgnoredEvents events;
};

TEST_F(QtToolkitTest, ScreenSizeIsTheWholePrimaryScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(toolkit.screen_size(), (Size{screen.width(), screen.height()}));
}

TEST_F(QtToolkitTest, MeasuresUtf8TextsInTheApplicationFont) {
  const QFontMetrics metrics(QApplication::font());
  EXPECT_EQ(toolkit.line_height("X"), metrics.height());
  // The string holds one line feed, so it is two lines. The width is the advance of the wider
  // first line, and the height is two line spacings.
  const Size extent = toolkit.text_extent("Größe été\nx");
  EXPECT_EQ(extent.width, metrics.horizontalAdvance(QString::fromUtf8("Größe été")));
  EXPECT_EQ(extent.height, 2 * metrics.lineSpacing());
}

TEST_F(QtToolkitTest, ContentPassesAsUtf8BothWays) {
  toolkit.create_window(standard_window(), events);
  toolkit.set_content(Control::ms, "Größe été");
  toolkit.set_content(Control::status, "Reading Big Map é.Civ6Save... \nParsing... ");
  const QWidget* window = QApplication::topLevelWidgets().front();
  // The second line edit, index 1, is the one expected to show Control::ms.
  EXPECT_EQ(window->findChildren<QLineEdit*>().at(1)->text(), QString::fromUtf8("Größe été"));
  const auto* status = window->findChild<QPlainTextEdit*>();
  // One line feed in the status text makes two blocks in the plain-text area.
  EXPECT_EQ(status->blockCount(), 2);
  EXPECT_EQ(toolkit.content(Control::ms), "Größe été");
  EXPECT_EQ(toolkit.content(Control::status), "Reading Big Map é.Civ6Save... \nParsing... ");
}

// Only the area's own line breaks come back as line feeds: a no-break space stays one, and so
// does a line separator.
TEST_F(QtToolkitTest, ReadsEveryLineBreakTheStatusAreaShowsAsALineFeed) {
  toolkit.create_window(standard_window(), events);
  auto* status = QApplication::topLevelWidgets().front()->findChild<QPlainTextEdit*>();
  toolkit.set_content(Control::status, "a\u2028b\u00A0c");
  // The line separator U+2028 reads back as a line feed, while the no-break space is kept as it
  // is.
  EXPECT_EQ(toolkit.content(Control::status), "a\nb\u00A0c");

  status->moveCursor(QTextCursor::End);
  type_text(status, QString::fromUtf8("\u00A0d"));
  QTest::keyClick(status, Qt::Key_Return);
  type_text(status, "e");
  QTest::keyClick(status, Qt::Key_Return, Qt::ShiftModifier);
  QApplication::clipboard()->setText(QString::fromUtf8("f\u00A0g\u2028h"));
  status->paste();
  // Only the plain Return made a new block. Shift+Return and the pasted separator stay inside the
  // second block, yet each one reads back as a line feed.
  EXPECT_EQ(status->blockCount(), 2);
  EXPECT_EQ(toolkit.content(Control::status), "a\nb\u00A0c\u00A0d\ne\nf\u00A0g\nh");
}

}  // namespace
}  // namespace dunmarrow
