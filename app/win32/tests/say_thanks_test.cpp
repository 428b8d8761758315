/*
 * Two clicks of Say Thanks must each give the https handler exactly the donation address and
 * nothing else.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/donation_address.hpp"
#include "app/win32/tests/app_window.hpp"
#include "app/win32/tests/desktop.hpp"
#include "app/win32/tests/recording_browser.hpp"

namespace dunmarrow::driver {
namespace {

TEST(SayThanks, HandsTheShellTheDonationAddressAloneOncePerClick) {
  // Declared first, so it is destroyed last and the handler is restored after the program has
  // ended.
  RecordingBrowser browser;
  AppProcess process;
  AppWindow app(process);

  click(app.control(Control::say_thanks));
  click(app.control(Control::say_thanks));
  EXPECT_EQ(app.text(Control::status), L"You're welcome!");
  EXPECT_EQ(browser.opened(), std::vector<std::string>(2, std::string(donation_address)));
}

}  // namespace
}  // namespace dunmarrow::driver
