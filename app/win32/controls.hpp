#pragma once

#include <windows.h>

#include <string_view>

#include "app/toolkit.hpp"

namespace dunmarrow::win32 {

struct ControlArgs {
  HWND parent = nullptr;
  int id = 0;
  ControlKind kind = ControlKind::label;
  Rect rect;               // in the parent's client coordinates
  std::wstring_view text;  // line breaks already "\r\n"
  HFONT font = nullptr;
};

// A visible child of the kind's class and styles, in the given font; nullptr when the system
// refuses it.
HWND create_control(const ControlArgs& args);

}  // namespace dunmarrow::win32
