// The status area's scroll-bar check on the real Qt window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <optional>

#include "app/qt/qt_toolkit.hpp"
#include "app/qt/tests/application_fixture.hpp"
#include "app/tests/status_scroll_bars_cases.hpp"

namespace dunmarrow {
namespace {

class QtArea {
 public:
  Toolkit& new_toolkit() {
    toolkit_.reset();
    toolkit_.emplace();
    toolkit_->make_ready();
    toolkit_->settle_window_font();
    return *toolkit_;
  }

  ScrollBars shown() const {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (const auto* status = window->findChild<QPlainTextEdit*>()) {
        return {status->horizontalScrollBar()->isVisible(),
                status->verticalScrollBar()->isVisible()};
      }
    }
    ADD_FAILURE() << "no status area";
    return {};
  }

 private:
  TestApplication application_;
  std::optional<QtToolkit> toolkit_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, StatusScrollBars, QtArea);

}  // namespace
}  // namespace dunmarrow
