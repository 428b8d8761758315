#include <QApplication>

#include "app/program.hpp"
#include "app/qt/qt_toolkit.hpp"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  dunmarrow::QtToolkit toolkit;
  return dunmarrow::run_program(toolkit);
}
