/*
 * Registers the window class, creates the fixed top-level frame sized so that its client area
 * matches the spec, and creates each child control inside it. A MainWindow is tied to its HWND
 * through GWLP_USERDATA, which is set on WM_NCCREATE. window_procedure then passes WM_COMMAND and
 * WM_DESTROY to member handlers and everything else to DefWindowProcW. on_command turns button
 * clicks and user edits into events, using setting_text_ to drop the change notices that
 * set_text's own SetWindowTextW raises. WM_DESTROY posts the quit message.
 */
#include "app/win32/main_window.hpp"

#include <cassert>
#include <string>

#include "app/guard.hpp"
#include "app/win32/controls.hpp"
#include "app/win32/resource_ids.hpp"
#include "app/win32/wide_text.hpp"

namespace dunmarrow::win32 {

namespace {

constexpr wchar_t class_name[] = L"Dunmarrow";
constexpr DWORD frame_style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD frame_ex_style = 0;

// Child ids start at 1: 0 would be no id.
int id_of(Control control) {
  return static_cast<int>(control) + 1;
}

std::size_t index_of(Control control) {
  // The position in children_ is the enum's creation order, 0 to 8.
  return static_cast<std::size_t>(control);
}

HICON load_icon(HINSTANCE instance, int size_metric) {
  const int size = GetSystemMetrics(size_metric);
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(DUNMARROW_ICON), IMAGE_ICON, size,
                                       size, LR_DEFAULTCOLOR));
}

bool register_class(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hIcon = load_icon(instance, SM_CXICON);
  window_class.hIconSm = load_icon(instance, SM_CXSMICON);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // System colour brushes are given as the colour index plus one.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = class_name;
  return RegisterClassExW(&window_class) != 0;
}

// The frame lies outside the client rectangle, so the client area lands exactly on it.
RECT frame_around(const Rect& client) {
  RECT frame{client.x, client.y, client.x + client.width, client.y + client.height};
  AdjustWindowRectEx(&frame, frame_style, FALSE, frame_ex_style);
  return frame;
}

}  // namespace

const MainWindow::Route MainWindow::routes[] = {
    {WM_COMMAND, &MainWindow::on_command},
    {WM_DESTROY, &MainWindow::on_destroy},
};

std::unique_ptr<MainWindow> MainWindow::create(HINSTANCE instance, const WindowSpec& spec,
                                               ToolkitEvents& events, HFONT font) {
  if (!register_class(instance, window_procedure)) return nullptr;
  std::unique_ptr<MainWindow> self(new MainWindow(events));
  const RECT frame = frame_around(spec.client);
  const std::wstring title = wide_from_text(spec.title);
  // The result is not kept here: window_ is set by window_procedure on WM_NCCREATE.
  CreateWindowExW(frame_ex_style, class_name, title.c_str(), frame_style, frame.left, frame.top,
                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                  self.get());
  // Returning nullptr destroys self, and its destructor destroys any window already made.
  if (!self->window_ || !self->create_children(spec, font)) return nullptr;
  return self;
}

MainWindow::~MainWindow() {
  if (!IsWindow(window_)) return;
  // Cleared first so that the WM_DESTROY raised by DestroyWindow finds no object: no quit message
  // is posted and no event reaches the program.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

bool MainWindow::create_children(const WindowSpec& spec, HFONT font) {
  assert(spec.controls.size() == control_count);
  for (const ControlSpec& control : spec.controls) {
    // Edit controls break lines at "\r\n", so each "\n" is widened first.
    const std::wstring text = with_crlf(wide_from_text(control.text));
    const HWND handle = create_control({.parent = window_,
                                        .id = id_of(control.id),
                                        .kind = control.kind,
                                        .rect = control.rect,
                                        .text = text,
                                        .font = font});
    if (!handle) return false;
    // Stored by the control's id rather than by loop position, so lookups do not depend on the
    // order of the spec.
    children_[index_of(control.id)] = {handle, control.kind};
    // Subclasses the status area and hides both of its bars right after it is created.
    if (control.id == Control::status) status_bars_.emplace(handle);
  }
  return true;
}

void MainWindow::show() {
  ShowWindow(window_, SW_SHOWDEFAULT);
  UpdateWindow(window_);
  SetForegroundWindow(window_);
}

HWND MainWindow::control(Control control) const {
  return children_[index_of(control)].handle;
}

void MainWindow::set_text(Control control, std::wstring_view text) {
  const std::wstring terminated(text);
  // SetWindowTextW makes the edit send EN_CHANGE to this window before it returns, so on_command
  // sees the flag still set.
  setting_text_ = true;
  SetWindowTextW(this->control(control), terminated.c_str());
  setting_text_ = false;
}

LRESULT CALLBACK MainWindow::window_procedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  // Messages that arrive before WM_NCCREATE, and any that arrive after the destructor cleared the
  // slot, find no object and get default handling.
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self) {
    for (const Route& route : routes) {
      if (route.message != message) continue;
      LRESULT result = 0;
      run_guarded([&] { result = (self->*route.handler)(wparam, lparam); });
      return result;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT MainWindow::on_command(WPARAM wparam, LPARAM) {
  const int id = LOWORD(wparam);
  // Ids outside 1 to 9 name no child; for example, id 5 maps to Control::status.
  if (id < 1 || id > static_cast<int>(control_count)) return 0;
  const auto control = static_cast<Control>(id - 1);
  const ControlKind kind = children_[index_of(control)].kind;
  const WORD code = HIWORD(wparam);
  // The kind check keeps a notification code from a non-button from counting as a click.
  if (code == BN_CLICKED && kind == ControlKind::button) events_.on_click(control);
  const bool edit = kind == ControlKind::field || kind == ControlKind::area;
  if (code == EN_CHANGE && edit && !setting_text_) events_.on_user_change(control);
  return 0;
}

LRESULT MainWindow::on_destroy(WPARAM, LPARAM) {
  // The quit request that stops the event loop.
  PostQuitMessage(0);
  return 0;
}

}  // namespace dunmarrow::win32
