/*
 * Tests Win32Toolkit against a real window created in this process. SetUp readies the toolkit,
 * settles the window font and creates the standard window with a RecordedEvents sink. TearDown
 * destroys the window and unregisters its class. The fixture finds the frame and its controls by
 * class and title, as any outside tool would, and sends them messages. The tests cover the
 * window's placement and class, control fonts, which edits are reported as changes, clicks whose
 * command throws, and the status area's scroll bars and client size.
 */
#include "app/win32/win32_toolkit.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/tests/standard_window.hpp"

namespace dunmarrow {
namespace {

// Records every event. When fail is set, on_click throws only after the click is recorded, so
// failed commands still show up in clicks.
class RecordedEvents final : public ToolkitEvents {
 public:
  void on_click(Control button) override {
    clicks.push_back(button);
    if (fail) throw std::runtime_error("command failed");
  }
  void on_user_change(Control control) override { changes.push_back(control); }

  std::vector<Control> clicks;
  std::vector<Control> changes;
  bool fail = false;
};

class Win32ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit_.make_ready();
    toolkit_.settle_window_font();
    toolkit_.create_window(standard_window(), events_);
  }
  // The window class is the process's; each test registers it anew.
  void TearDown() override {
    toolkit_.destroy_window();
    UnregisterClassW(L"Dunmarrow", GetModuleHandleW(nullptr));
  }

  HWND control(Control id) { return handle_of(id); }
  HWND frame() { return GetParent(handle_of(Control::status)); }
  LONG bars() {
    return GetWindowLongW(control(Control::status), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL);
  }

  Win32Toolkit toolkit_{GetModuleHandleW(nullptr)};
  RecordedEvents events_;

 private:
  HWND handle_of(Control id);
};

// The toolkit keeps its window to itself; the controls are found as a user's tool finds them.
HWND Win32ToolkitTest::handle_of(Control id) {
  const HWND window = FindWindowW(L"Dunmarrow", L"Dunmarrow | Velloran Studios");
  // A control's dialog id is its Control value plus one.
  return GetDlgItem(window, static_cast<int>(id) + 1);
}

TEST_F(Win32ToolkitTest, PlacesTheClientAreaExactlyAtTheGivenRectangle) {
  RECT client{};
  GetClientRect(frame(), &client);
  POINT origin{};
  // Client coordinates (0,0) mapped to the screen give the client area's origin, not the frame's.
  ClientToScreen(frame(), &origin);
  EXPECT_EQ(origin.x, 101);
  EXPECT_EQ(origin.y, 77);
  EXPECT_EQ(client.right, 386);
  EXPECT_EQ(client.bottom, 156);
}

TEST_F(Win32ToolkitTest, GivesTheWindowItsClassLookAndEveryControlTheWindowFont) {
  // A class background of a system color index plus one stands for that color's brush.
  EXPECT_EQ(GetClassLongPtrW(frame(), GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
  EXPECT_EQ(GetClassLongPtrW(frame(), GCLP_HCURSOR),
            reinterpret_cast<ULONG_PTR>(LoadCursorW(nullptr, IDC_ARROW)));
  EXPECT_NE(GetClassLongPtrW(frame(), GCLP_HICON), 0u);
  EXPECT_NE(GetClassLongPtrW(frame(), GCLP_HICONSM), 0u);
  const auto font = SendMessageW(control(Control::status), WM_GETFONT, 0, 0);
  // Each of the ids 1 through 9 must use the same font as the status area.
  for (int id = 1; id <= 9; ++id) {
    EXPECT_EQ(SendMessageW(GetDlgItem(frame(), id), WM_GETFONT, 0, 0), font);
  }
  // The same face and size as a window font settled anew.
  LOGFONTW used{};
  LOGFONTW settled{};
  GetObjectW(reinterpret_cast<HFONT>(font), sizeof used, &used);
  GetObjectW(win32::WindowFont().handle(), sizeof settled, &settled);
  EXPECT_EQ(std::wstring(used.lfFaceName), std::wstring(settled.lfFaceName));
  EXPECT_EQ(used.lfHeight, settled.lfHeight);
}

TEST_F(Win32ToolkitTest, ReportsTheUsersEditsButNotItsOwnSetting) {
  // The toolkit's own set_content turns "\n" into "\r\n" and keeps the UTF-8 ß, and neither call
  // raises on_user_change.
  EXPECT_EQ(toolkit_.content(Control::status), "first\r\nsecond");
  toolkit_.set_content(Control::status, "Reading \xC3\x9F.Civ6Save... \nParsing... ");
  toolkit_.set_content(Control::gs, "-1");
  EXPECT_TRUE(events_.changes.empty());
  EXPECT_EQ(toolkit_.content(Control::status), "Reading \xC3\x9F.Civ6Save... \r\nParsing... ");

  // WM_CHAR with a repeat count of 1 stands for one key typed. The carriage return in the status
  // area is an edit too, and both are reported in order.
  SendMessageW(control(Control::ms), WM_CHAR, L'7', 1);
  SendMessageW(control(Control::status), WM_CHAR, L'\r', 1);
  EXPECT_EQ(events_.changes, (std::vector{Control::ms, Control::status}));
  EXPECT_EQ(toolkit_.content(Control::ms), "7");
}

TEST_F(Win32ToolkitTest, ReportsButtonClicksAndSurvivesAFailingCommand) {
  events_.fail = true;
  for (const Control button :
       {Control::quit, Control::load_save, Control::about, Control::say_thanks}) {
    SendMessageW(control(button), BM_CLICK, 0, 0);
  }
  events_.fail = false;
  // Sent after fail is cleared: seeing it recorded shows that clicks still arrive after four
  // commands have thrown.
  SendMessageW(control(Control::about), BM_CLICK, 0, 0);
  EXPECT_EQ(events_.clicks, (std::vector{Control::quit, Control::load_save, Control::about,
                                         Control::say_thanks, Control::about}));
}

TEST_F(Win32ToolkitTest, CreatesTheStatusAreaWithNeitherBarShowing) {
  EXPECT_EQ(bars(), 0);
}

TEST_F(Win32ToolkitTest, ShowsExactlyTheScrollBarsAsked) {
  // A narrow text and one wider than the area, each from every state of the bars to every other.
  for (const char* text : {"short",
                           "a line much wider than the status area, so wide that it runs "
                           "on past its right edge"}) {
    toolkit_.set_content(Control::status, text);
    for (int from = 0; from < 4; ++from) {
      for (int to = 0; to < 4; ++to) {
        SCOPED_TRACE(testing::Message() << text << " from " << from << " to " << to);
        // Bit 1 of from and to stands for the horizontal bar and bit 2 for the vertical, so 3
        // means both; every pair is tried, including a state shown to itself.
        toolkit_.show_status_scroll_bars({(from & 1) != 0, (from & 2) != 0});
        toolkit_.show_status_scroll_bars({(to & 1) != 0, (to & 2) != 0});
        EXPECT_EQ(bars(), (to & 1 ? WS_HSCROLL : 0) | (to & 2 ? WS_VSCROLL : 0));
      }
    }
  }
}

// The area's own bars play no part: the size follows the bars it is told show.
TEST_F(Win32ToolkitTest, MeasuresTheStatusClientAreaLessTheBarsNamed) {
  // With no bars named, the size is the inner area alone.
  const Size inner = toolkit_.status_client_size({});
  EXPECT_EQ(inner, (Size{362, 58})) << "366 by 62 less the sunken edge";
  const int vertical = GetSystemMetrics(SM_CXVSCROLL);
  const int horizontal = GetSystemMetrics(SM_CYHSCROLL);
  // A named bar takes its system metric off one side only: if SM_CYHSCROLL were 17, a horizontal
  // bar would leave a height of 58 - 17 = 41 and keep the width of 362.
  for (const ScrollBars shown : {ScrollBars{}, ScrollBars{true, true}}) {
    toolkit_.show_status_scroll_bars(shown);
    EXPECT_EQ(toolkit_.status_client_size({}), inner);
    EXPECT_EQ(toolkit_.status_client_size({true, false}), (Size{362, 58 - horizontal}));
    EXPECT_EQ(toolkit_.status_client_size({false, true}), (Size{362 - vertical, 58}));
  }
  toolkit_.show_status_scroll_bars({true, true});
  RECT client{};
  GetClientRect(control(Control::status), &client);
  // With both bars actually showing, the computed size must match the edit control's real client
  // rectangle.
  EXPECT_EQ(toolkit_.status_client_size({true, true}), (Size{client.right, client.bottom}));
}

}  // namespace
}  // namespace dunmarrow
