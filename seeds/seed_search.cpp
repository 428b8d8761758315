#include "seeds/seed_search.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace dunmarrow {

namespace {

constexpr std::array<std::uint8_t, 5> game_seed_marker{0x93, 0xE5, 0x23, 0x06, 0x03};
constexpr std::array<std::uint8_t, 4> map_seed_marker{0x48, 0xCF, 0xE5, 0x9C};

// Bytes tested in one go by a loop without early exit, which compilers turn into vector code.
constexpr std::size_t block_length = 256;

// Wider vectors where the processor has them, chosen when the program loads.
#if defined(__x86_64__) && defined(__ELF__)
#define WITH_WIDE_VECTOR_CLONE __attribute__((target_clones("avx2", "default")))
#else
#define WITH_WIDE_VECTOR_CLONE
#endif

// Whether, among the block_length bytes from `first`, one equals `last` and follows `before`.
WITH_WIDE_VECTOR_CLONE bool block_holds_pair(const std::uint8_t* first, std::uint8_t before,
                                             std::uint8_t last) {
  const std::uint8_t* preceding = first - 1;
  // Zero only where both bytes match.
  std::uint8_t least = 0xFF;
  for (std::size_t index = 0; index < block_length; ++index) {
    least = std::min(
        least, static_cast<std::uint8_t>((first[index] ^ last) | (preceding[index] ^ before)));
  }
  return least == 0;
}

// Where the last occurrence of the marker begins. Walks backwards over the candidate positions
// of its final byte, skipping whole blocks that hold no pair of its last two bytes.
template <std::size_t Length>
std::optional<std::size_t> find_last(std::span<const std::uint8_t> bytes,
                                     const std::array<std::uint8_t, Length>& marker) {
  const std::size_t lowest = Length - 1;
  std::size_t end = bytes.size();
  while (end > lowest) {
    const std::size_t block_start = end - lowest >= block_length ? end - block_length : lowest;
    if (end - block_start == block_length &&
        !block_holds_pair(bytes.data() + block_start, marker[Length - 2], marker[Length - 1])) {
      end = block_start;
      continue;
    }
    for (std::size_t final_byte = end; final_byte-- > block_start;) {
      const std::size_t start = final_byte - lowest;
      if (std::equal(marker.begin(), marker.end(), bytes.begin() + start)) {
        return start;
      }
    }
    end = block_start;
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
