/*
 * Gives Qt a copy of argv[0] alone; the members it points into are built before the QApplication.
 */
#include "app/qt/name_only_application.hpp"

namespace dunmarrow {

NameOnlyApplication::NameOnlyApplication(int argc, char* argv[])
    : name_(argc > 0 && argv[0] != nullptr ? argv[0] : "dunmarrow"),
      argv_{name_.data(), nullptr},
      application_(argc_, argv_) {}

}  // namespace dunmarrow
