// The status area's scroll-bar check on the real Qt window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <optional>
#include <string_view>

#include "app/qt/qt_toolkit.hpp"
#include "app/qt/tests/application_fixture.hpp"
#include "app/qt/tests/typing.hpp"
#include "app/tests/status_scroll_bars_cases.hpp"

namespace dunmarrow {
namespace {

// Supplies the Qt status area to the shared StatusScrollBars typed suite. The suite asks it for a
// toolkit, drives the real area with keys and pastes, and reads which bars Qt shows.
class QtArea {
 public:
  Toolkit& new_toolkit() {
    // The old toolkit is destroyed before a new one is built, so two never exist at once.
    toolkit_.reset();
    toolkit_.emplace();
    toolkit_->make_ready();
    toolkit_->settle_window_font();
    return *toolkit_;
  }

  ScrollBars shown() const {
    const QPlainTextEdit* area = status();
    return {area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible()};
  }

  void type_at_end(std::string_view keys) {
    QPlainTextEdit* area = status();
    area->moveCursor(QTextCursor::End);
    for (const char key : keys) {
      // In the key string, '\n' stands for Return and '\b' for Backspace; every other character is
      // typed as itself.
      if (key == '\n') {
        QTest::keyClick(area, Qt::Key_Return);
      } else if (key == '\b') {
        QTest::keyClick(area, Qt::Key_Backspace);
      } else {
        type_text(area, QString(QChar(key)));
      }
    }
  }

  void paste_over_all(std::string_view text) {
    QPlainTextEdit* area = status();
    area->selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8(text.data(), text.size()));
    // Ctrl+V goes through the area's key handling, as a user's paste does, and replaces the whole
    // selection.
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
  }

 private:
  // Searches every top-level window. A missing area fails the test and yields null.
  static QPlainTextEdit* status() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* area = window->findChild<QPlainTextEdit*>()) return area;
    }
    ADD_FAILURE() << "no status area";
    return nullptr;
  }

  // Members are built in declaration order and destroyed in reverse, so the application outlives
  // the toolkit.
  TestApplication application_;
  std::optional<QtToolkit> toolkit_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, StatusScrollBars, QtArea);

}  // namespace
}  // namespace dunmarrow
