/*
 * Reads a file of known size into a vector through a caller's read callback, in requests of at
 * most max_request bytes. reserve_room sets aside the whole size first and gives nothing when the
 * size exceeds max_size or the allocation fails. read_file_bytes then fills the room in order and
 * trims it to what arrived.
 */
#include "seeds/file_bytes.hpp"

#include <algorithm>
#include <cassert>
#include <new>

namespace dunmarrow {

namespace {

std::optional<std::vector<std::uint8_t>> reserve_room(std::uint64_t size) {
  std::vector<std::uint8_t> bytes;
  if (size > bytes.max_size()) {
    return std::nullopt;
  }
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> read_file_bytes(std::uint64_t size,
                                                         std::size_t max_request,
                                                         const ReadRequest& request) {
  assert(max_request > 0);
  auto bytes = reserve_room(size);
  if (!bytes) {
    return std::nullopt;
  }
  std::size_t filled = 0;
  // For size 5 and max_request 2, the requests ask for 2, 2 and 1 bytes.
  while (filled < bytes->size()) {
    const std::size_t asked = std::min(max_request, bytes->size() - filled);
    const auto delivered = request(std::span(*bytes).subspan(filled, asked));
    if (!delivered) {
      return std::nullopt;
    }
    assert(*delivered <= asked);
    // Ending at a zero delivery keeps a file shortened during the read from looping forever.
    if (*delivered == 0) {
      break;  // the file was shortened since its size was taken
    }
    filled += *delivered;
  }
  // Drops the unfilled tail; an empty file gives an empty vector, not nothing.
  bytes->resize(filled);
  return bytes;
}

}  // namespace dunmarrow
