/*
 * Gives each test process a temporary folder named after its process id. The folder is cleared and
 * created on construction and removed on destruction. path and file name places inside it.
 */
#include "app/win32/tests/save_files.hpp"

#include <windows.h>

#include <fstream>
#include <string>

namespace dunmarrow::driver {

SaveFiles::SaveFiles()
    : root_(std::filesystem::temp_directory_path() /
            (L"dunmarrow-" + std::to_wstring(GetCurrentProcessId()))) {
  // Clears whatever an earlier process with the same id left behind.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
}

SaveFiles::~SaveFiles() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::wstring SaveFiles::path(std::wstring_view name) const {
  // make_preferred turns the separators into backslashes; an empty name leaves a trailing one.
  return (root_ / name).make_preferred().wstring();
}

std::wstring SaveFiles::file(std::wstring_view name, std::span<const std::uint8_t> bytes) const {
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // its path is returned.
  std::ofstream(root_ / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path(name);
}

}  // namespace dunmarrow::driver
