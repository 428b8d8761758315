#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace dunmarrow::driver {

// A fresh folder under the temporary folder for the files a test offers the program; removed
// with all it holds when the test is done.
class SaveFiles {
 public:
  SaveFiles();
  ~SaveFiles();
  SaveFiles(const SaveFiles&) = delete;
  SaveFiles& operator=(const SaveFiles&) = delete;

  // The folder's full Windows path, with a closing backslash.
  std::wstring folder() const { return path(L""); }
  // The full Windows path of the name in the folder; nothing is created.
  std::wstring path(std::wstring_view name) const;
  // A new file holding the bytes; its full path.
  std::wstring file(std::wstring_view name, std::span<const std::uint8_t> bytes) const;

 private:
  std::filesystem::path root_;
};

}  // namespace dunmarrow::driver
