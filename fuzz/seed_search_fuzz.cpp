// Compares the seed search with a naive reading of its rule on arbitrary bytes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "seeds/seed_search.hpp"

namespace {

using dunmarrow::Seed;
using dunmarrow::SeedBytes;

constexpr std::array<std::uint8_t, 5> game_seed_marker{0x93, 0xE5, 0x23, 0x06, 0x03};
constexpr std::array<std::uint8_t, 4> map_seed_marker{0x48, 0xCF, 0xE5, 0x9C};

// The largest k with the marker at k and k + marker length <= end, by trying every k.
template <std::size_t Length>
std::optional<std::size_t> last_marker(std::span<const std::uint8_t> bytes, std::size_t end,
                                       const std::array<std::uint8_t, Length>& marker) {
  // Tries every k upward and keeps overwriting, so the result is the largest match.
  std::optional<std::size_t> last;
  for (std::size_t k = 0; k + Length <= end; ++k) {
    if (std::equal(marker.begin(), marker.end(), bytes.begin() + k)) {
      last = k;
    }
  }
  return last;
}

// Needs k >= 4; reference_search checks this before each call.
SeedBytes four_before(std::span<const std::uint8_t> bytes, std::size_t k) {
  return {bytes[k - 4], bytes[k - 3], bytes[k - 2], bytes[k - 1]};
}

// The rule in its plainest form. The last game marker in the whole buffer with four bytes before
// it gives the game seed. Then the last map marker that ends at or before the start of those four
// bytes, and has four bytes of its own before it, gives the map seed.
bool reference_search(std::span<const std::uint8_t> bytes, Seed& game_seed, Seed& map_seed) {
  const auto k = last_marker(bytes, bytes.size(), game_seed_marker);
  // A marker at 2 leaves only two bytes in front of it, so there is no seed.
  if (!k || *k < 4) {
    return false;
  }
  game_seed = four_before(bytes, *k);
  // The end is k - 4, so the map marker cannot reach into the game seed's bytes.
  const auto j = last_marker(bytes, *k - 4, map_seed_marker);
  if (!j || *j < 4) {
    return false;
  }
  map_seed = four_before(bytes, *j);
  return true;
}

}  // namespace

// libFuzzer entry: any disagreement aborts so that the fuzzer records the input; otherwise it
// returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  Seed game_seed;
  Seed map_seed;
  const bool found = dunmarrow::seed_search(bytes, game_seed, map_seed);
  Seed expected_game_seed;
  Seed expected_map_seed;
  const bool expected = reference_search(bytes, expected_game_seed, expected_map_seed);
  // The seeds are compared even when nothing is found. A search that finds the game seed but no
  // map seed must still write the same game seed as the reference.
  if (found != expected || game_seed != expected_game_seed || map_seed != expected_map_seed) {
    std::abort();
  }
  return 0;
}
