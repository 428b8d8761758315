#include "seeds/seed_search.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>

namespace dunmarrow {

namespace {

constexpr std::array<std::uint8_t, 5> game_seed_marker{0x93, 0xE5, 0x23, 0x06, 0x03};
constexpr std::array<std::uint8_t, 4> map_seed_marker{0x48, 0xCF, 0xE5, 0x9C};

// The last `value` among `count` bytes from `first`, or null.
const std::uint8_t* find_last_byte(const std::uint8_t* first, std::size_t count,
                                   std::uint8_t value) {
#ifdef __GLIBC__
  return static_cast<const std::uint8_t*>(::memrchr(first, value, count));
#else
  for (const std::uint8_t* byte = first + count; byte != first;) {
    if (*--byte == value) {
      return byte;
    }
  }
  return nullptr;
#endif
}

// Where the last occurrence of the marker begins. Walks backwards from the end, jumping from
// one candidate final byte to the next, so each byte is passed once.
template <std::size_t Length>
std::optional<std::size_t> find_last(std::span<const std::uint8_t> bytes,
                                     const std::array<std::uint8_t, Length>& marker) {
  std::size_t end = bytes.size();
  while (end >= Length) {
    const std::uint8_t* final_byte =
        find_last_byte(bytes.data() + Length - 1, end - (Length - 1), marker.back());
    if (final_byte == nullptr) {
      return std::nullopt;
    }
    const std::size_t start = static_cast<std::size_t>(final_byte - bytes.data()) + 1 - Length;
    if (std::equal(marker.begin(), marker.end() - 1, bytes.begin() + start)) {
      return start;
    }
    end = start + Length - 1;
  }
  return std::nullopt;
}

SeedBytes bytes_in_front(std::span<const std::uint8_t> bytes, std::size_t marker_start) {
  SeedBytes seed;
  std::copy_n(bytes.begin() + (marker_start - seed.size()), seed.size(), seed.begin());
  return seed;
}

}  // namespace

bool seed_search(std::span<const std::uint8_t> contents, Seed& game_seed, Seed& map_seed) {
  constexpr std::size_t seed_length = std::tuple_size_v<SeedBytes>;
  const auto game_at = find_last(contents, game_seed_marker);
  if (!game_at || *game_at < seed_length) {
    return false;
  }
  game_seed = bytes_in_front(contents, *game_at);
  const auto map_at = find_last(contents.first(*game_at - seed_length), map_seed_marker);
  if (!map_at || *map_at < seed_length) {
    return false;
  }
  map_seed = bytes_in_front(contents, *map_at);
  return true;
}

}  // namespace dunmarrow
