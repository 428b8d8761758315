#include <windows.h>

#include <algorithm>
#include <limits>

#include "seeds/file_bytes.hpp"
#include "seeds/save_file.hpp"
#include "seeds/unicode_text.hpp"

namespace dunmarrow {

namespace {

// The dialog gives paths of up to 16,383 units, but the plain form of a path stops at MAX_PATH:
// a longer one reaches the file system only in the extended-length form.
std::wstring wide_path(const std::string& native_path) {
  const std::u16string utf16 = utf16_from_wtf8(native_path);
  const std::wstring path(utf16.begin(), utf16.end());
  if (path.size() < MAX_PATH) {
    return path;
  }
  if (path.starts_with(L"\\\\")) {
    return L"\\\\?\\UNC" + path.substr(1);
  }
  return L"\\\\?\\" + path;
}

std::optional<std::vector<std::uint8_t>> read_open_file(HANDLE file) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file, &size)) {
    return std::vector<std::uint8_t>{};
  }
  // ReadFile counts in DWORDs, so a file of 4 GiB or more takes several requests.
  return read_file_bytes(
      static_cast<std::uint64_t>(std::max<LONGLONG>(size.QuadPart, 0)),
      std::numeric_limits<DWORD>::max(),
      [file](std::span<std::uint8_t> room) -> std::optional<std::size_t> {
        DWORD delivered = 0;
        if (!::ReadFile(file, room.data(), static_cast<DWORD>(room.size()), &delivered, nullptr)) {
          return std::nullopt;
        }
        return delivered;
      });
}

}  // namespace

bool entry_exists(const std::string& native_path) {
  // Attributes of the entry itself: a link is not followed.
  return ::GetFileAttributesW(wide_path(native_path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& native_path) {
  // Other programs, such as the game writing a save, may go on reading and writing the file.
  const HANDLE file = ::CreateFileW(wide_path(native_path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return std::nullopt;
  }
  auto bytes = read_open_file(file);
  ::CloseHandle(file);
  return bytes;
}

}  // namespace dunmarrow
