/*
 * Waits for the process's visible window with the app title and lists its children, forced to nine
 * entries so that control() stays in range.
 */
#include "app/win32/tests/app_window.hpp"

#include <gtest/gtest.h>

#include "app/win32/tests/desktop.hpp"

namespace dunmarrow::driver {

AppWindow::AppWindow(const AppProcess& process) : frame(wait_for_window(process.id(), app_title)) {
  EXPECT_NE(frame, nullptr) << "the main window did not show";
  if (frame) controls = children_of(frame);
  EXPECT_EQ(controls.size(), 9u);
  controls.resize(9);
}

std::wstring AppWindow::text(Control id) const {
  return text_of(control(id));
}

}  // namespace dunmarrow::driver
