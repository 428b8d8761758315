#pragma once

#include <QApplication>
#include <string>

namespace dunmarrow {

// The program's QApplication, handed the program's name alone. Qt acts on options it finds in
// its arguments (-reverse, -qwindowgeometry, -platform, ...), and the program takes none.
class NameOnlyApplication {
 public:
  // The name is argv[0], or "dunmarrow" when the system gave none.
  NameOnlyApplication(int argc, char* argv[]);

  NameOnlyApplication(const NameOnlyApplication&) = delete;
  NameOnlyApplication& operator=(const NameOnlyApplication&) = delete;

 private:
  // Qt keeps using its argc and argv, so they live as long as the application.
  std::string name_;
  int argc_ = 1;
  char* argv_[2];
  QApplication application_;
};

}  // namespace dunmarrow
