#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "app/toolkit.hpp"
#include "app/win32/kept_scroll_bars.hpp"

namespace dunmarrow::win32 {

inline constexpr std::size_t control_count = static_cast<std::size_t>(Control::say_thanks) + 1;

// The program's one top-level window. It lives on its HWND (GWLP_USERDATA), turns button clicks
// and the user's edits into events, and tells them apart from the program's own text changes.
class MainWindow {
 public:
  // The window hidden, its controls inside it; nullptr when the system refuses any of them.
  static std::unique_ptr<MainWindow> create(HINSTANCE instance, const WindowSpec& spec,
                                            ToolkitEvents& events, HFONT font);
  // Destroys the window if it still exists, without reporting anything to the program.
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  void show();
  HWND control(Control control) const;
  // Replaces the control's text without reporting it as the user's change.
  void set_text(Control control, std::wstring_view text);
  // Shows exactly these bars on the status area, now and until the next call.
  void show_status_scroll_bars(ScrollBars bars) { status_bars_->keep(bars); }

 private:
  struct Child {
    HWND handle = nullptr;
    ControlKind kind = ControlKind::label;
  };
  using Handler = LRESULT (MainWindow::*)(WPARAM, LPARAM);
  struct Route {
    UINT message;
    Handler handler;
  };

  explicit MainWindow(ToolkitEvents& events) : events_(events) {}
  bool create_children(const WindowSpec& spec, HFONT font);

  static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static const Route routes[];
  LRESULT on_command(WPARAM wparam, LPARAM lparam);
  LRESULT on_destroy(WPARAM wparam, LPARAM lparam);

  HWND window_ = nullptr;
  std::array<Child, control_count> children_{};
  std::optional<KeptScrollBars> status_bars_;
  ToolkitEvents& events_;
  bool setting_text_ = false;
};

}  // namespace dunmarrow::win32
