#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

namespace dunmarrow {

// A QApplication on Qt's offscreen screen. The file dialog keeps its history in the user's
// settings, so each test process gets settings of its own: tests running side by side then
// never share a remembered folder, and the user's own are left alone.
class TestApplication {
 private:
  static int prepare_environment() {
    static const QTemporaryDir settings_home;
    qputenv("XDG_CONFIG_HOME", settings_home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return 1;
  }

  int argc_ = prepare_environment();
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  QApplication application_{argc_, argv_};
};

// The application for the length of one test.
class ApplicationFixture : public ::testing::Test {
 private:
  TestApplication application_;
};

}  // namespace dunmarrow
