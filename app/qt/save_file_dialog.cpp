#include "app/qt/save_file_dialog.hpp"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <cassert>

namespace dunmarrow {

std::optional<std::string> choose_save_file_path() {
  QFileDialog dialog(QApplication::activeWindow(),
                     QStringLiteral("Select a Civilization VI saved game file"));
  // Qt's own widget behaves alike on every desktop and can be driven by the tests.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile takes a typed name of a missing file, even in a missing folder.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilter(QStringLiteral("Civ6Save (*.Civ6Save)"));
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  assert(files.size() == 1);
  return QFile::encodeName(files.first()).toStdString();
}

}  // namespace dunmarrow
