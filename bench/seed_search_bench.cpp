// Seed search speed beside glibc's memrchr walking the same bytes, both in bytes per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "seeds/seed_search.hpp"

namespace {

constexpr std::uint8_t absent_byte = 0x00;
constexpr std::initializer_list<std::uint8_t> game_seed_marker{0x93, 0xE5, 0x23, 0x06, 0x03};
constexpr std::initializer_list<std::uint8_t> map_seed_marker{0x48, 0xCF, 0xE5, 0x9C};
constexpr std::initializer_list<std::uint8_t> seed{0x11, 0x22, 0x33, 0x44};

// Bytes to search, how many of them, counted from the end, the search reads before it stops
// (memrchr walks those same bytes), and whether it takes both seeds.
struct Sample {
  std::vector<std::uint8_t> bytes;
  std::size_t walked;
  bool both_found;
};

void break_every(std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> marker) {
  auto at = bytes.begin();
  while ((at = std::search(at, bytes.end(), marker.begin(), marker.end())) != bytes.end()) {
    *at = 0x01;  // in neither marker
  }
}

// Pseudo-random bytes without absent_byte and without either marker.
std::vector<std::uint8_t> unmarked_bytes(std::size_t size) {
  std::vector<std::uint8_t> made(size);
  std::mt19937_64 generator(20240601);
  std::uniform_int_distribution<int> byte(absent_byte + 1, 0xFF);
  std::generate(made.begin(), made.end(),
                [&] { return static_cast<std::uint8_t>(byte(generator)); });
  break_every(made, game_seed_marker);
  break_every(made, map_seed_marker);
  return made;
}

// A seed and its marker written over the bytes from `at`; where that is.
std::size_t put_seed(std::vector<std::uint8_t>& bytes, std::size_t at,
                     std::initializer_list<std::uint8_t> marker) {
  std::copy(seed.begin(), seed.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  std::copy(marker.begin(), marker.end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(at + seed.size()));
  return at;
}

// A save without seeds: the search walks all of it, from memory rather than cache.
const Sample& unmarked_64_mib() {
  static const Sample sample{unmarked_bytes(64 << 20), 64 << 20, false};
  return sample;
}

constexpr std::size_t save_size = 2 << 20;

// A save of usual size with both seeds a few KiB from its end: the cost of starting a search.
const Sample& seeds_near_end() {
  static const Sample sample = [] {
    Sample made{unmarked_bytes(save_size), 0, true};
    put_seed(made.bytes, save_size - 1024, game_seed_marker);
    made.walked = save_size - put_seed(made.bytes, save_size - 4096, map_seed_marker);
    return made;
  }();
  return sample;
}

// A save of usual size whose game seed is its first bytes: the game-seed search walks all of
// it from cache, and the map-seed search has nothing left in front of the game seed.
const Sample& game_seed_at_start() {
  static const Sample sample = [] {
    Sample made{unmarked_bytes(save_size), save_size, false};
    put_seed(made.bytes, 0, game_seed_marker);
    return made;
  }();
  return sample;
}

void seed_search(benchmark::State& state, const Sample& (*sample)()) {
  const Sample& walk = sample();
  for (auto _ : state) {
    dunmarrow::Seed game_seed;
    dunmarrow::Seed map_seed;
    if (dunmarrow::seed_search(walk.bytes, game_seed, map_seed) != walk.both_found) {
      state.SkipWithError("the search does not end where the sample says");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(walk.walked));
}

void memrchr_baseline(benchmark::State& state, const Sample& (*sample)()) {
  const Sample& walk = sample();
  const std::uint8_t* from = walk.bytes.data() + (walk.bytes.size() - walk.walked);
  for (auto _ : state) {
    benchmark::DoNotOptimize(::memrchr(from, absent_byte, walk.walked));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(walk.walked));
}

}  // namespace

// Registered here rather than by the BENCHMARK macros, whose registration newer compilers flag
// under -Wpedantic.
int main(int argc, char** argv) {
  const struct {
    const char* name;
    const Sample& (*sample)();
  } samples[] = {
      {"unmarked_64_mib", unmarked_64_mib},
      {"seeds_near_end", seeds_near_end},
      {"game_seed_at_start", game_seed_at_start},
  };
  for (const auto& s : samples) {
    benchmark::RegisterBenchmark((std::string("seed_search/") + s.name).c_str(), seed_search,
                                 s.sample);
    benchmark::RegisterBenchmark((std::string("memrchr_baseline/") + s.name).c_str(),
                                 memrchr_baseline, s.sample);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
