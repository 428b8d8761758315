/*
 * Tests QtMainWindow on its own, built from the standard window spec with a fixed font and an
 * event recorder, without the program core. Controls are found by position among the window's
 * direct children, indexed by the Control value. The tests therefore depend on the window creating
 * one widget per control in enum order. Clicks and user edits are kept in order in separate
 * vectors. A second window with throwing handlers checks that exceptions from handlers do not stop
 * it.
 */
#include "app/qt/qt_main_window.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <stdexcept>
#include <vector>

#include "app/qt/tests/application_fixture.hpp"
#include "app/qt/tests/typing.hpp"
#include "app/qt/text_metrics.hpp"
#include "app/tests/standard_window.hpp"

namespace dunmarrow {
namespace {

// Appends each reported control in arrival order, so tests can compare whole sequences, repeats
// included.
struct RecordedEvents : ToolkitEvents {
  void on_click(Control button) override { clicks.push_back(button); }
  void on_user_change(Control control) override { changes.push_back(control); }
  std::vector<Control> clicks;
  std::vector<Control> changes;
};

// Records first and then throws, so a test can see the handler was reached even though it failed.
struct ThrowingEvents : RecordedEvents {
  void on_click(Control button) override {
    RecordedEvents::on_click(button);
    throw std::runtime_error("click");
  }
  void on_user_change(Control control) override {
    RecordedEvents::on_user_change(control);
    throw std::runtime_error("change");
  }
};

QRect to_qrect(Rect rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

class QtMainWindowTest : public ApplicationFixture {
 protected:
  // Indexes direct children by the Control enum's numeric value, which holds only while the window
  // creates its widgets in that order.
  QWidget* control(Control id) const {
    return window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).at(static_cast<int>(id));
  }
  QLineEdit* gs() const { return static_cast<QLineEdit*>(control(Control::gs)); }
  QPlainTextEdit* status() const { return static_cast<QPlainTextEdit*>(control(Control::status)); }
  QPushButton* button(Control id) const { return static_cast<QPushButton*>(control(id)); }

  // Members are initialised in declaration order, so spec, font and events exist before window is
  // built from them.
  const WindowSpec spec = standard_window();
  const QFont font{"DejaVu Sans", 11};
  RecordedEvents events;
  QtMainWindow window{spec, font, events};
};

TEST_F(QtMainWindowTest, FixedWindowWithMinimiseAndCloseOnly) {
  EXPECT_EQ(window.windowTitle(), "Dunmarrow | Velloran Studios");
  EXPECT_EQ(window.geometry(), QRect(101, 77, 386, 156));
  EXPECT_EQ(window.minimumSize(), QSize(386, 156));
  EXPECT_EQ(window.maximumSize(), QSize(386, 156));
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window.font(), font);
  EXPECT_EQ(window.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

TEST_F(QtMainWindowTest, ControlsStandWhereTheSpecPutsThem) {
  // Nine direct children, the count the indices in control() rely on.
  ASSERT_EQ(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 9);
  for (const ControlSpec& expected : spec.controls) {
    SCOPED_TRACE(expected.text);
    QWidget* widget = control(expected.id);
    EXPECT_EQ(widget->geometry(), to_qrect(expected.rect));
    EXPECT_EQ(widget->font(), font);
    EXPECT_TRUE(widget->isVisibleTo(&window));
  }
  for (Control id : {Control::game_seed_label, Control::map_seed_label}) {
    const auto* label = qobject_cast<QLabel*>(control(id));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
  EXPECT_EQ(qobject_cast<QLabel*>(control(Control::game_seed_label))->text(), "Game Seed:");
  EXPECT_EQ(status()->toPlainText(), "first\nsecond");
  EXPECT_EQ(status()->lineWrapMode(), QPlainTextEdit::NoWrap);
  // The window and the text measuring code must agree on tab width for the same font.
  EXPECT_EQ(status()->tabStopDistance(), tab_stop_distance(font));
  for (Control id : {Control::quit, Control::load_save, Control::about, Control::say_thanks}) {
    const QPushButton* push = button(id);
    // With no default or auto-default button and no shortcut, Return in a field or a key
    // combination never clicks a button.
    EXPECT_FALSE(push->isDefault());
    EXPECT_FALSE(push->autoDefault());
    EXPECT_TRUE(push->shortcut().isEmpty());
  }
  EXPECT_EQ(button(Control::say_thanks)->text(), "Say Thanks");
}

TEST_F(QtMainWindowTest, FocusComesOnlyByClick) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  for (const QWidget* widget : window.findChildren<QWidget*>())
    EXPECT_FALSE(widget->focusPolicy() & Qt::TabFocus) << widget->metaObject()->className();

  QTest::mouseClick(gs(), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), gs());
  QTest::keyClick(gs(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), gs());
}

TEST_F(QtMainWindowTest, EachButtonReportsItsClick) {
  const Control buttons[] = {Control::quit, Control::load_save, Control::about,
                             Control::say_thanks};
  for (Control id : buttons) QTest::mouseClick(button(id), Qt::LeftButton);
  EXPECT_EQ(events.clicks, std::vector<Control>(std::begin(buttons), std::end(buttons)));
}

TEST_F(QtMainWindowTest, OnlyTheUsersChangesAreReported) {
  // set_content is the program's own path, so none of these calls count as user changes, including
  // setting the same status text twice.
  window.set_content(Control::gs, "-2005440939");
  window.set_content(Control::ms, "none");
  window.set_content(Control::status, "Parsing... \nline two");
  window.set_content(Control::status, "Parsing... \nline two");
  EXPECT_TRUE(events.changes.empty());
  EXPECT_EQ(window.content(Control::gs), "-2005440939");
  EXPECT_EQ(window.content(Control::status), "Parsing... \nline two");

  QTest::keyClicks(gs(), "12");
  QTest::keyClick(gs(), Qt::Key_Return);  // no change, and no command either
  // Each typed character is one change, so "12" gives two.
  EXPECT_EQ(events.changes, (std::vector<Control>{Control::gs, Control::gs}));
  EXPECT_EQ(window.content(Control::gs), "-200544093912");
  EXPECT_TRUE(events.clicks.empty());
  QTest::keyClick(gs(), Qt::Key_Z, Qt::ControlModifier);  // undoing is the user's change too
  EXPECT_EQ(events.changes.size(), 3u);
  // After the undo, only the fact that the text changed is checked, not what it became.
  EXPECT_NE(window.content(Control::gs), "-200544093912");

  events.changes.clear();
  status()->moveCursor(QTextCursor::End);
  QTest::keyClick(status(), Qt::Key_Return);
  type_text(status(), "é");
  // Return and the typed letter are one change each.
  EXPECT_EQ(events.changes, (std::vector<Control>{Control::status, Control::status}));
  EXPECT_EQ(window.content(Control::status), "Parsing... \nline two\né");
  QTest::keyClick(status(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(events.changes.size(), 3u);
}

TEST_F(QtMainWindowTest, AFailingHandlerLeavesTheWindowWorking) {
  ThrowingEvents throwing;
  QtMainWindow guarded{spec, font, throwing};
  auto* field = guarded.findChildren<QLineEdit*>().at(0);
  auto* about = guarded.findChildren<QPushButton*>().at(2);
  QTest::keyClicks(field, "ab");
  QTest::mouseClick(about, Qt::LeftButton);
  QTest::mouseClick(about, Qt::LeftButton);
  // The typed text stays and both clicks arrive even though every handler threw.
  EXPECT_EQ(guarded.content(Control::gs), "ab");
  EXPECT_EQ(throwing.changes.size(), 2u);
  EXPECT_EQ(throwing.clicks, (std::vector<Control>{Control::about, Control::about}));
}

// The program decides the bars on this size before the window is first shown, and afterwards.
TEST_F(QtMainWindowTest, StatusClientSizeIsTheViewportLessTheBarsShowing) {
  // Each combination is measured before the window is shown and again after its bars are set, so
  // the computed size must match the real viewport both times.
  const ScrollBars combinations[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  std::vector<QSize> before_shown;
  for (const ScrollBars bars : combinations)
    before_shown.push_back(window.status_client_size(bars));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (std::size_t i = 0; i < std::size(combinations); ++i) {
    const ScrollBars bars = combinations[i];
    SCOPED_TRACE(testing::Message()
                 << "horizontal " << bars.horizontal << ", vertical " << bars.vertical);
    window.show_status_scroll_bars(bars);
    EXPECT_EQ(status()->horizontalScrollBar()->isVisible(), bars.horizontal);
    EXPECT_EQ(status()->verticalScrollBar()->isVisible(), bars.vertical);
    EXPECT_EQ(window.status_client_size(bars), status()->viewport()->size());
    EXPECT_EQ(before_shown[i], status()->viewport()->size());
  }
  // With both bars showing, the client area is smaller in both directions than with none.
  EXPECT_LT(before_shown[3].width(), before_shown[0].width());
  EXPECT_LT(before_shown[3].height(), before_shown[0].height());
}

}  // namespace
}  // namespace dunmarrow
