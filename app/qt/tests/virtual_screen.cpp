/*
 * Starts a private Xvfb display and reads back what it shows. The constructor launches Xvfb, which
 * writes its display number to standard output and keeps its screen as a file in a temporary
 * folder. pixels() reads that file in one piece, takes the sizes from its header and copies each
 * row into a flat vector. A failed start leaves no display. A dump that is too short or not 32
 * bits a pixel gives an empty vector.
 */
#include "app/qt/tests/virtual_screen.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace dunmarrow {

namespace {

// Xvfb keeps the screen in this file, laid out as an XWD dump with its header big-endian.
constexpr char framebuffer_name[] = "/Xvfb_screen0";

// Builds the index-th 32-bit header word from four big-endian bytes; for example, bytes 00 00 01
// 00 give 256. at() throws rather than read past the dump.
std::uint32_t header_field(const std::string& dump, int index) {
  const auto byte = [&](int i) { return static_cast<std::uint8_t>(dump.at(4 * index + i)); };
  return std::uint32_t{byte(0)} << 24 | std::uint32_t{byte(1)} << 16 | std::uint32_t{byte(2)} << 8 |
         byte(3);
}

}  // namespace

// framebuffer_folder_ is declared before xvfb_, so the folder exists by the time its path is
// passed to Xvfb.
VirtualScreen::VirtualScreen(int width, int height)
    : xvfb_({"Xvfb", "-displayfd", "1", "-screen", "0",
             std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp",
             "-nocursor", "-fbdir", framebuffer_folder_.path().toStdString()}) {
  // Waits up to ten seconds for the display number line. If nothing arrives, display_ stays empty
  // and the test is marked failed.
  const std::optional<std::string> number = xvfb_.read_line(std::chrono::seconds(10));
  if (number && !number->empty()) {
    display_ = ":" + *number;
  } else {
    ADD_FAILURE() << "Xvfb did not start";
  }
}

std::vector<std::uint32_t> VirtualScreen::pixels() const {
  std::ifstream file(framebuffer_folder_.path().toStdString() + framebuffer_name, std::ios::binary);
  // In one piece rather than byte by byte: the tests look at the screen every 50 ms.
  std::ostringstream content;
  content << file.rdbuf();
  const std::string dump = std::move(content).str();
  // The header words read below end at byte 80, so a shorter dump is treated as no picture yet.
  if (dump.size() < 100) return {};
  const std::uint32_t header_size = header_field(dump, 0);
  const std::uint32_t width = header_field(dump, 4);
  const std::uint32_t height = header_field(dump, 5);
  const std::uint32_t bits_per_pixel = header_field(dump, 11);
  const std::uint32_t bytes_per_line = header_field(dump, 12);
  const std::uint32_t colours = header_field(dump, 19);
  // Pixel rows start after the header and after colours entries of 12 bytes each.
  const std::size_t start = header_size + std::size_t{colours} * 12;
  if (bits_per_pixel != 32 || dump.size() < start + std::size_t{bytes_per_line} * height) return {};
  std::vector<std::uint32_t> result(std::size_t{width} * height);
  // A row may be longer than its pixels, so it is stepped by bytes_per_line, but only width * 4
  // bytes of it are copied.
  for (std::uint32_t row = 0; row < height; ++row) {
    std::memcpy(result.data() + std::size_t{row} * width,
                dump.data() + start + row * bytes_per_line, width * 4);
  }
  return result;
}

}  // namespace dunmarrow
