// Seed search speed beside glibc's memrchr over the same bytes, both in bytes per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

#include "seeds/seed_search.hpp"

namespace {

constexpr std::uint8_t absent_byte = 0x00;

void break_every(std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> marker) {
  auto at = bytes.begin();
  while ((at = std::search(at, bytes.end(), marker.begin(), marker.end())) != bytes.end()) {
    *at = 0x01;  // in neither marker
  }
}

// 64 MiB of pseudo-random bytes without absent_byte and without either marker: the search walks
// all of it, as it does for a save without seeds.
const std::vector<std::uint8_t>& unmarked_bytes() {
  static const std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> made(64 << 20);
    std::mt19937_64 generator(20240601);
    std::uniform_int_distribution<int> byte(absent_byte + 1, 0xFF);
    std::generate(made.begin(), made.end(),
                  [&] { return static_cast<std::uint8_t>(byte(generator)); });
    break_every(made, {0x93, 0xE5, 0x23, 0x06, 0x03});
    break_every(made, {0x48, 0xCF, 0xE5, 0x9C});
    return made;
  }();
  return bytes;
}

void seed_search(benchmark::State& state) {
  const auto& bytes = unmarked_bytes();
  for (auto _ : state) {
    dunmarrow::Seed game_seed;
    dunmarrow::Seed map_seed;
    benchmark::DoNotOptimize(dunmarrow::seed_search(bytes, game_seed, map_seed));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void memrchr_baseline(benchmark::State& state) {
  const auto& bytes = unmarked_bytes();
  for (auto _ : state) {
    benchmark::DoNotOptimize(::memrchr(bytes.data(), absent_byte, bytes.size()));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

BENCHMARK(seed_search);
BENCHMARK(memrchr_baseline);

}  // namespace

BENCHMARK_MAIN();
