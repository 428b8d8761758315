#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "seeds/file_bytes.hpp"
#include "seeds/save_file.hpp"

namespace dunmarrow {

bool entry_exists(const std::string& native_path) {
  struct stat info {};
  return ::lstat(native_path.c_str(), &info) == 0;
}

namespace {

std::optional<std::vector<std::uint8_t>> read_open_file(int descriptor) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) {
    return std::vector<std::uint8_t>{};
  }
  // Linux opens a folder for reading without complaint, but it holds no bytes to read; a pipe
  // holds no saved game either, and reading it would wait for a writer.
  if (S_ISDIR(info.st_mode) || S_ISFIFO(info.st_mode)) {
    return std::nullopt;
  }
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return std::nullopt;
  }
  const auto size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
  // Linux delivers at most about 2 GiB a request, so larger files take several.
  return read_file_bytes(size, SSIZE_MAX, [descriptor](std::span<std::uint8_t> room) {
    const ssize_t delivered = ::read(descriptor, room.data(), room.size());
    return delivered < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(delivered));
  });
}

}  // namespace

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& native_path) {
  // O_NONBLOCK only keeps the open of a FIFO from waiting for a writer (a socket's open fails
  // anyway); it is cleared before the read, which then goes as on any file.
  const int descriptor = ::open(native_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    return std::nullopt;
  }
  auto bytes = read_open_file(descriptor);
  ::close(descriptor);
  return bytes;
}

}  // namespace dunmarrow
