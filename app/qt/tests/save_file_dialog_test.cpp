/*
 * Drives the save-file chooser through its real Qt dialog. choose_save_file_path blocks in the
 * modal dialog, so each test first queues a zero-delay timer. The timer's callback runs inside the
 * dialog's event loop, where it finds the dialog, checks or fills it, and presses a button. The
 * test then checks the path returned once the dialog closes. A fresh temporary folder per test
 * gives the dialog a known place to list and name files.
 */
#include "app/qt/save_file_dialog.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "app/qt/tests/application_fixture.hpp"
#include "app/qt/tests/file_dialog_driver.hpp"

namespace dunmarrow {
namespace {

class SaveFileDialogTest : public ApplicationFixture {
 protected:
  // Without a usable folder, every path below would be meaningless, so the test stops at once.
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // The dialog, once open, is first taken to the test's folder, as a user types a folder's path.
  static void go_to(QFileDialog* dialog, const QString& folder) {
    // A folder path typed in the name field and confirmed with Open moves the dialog into that
    // folder instead of choosing it. The wait lets the move finish before the caller types a name.
    type_file_name(dialog, folder);
    click_dialog_button(dialog, QDialogButtonBox::Open);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->directory() == QDir(folder); }))
        << "the dialog shows " << dialog->directory().path().toStdString();
  }

  QTemporaryDir folder;
};

TEST_F(SaveFileDialogTest, AsksForOneSaveFileModallyToTheActiveWindow) {
  QWidget window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The callback runs only once the dialog's own loop is going, because choose_save_file_path does
  // not return until a button is pressed.
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = wait_for_file_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Select a Civilization VI saved game file");
    EXPECT_EQ(dialog->parentWidget(), &window);
    EXPECT_TRUE(dialog->isModal());
    // AnyFile accepts a name that does not exist yet, and AcceptOpen keeps the button labelled
    // Open.
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Civ6Save (*.Civ6Save)"});
    // fileTypeCombo and fileNameEdit are object names of Qt's own dialog widgets. They can be
    // reached here because the non-native dialog is forced.
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 1);
    EXPECT_EQ(types->itemText(0), "Civ6Save");
    EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().isEmpty());
    click_dialog_button(dialog, QDialogButtonBox::Cancel);
  });
  // Cancel gives back nothing at all, not an empty path.
  EXPECT_EQ(choose_save_file_path(), std::nullopt);
}

TEST_F(SaveFileDialogTest, CancelGivesNoFileAfterANameWasTyped) {
  // Cancel returns no path even when a full name has already been typed.
  answer_file_dialog(folder.filePath("typed.Civ6Save"), QDialogButtonBox::Cancel);
  EXPECT_EQ(choose_save_file_path(), std::nullopt);
}

TEST_F(SaveFileDialogTest, TypedNamesComeBackAsTypedWhetherOrNotTheyExist) {
  const QString dir = folder.path();
  struct Case {
    QString typed;
    QString chosen;
  };
  // A bare name resolves against the folder being shown. A full path through folders that do not
  // exist comes back exactly as typed.
  const Case cases[] = {
      {"plain.Civ6Save", dir + "/plain.Civ6Save"},
      {"no extension", dir + "/no extension"},
      {"Big Map's...v2 Größe été.Civ6Save", dir + "/Big Map's...v2 Größe été.Civ6Save"},
      {dir + "/missing folder/deeper/a.Civ6Save", dir + "/missing folder/deeper/a.Civ6Save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // The lambda captures c by reference. It runs before choose_save_file_path returns, while c is
    // still the current case.
    QTimer::singleShot(0, [&] {
      QFileDialog* dialog = wait_for_file_dialog();
      ASSERT_NE(dialog, nullptr);
      go_to(dialog, dir);
      type_file_name(dialog, c.typed);
      click_dialog_button(dialog, QDialogButtonBox::Open);
    });
    EXPECT_EQ(choose_save_file_path(), c.chosen.toStdString());
  }
}

TEST_F(SaveFileDialogTest, ListsSaveFilesWhateverTheirLetterCaseAndEntersFolders) {
  // The folder gets two save files in different letter case, one other file, and a folder whose
  // name ends in the save suffix.
  for (const char* name : {"upper.Civ6Save", "lower.civ6save", "other.txt"}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(folder.path()).mkdir("sub.Civ6Save"));

  QStringList listed;
  QString shown_folder;
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = wait_for_file_dialog();
    ASSERT_NE(dialog, nullptr);
    go_to(dialog, folder.path());
    shown_folder = dialog->directory().path();
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex shown = model->index(folder.path());
    // The model fills in rows in the background, so the test waits for three entries. other.txt
    // should be filtered out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(shown) == 3; }));
    for (int row = 0; row < model->rowCount(shown); ++row)
      listed.append(model->index(row, 0, shown).data().toString());
    click_dialog_button(dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_EQ(choose_save_file_path(), std::nullopt);
  EXPECT_EQ(shown_folder, folder.path());
  // Sorted so that the model's own order does not affect the comparison.
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"lower.civ6save", "sub.Civ6Save", "upper.Civ6Save"}));
}

}  // namespace
}  // namespace dunmarrow
