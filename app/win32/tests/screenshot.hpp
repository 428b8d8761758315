#pragma once

#include <windows.h>

#include <string>

namespace dunmarrow::driver {

// What the screen shows of the window, frame included, as a 24-bit BMP file.
bool save_screenshot(HWND window, const std::wstring& bmp_path);

}  // namespace dunmarrow::driver
