/*
 * Drives a modal QFileDialog from a test as a user would. wait_for_file_dialog polls until the
 * active modal widget is a file dialog that has input. The name box is then emptied, typed or
 * pasted into, and a button in the dialog's button box is clicked. answer_file_dialog posts these
 * steps through a zero-delay timer, so it must be called before the code that opens the dialog.
 * The opener blocks until the click closes the dialog.
 */
#include "app/qt/tests/file_dialog_driver.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/qt/tests/typing.hpp"

namespace dunmarrow {

QFileDialog* wait_for_file_dialog() {
  QFileDialog* dialog = nullptr;
  // qWaitFor processes events until the check holds or its default timeout passes. Requiring
  // isActiveWindow as well keeps keys and clicks from going to a dialog that is shown but not yet
  // focused.
  const bool opened = QTest::qWaitFor([&] {
    dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->isActiveWindow();
  });
  EXPECT_TRUE(opened) << "no file dialog opened";
  return opened ? dialog : nullptr;
}

namespace {

// The name box emptied as a user empties it, the caret in it.
QLineEdit* emptied_name_box(QFileDialog* dialog) {
  auto* name_box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  EXPECT_NE(name_box, nullptr);
  if (name_box == nullptr) return nullptr;
  QTest::mouseClick(name_box, Qt::LeftButton);
  // Ctrl+A then Delete clears the box through key events, so the dialog sees a keyboard edit
  // rather than a programmatic setText.
  QTest::keyClick(name_box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(name_box, Qt::Key_Delete);
  return name_box;
}

// The completion list would take the next click; a user closes it first.
void close_completions(QLineEdit* name_box) {
  QAbstractItemView* completions = name_box->completer()->popup();
  if (completions->isVisible()) QTest::keyClick(completions, Qt::Key_Escape);
}

}  // namespace

void type_file_name(QFileDialog* dialog, const QString& typed) {
  QLineEdit* name_box = emptied_name_box(dialog);
  if (name_box == nullptr) return;
  type_text(name_box, typed);
  close_completions(name_box);
}

void paste_file_name(QFileDialog* dialog, const QString& pasted) {
  QLineEdit* name_box = emptied_name_box(dialog);
  if (name_box == nullptr) return;
  QApplication::clipboard()->setText(pasted);
  QTest::keyClick(name_box, Qt::Key_V, Qt::ControlModifier);
  close_completions(name_box);
}

void click_dialog_button(QFileDialog* dialog, QDialogButtonBox::StandardButton button) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(buttons, nullptr);
  QTest::mouseClick(buttons->button(button), Qt::LeftButton);
}

void answer_file_dialog(const QString& typed, QDialogButtonBox::StandardButton button,
                        std::function<void()> after_click) {
  QTimer::singleShot(0, [typed, button, after_click = std::move(after_click)] {
    QFileDialog* dialog = wait_for_file_dialog();
    if (dialog == nullptr) return;
    type_file_name(dialog, typed);
    click_dialog_button(dialog, button);
    if (after_click) after_click();
  });
}

}  // namespace dunmarrow
