/*
 * The QApplication is made first, as QtToolkit needs, and it outlives the toolkit.
 */
#include "app/program.hpp"
#include "app/qt/name_only_application.hpp"
#include "app/qt/qt_toolkit.hpp"

int main(int argc, char* argv[]) {
  const dunmarrow::NameOnlyApplication application(argc, argv);
  dunmarrow::QtToolkit toolkit;
  return dunmarrow::run_program(toolkit);
}
