/*
 * Copies what the screen shows inside a window's rectangle into a 24-bit BMP file. screen_pixels
 * blits the screen into a memory bitmap, then reads it back as device-independent rows while
 * filling in the info header. save_screenshot adds the file header and writes the three parts in
 * order.
 */
#include "app/win32/tests/screenshot.hpp"

#include <filesystem>
#include <fstream>
#include <vector>

namespace dunmarrow::driver {

namespace {

// Bottom-up rows of 24-bit pixels, each row padded to 4 bytes, as BMP files hold them.
std::vector<char> screen_pixels(const RECT& area, BITMAPINFOHEADER& header) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  header = {};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // Each row is rounded up to a multiple of 4 bytes: a width of 101 gives 303 bytes, rounded to
  // 304, times the height.
  header.biSizeImage = static_cast<DWORD>((width * 3 + 3) / 4 * 4 * height);
  std::vector<char> pixels(header.biSizeImage);

  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  // The bitmap is deselected first because GetDIBits needs it out of any device context.
  SelectObject(memory, previous);
  // At 24 bits there is no color table, so the header alone serves as the BITMAPINFO. A positive
  // biHeight gives bottom-up rows.
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
            reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

}  // namespace

bool save_screenshot(HWND window, const std::wstring& bmp_path) {
  RECT area{};
  // A handle that is not a window gives false and writes no file.
  if (!GetWindowRect(window, &area)) return false;
  BITMAPINFOHEADER header{};
  const std::vector<char> pixels = screen_pixels(area, header);
  const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof header;
  // 0x4D42 is the "BM" signature in little-endian order; the pixels start after the 14-byte file
  // header and the 40-byte info header.
  const BITMAPFILEHEADER file_header{0x4D42, static_cast<DWORD>(offset + pixels.size()), 0, 0,
                                     offset};
  std::ofstream file(std::filesystem::path(bmp_path), std::ios::binary);
  file.write(reinterpret_cast<const char*>(&file_header), sizeof file_header);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  // False if the file could not be opened or any write failed.
  return file.good();
}

}  // namespace dunmarrow::driver
