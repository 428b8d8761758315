#include "seeds/seed_search.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>

namespace dunmarrow {

namespace {

constexpr std::array<std::uint8_t, 5> game_seed_marker{0x93, 0xE5, 0x23, 0x06, 0x03};
constexpr std::array<std::uint8_t, 4> map_seed_marker{0x48, 0xCF, 0xE5, 0x9C};

// Bytes tested in one go by loops without early exit, which compilers turn into vector code.
constexpr std::size_t block_length = 256;

// Bytes compared side by side: an SSE2 register, so that every clone keeps its lanes in registers.
constexpr std::size_t lane_count = 16;

// AVX2's instruction forms where the processor has them, chosen when the program loads: the same
// lanes in fewer instructions.
#if defined(__x86_64__) && defined(__ELF__)
#define WITH_AVX2_CLONE __attribute__((target_clones("avx2", "default")))
#else
#define WITH_AVX2_CLONE
#endif

// Straight code for the block_length / lane_count chunks of a block: a loop this short runs far
// slower when it happens to straddle an instruction fetch boundary.
#if defined(__GNUC__)
#define AS_STRAIGHT_CODE _Pragma("GCC unroll 16")
#else
#define AS_STRAIGHT_CODE
#endif

// Whether, among the Length bytes from `first`, one equals `last` and follows `before`. Reads
// them from the end down, like the whole walk, so that the hardware prefetcher keeps up.
template <std::size_t Length>
inline bool holds_pair(const std::uint8_t* first, std::uint8_t before, std::uint8_t last) {
  // Zero only where both bytes match.
  std::array<std::uint8_t, lane_count> least;
  least.fill(0xFF);
  AS_STRAIGHT_CODE
  for (std::size_t chunk_end = Length; chunk_end != 0; chunk_end -= lane_count) {
    const std::uint8_t* chunk = first + (chunk_end - lane_count);
    const std::uint8_t* preceding = chunk - 1;
    for (std::size_t lane = 0; lane < lane_count; ++lane) {
      least[lane] = std::min(least[lane], static_cast<std::uint8_t>((chunk[lane] ^ last) |
                                                                    (preceding[lane] ^ before)));
    }
  }
  std::uint8_t least_of_all = 0xFF;
  for (const std::uint8_t lane_least : least) {
    least_of_all = std::min(least_of_all, lane_least);
  }
  return least_of_all == 0;
}

// Lowers `end` past the blocks, then the lanes' widths, above `lowest` that hold no pair: one
// call for the whole walk rather than one per block.
WITH_AVX2_CLONE std::size_t end_past_bytes_without_pair(const std::uint8_t* bytes, std::size_t end,
                                                        std::size_t lowest, std::uint8_t before,
                                                        std::uint8_t last) {
  while (end - lowest >= block_length &&
         !holds_pair<block_length>(bytes + (end - block_length), before, last)) {
    end -= block_length;
  }
  while (end - lowest >= lane_count &&
         !holds_pair<lane_count>(bytes + (end - lane_count), before, last)) {
    end -= lane_count;
  }
  return end;
}

// Where the last occurrence of the marker begins. Walks backwards over the candidate positions
// of its final byte, skipping whole blocks, then lanes' widths, that hold no pair of its last
// two bytes.
template <std::size_t Length>
std::optional<std::size_t> find_last(std::span<const std::uint8_t> bytes,
                                     const std::array<std::uint8_t, Length>& marker) {
  const std::size_t lowest = Length - 1;
  std::size_t end = bytes.size();
  while (end > lowest) {
    end = end_past_bytes_without_pair(bytes.data(), end, lowest, marker[Length - 2],
                                      marker[Length - 1]);
    const std::size_t chunk_start = end - lowest >= lane_count ? end - lane_count : lowest;
    for (std::size_t final_byte = end; final_byte-- > chunk_start;) {
      const std::size_t start = final_byte - lowest;
      if (std::equal(marker.begin(), marker.end(), bytes.begin() + start)) {
        return start;
      }
    }
    end = chunk_start;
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
