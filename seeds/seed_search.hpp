#pragma once

#include <cstdint>
#include <span>

#include "seeds/seed.hpp"

namespace dunmarrow {

// Takes the game seed from in front of the last game-seed marker, then the map seed from in
// front of the last map-seed marker before the game seed's bytes. A seed not taken keeps its
// value. True when both were taken.
bool seed_search(std::span<const std::uint8_t> contents, Seed& game_seed, Seed& map_seed);

}  // namespace dunmarrow
