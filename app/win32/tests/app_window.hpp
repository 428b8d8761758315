#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/toolkit.hpp"
#include "app/win32/tests/app_process.hpp"

namespace dunmarrow::driver {

inline constexpr wchar_t app_title[] = L"Dunmarrow | Velloran Studios";

// The main window of a running dunmarrow.exe and its controls, in creation order.
struct AppWindow {
  explicit AppWindow(const AppProcess& process);

  HWND control(Control id) const { return controls.at(static_cast<std::size_t>(id)); }
  std::wstring text(Control id) const;

  HWND frame = nullptr;
  std::vector<HWND> controls;
};

}  // namespace dunmarrow::driver
