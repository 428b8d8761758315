/*
 * Starts the program as its own process in each test and checks its main window from outside. The
 * tests cover the frame's size, style and centring, and each control's class, place, text and
 * styles. They check that no control has the focus and that About and Say Thanks rewrite only the
 * status area. They follow how the status area's scroll bars track typed, pasted and undone text,
 * and how Quit, closing and command-line arguments end or leave the program.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <windowsx.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "app/win32/tests/app_window.hpp"
#include "app/win32/tests/desktop.hpp"
#include "app/win32/window_font.hpp"

namespace dunmarrow::driver {
namespace {

// Edit controls hold line breaks as "\r\n", so expected texts read back from the controls use that
// form.
const std::wstring startup_hint =
    L"Click 'Load Save' to select a Civilization VI save file.\r\n"
    L"These are usually in \"Documents\" or \"My documents\" under\r\n"
    L"\\My Games\\Sid Meier's Civilization VI\\Saves\\";
const std::wstring about_text = L"Dunmarrow\r\nversion 0.1.0\r\nby Velloran Studios";

constexpr LONG visible_child = WS_CHILD | WS_VISIBLE;
// The status area's bars come and go with its text.
constexpr LONG scroll_bars = WS_HSCROLL | WS_VSCROLL;

using Corners = std::array<LONG, 4>;

Corners corners(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

struct ExpectedControl {
  Control id;
  std::wstring_view class_name;
  Corners rect;
  std::wstring_view text;
  LONG style;
  LONG ex_style;
};

// The expected styles hold no WS_TABSTOP, BS_DEFPUSHBUTTON or WS_DISABLED, so any of them being
// set fails the comparison.
constexpr LONG label = visible_child | SS_LEFT;
constexpr LONG field = visible_child | ES_AUTOHSCROLL;
constexpr LONG area = visible_child | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
constexpr LONG button = visible_child | BS_PUSHBUTTON;
constexpr LONG sunken = WS_EX_CLIENTEDGE;

// clang-format off
const ExpectedControl expected_controls[] = {
    {Control::game_seed_label, L"Static", {10, 10, 82, 34},    L"Game Seed:", label,  0},
    {Control::gs,              L"Edit",   {92, 10, 188, 34},   L"",           field,  sunken},
    {Control::map_seed_label,  L"Static", {198, 10, 270, 34},  L"Map Seed:",  label,  0},
    {Control::ms,              L"Edit",   {280, 10, 376, 34},  L"",           field,  sunken},
    {Control::status,          L"Edit",   {10, 44, 376, 106},  startup_hint,  area,   sunken},
    {Control::quit,            L"Button", {10, 116, 82, 146},  L"Quit",       button, 0},
    {Control::load_save,       L"Button", {92, 116, 188, 146}, L"Load Save",  button, 0},
    {Control::about,           L"Button", {198, 116, 270, 146}, L"About",     button, 0},
    {Control::say_thanks,      L"Button", {280, 116, 376, 146}, L"Say Thanks", button, 0},
};
// clang-format on

class MainWindow : public ::testing::Test {
 protected:
  // Declared before app_, so the process is started before its window is waited for.
  AppProcess process_;
  AppWindow app_{process_};
};

TEST_F(MainWindow, IsAFixedFrameWithItsClientAreaCentredOnTheScreen) {
  const HWND frame = app_.frame;
  RECT client{};
  GetClientRect(frame, &client);
  // 386 by 156: the controls reach x 376 and y 146, which leaves a 10-pixel margin like the left
  // and top ones.
  EXPECT_EQ(client.right, 386);
  EXPECT_EQ(client.bottom, 156);
  POINT origin{};
  ClientToScreen(frame, &origin);
  // Centred with any odd pixel dropped; for example, a 1024-pixel-wide screen gives x 319.
  EXPECT_EQ(origin.x, (GetSystemMetrics(SM_CXSCREEN) - 386) / 2);
  EXPECT_EQ(origin.y, (GetSystemMetrics(SM_CYSCREEN) - 156) / 2);

  const LONG style = style_of(frame);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
            WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  // No maximize box and no sizing border: the frame is fixed.
  EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CHILD), 0);
  EXPECT_EQ(ex_style_of(frame) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(GetWindow(frame, GW_OWNER), nullptr);
  EXPECT_EQ(GetMenu(frame), nullptr);
  EXPECT_EQ(GetForegroundWindow(), frame);
}

TEST_F(MainWindow, HoldsEachControlWithItsKindPlaceAndFirstText) {
  for (const ExpectedControl& expected : expected_controls) {
    // Failures are traced by the Control enum value, 0 to 8.
    SCOPED_TRACE(static_cast<int>(expected.id));
    const HWND control = app_.control(expected.id);
    EXPECT_EQ(class_of(control), expected.class_name);
    EXPECT_EQ(corners(rect_in_parent(control)), expected.rect);
    EXPECT_EQ(text_of(control), expected.text);
    EXPECT_EQ(style_of(control) & ~scroll_bars, expected.style)
        << "no tab stop, no default button, not disabled";
    EXPECT_EQ(ex_style_of(control), expected.ex_style);
  }
}

TEST_F(MainWindow, GivesNoControlTheFocus) {
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(app_.frame, nullptr), &gui));
  for (const HWND control : app_.controls) EXPECT_NE(gui.hwndFocus, control);
}

TEST_F(MainWindow, AboutAndSayThanksReplaceOnlyTheStatusText) {
  type(app_.control(Control::gs), L"123");
  // "\r" is Enter, so the status area gets a line break too.
  type(app_.control(Control::status), L"typed\r");
  click(app_.control(Control::about));
  EXPECT_EQ(app_.text(Control::status), about_text);
  EXPECT_EQ(app_.text(Control::gs), L"123") << "the user's text stays in the seed field";
  EXPECT_EQ(app_.text(Control::ms), L"");

  click(app_.control(Control::say_thanks));
  EXPECT_EQ(app_.text(Control::status), L"You're welcome!");
  // Text typed into the status area does not survive the next click, which sets the whole content
  // again.
  type(app_.control(Control::status), L" more");
  click(app_.control(Control::say_thanks));
  EXPECT_EQ(app_.text(Control::status), L"You're welcome!");
  EXPECT_EQ(app_.text(Control::gs), L"123");
}

TEST_F(MainWindow, ShowsTheVerticalBarOnceTypedLinesFillTheStatusAreaAndHidesItAgain) {
  const HWND status = app_.control(Control::status);
  click(app_.control(Control::about));
  EXPECT_EQ(style_of(status) & scroll_bars, 0);
  // Five Enters take the three About lines to eight, more than the area shows.
  type(status, L"\r4\r5\r6\r7\r8");
  EXPECT_EQ(style_of(status) & scroll_bars, WS_VSCROLL);
  // EM_UNDO takes back the whole typing at once, as the next assertion requires.
  SendMessageW(status, EM_UNDO, 0, 0);
  ASSERT_EQ(text_of(status), about_text);
  EXPECT_EQ(style_of(status) & scroll_bars, 0) << "the undone lines took the bar with them";
}

// Beside the vertical bar the widest line no longer fits; the edit control alone would show
// both bars at once, the program shows the horizontal one from the next change on.
TEST_F(MainWindow, PastedLinesGetTheVerticalBarOnlyUntilTheNextChange) {
  const HWND status = app_.control(Control::status);
  click(app_.control(Control::about));
  std::wstring line;
  while (win32::WindowFont().text_extent(line + L"x").width < 362) line += L"x";
  ASSERT_GE(win32::WindowFont().text_extent(line).width, 362 - GetSystemMetrics(SM_CXVSCROLL));

  // Seven lines, the first of them that wide.
  paste_over_all(status, line + L"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6");
  EXPECT_EQ(style_of(status) & scroll_bars, WS_VSCROLL);
  // The next change runs the check again with the vertical bar already taking room, so the
  // horizontal one joins it.
  type(status, L"7");
  EXPECT_EQ(style_of(status) & scroll_bars, WS_HSCROLL | WS_VSCROLL);
}

// Whatever bars the edit control counts for itself, the user's edits end with the bars that the
// program decides, and those bars scroll the text.
TEST_F(MainWindow, TypedAndPastedTextsEndWithTheDecidedBarsWhichScrollTheText) {
  const HWND status = app_.control(Control::status);
  std::wstring wide;
  while (win32::WindowFont().text_extent(wide + L"x").width < 400) wide += L"x";
  const std::wstring wide_lines = wide + L"\r\n2\r\n3\r\n4";
  const std::wstring six_lines = L"1\r\n2\r\n3\r\n4\r\n5\r\n6";
  const struct {
    const char* name;
    std::function<void()> edit;
    LONG bars;
  } steps[] = {
      {"two lines typed below About", [&] { type_at_end(status, L"\rfour\rfive"); }, WS_VSCROLL},
      {"the last line backspaced away", [&] { type_at_end(status, L"\b\b\b\b\b"); }, 0},
      {"six lines pasted", [&] { paste_over_all(status, six_lines); }, WS_VSCROLL},
      {"four short lines pasted", [&] { paste_over_all(status, L"1\r\n2\r\n3\r\n4"); }, 0},
      {"a wide line pasted", [&] { paste_over_all(status, wide_lines); }, WS_HSCROLL},
      {"six lines pasted again", [&] { paste_over_all(status, six_lines); }, WS_VSCROLL},
      {"a wide line pasted over the vertical bar", [&] { paste_over_all(status, wide_lines); },
       WS_HSCROLL},
  };
  click(app_.control(Control::about));
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.edit();
    EXPECT_EQ(style_of(status) & scroll_bars, step.bars);
  }

  const auto left_of_first_line = [&] {
    // The x of the first character, which moves left when the text scrolls right.
    return GET_X_LPARAM(SendMessageW(status, EM_POSFROMCHAR, 0, 0));
  };
  const int unscrolled = left_of_first_line();
  SendMessageW(status, WM_HSCROLL, SB_LINERIGHT, 0);
  EXPECT_LT(left_of_first_line(), unscrolled) << "the horizontal bar scrolls";
  // Six short lines swap the horizontal bar for the vertical one before scrolling down.
  paste_over_all(status, six_lines);
  SendMessageW(status, WM_VSCROLL, SB_TOP, 0);
  SendMessageW(status, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(SendMessageW(status, EM_GETFIRSTVISIBLELINE, 0, 0), 1) << "the vertical bar scrolls";
  EXPECT_EQ(style_of(status) & scroll_bars, WS_VSCROLL);
}

TEST_F(MainWindow, QuitEndsTheProcessWithStatusZero) {
  // The click is posted, and the exit status is then awaited for up to ten seconds.
  post_click(app_.control(Control::quit));
  EXPECT_EQ(process_.exit_status(), 0u);
}

TEST(MainWindowClosing, EachWayOfClosingEndsWithStatusZero) {
  // A direct WM_CLOSE and the system menu's close command; both reach DestroyWindow through
  // default handling, and its WM_DESTROY posts the quit message.
  const std::pair<UINT, WPARAM> close_requests[] = {{WM_CLOSE, 0}, {WM_SYSCOMMAND, SC_CLOSE}};
  for (const auto& [message, wparam] : close_requests) {
    SCOPED_TRACE(message);
    // A fresh process for each request, since the first request ends its process.
    AppProcess process;
    AppWindow app(process);
    PostMessageW(app.frame, message, wparam, 0);
    EXPECT_EQ(process.exit_status(), 0u);
  }
}

TEST(MainWindowArguments, AreIgnored) {
  // An option, a quoted path with a space, and a slash switch; none of them changes the startup
  // texts.
  AppProcess process(L"--help \"C:\\a b.Civ6Save\" /x");
  AppWindow app(process);
  EXPECT_EQ(app.text(Control::status), startup_hint);
  EXPECT_EQ(app.text(Control::gs), L"");
  EXPECT_EQ(app.text(Control::ms), L"");
  PostMessageW(app.frame, WM_CLOSE, 0, 0);
  EXPECT_EQ(process.exit_status(), 0u);
}

}  // namespace
}  // namespace dunmarrow::driver
