#pragma once

#include <windows.h>

#include <string_view>

#include "app/toolkit.hpp"

namespace dunmarrow::win32 {

// The one font of the window and its controls, and the measures taken in it: the theme's
// message-box font while visual styles are active, else the stock default GUI font.
class WindowFont {
 public:
  WindowFont();
  ~WindowFont();
  WindowFont(const WindowFont&) = delete;
  WindowFont& operator=(const WindowFont&) = delete;

  HFONT handle() const { return font_; }

  // Height of the text drawn as a single line.
  int line_height(std::wstring_view text) const;
  // Widest line and height of all lines; lines end at "\n", tabs expand as in an edit control.
  Size text_extent(std::wstring_view text) const;

 private:
  RECT measure(std::wstring_view text, UINT format) const;

  HFONT font_ = nullptr;
  bool owned_ = false;
};

}  // namespace dunmarrow::win32
