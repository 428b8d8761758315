#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace dunmarrow {

// A QApplication on Qt's offscreen screen for the length of one test.
class ApplicationFixture : public ::testing::Test {
 private:
  static int offscreen_argc() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return 1;
  }

  int argc_ = offscreen_argc();
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  QApplication application_{argc_, argv_};
};

}  // namespace dunmarrow
