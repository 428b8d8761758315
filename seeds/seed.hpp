#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace dunmarrow {

// The 4 bytes in front of a seed's marker, in file order.
using SeedBytes = std::array<std::uint8_t, 4>;

// A seed holds nothing, its 4 bytes, or its signed 32-bit integer.
using Seed = std::variant<std::monostate, SeedBytes, std::int32_t>;

// Little-endian, two's complement.
std::int32_t seed_to_integer(const SeedBytes& bytes);

// "none", "#{XXXXXXXX}" or the decimal integer.
std::string text_form(const Seed& seed);

}  // namespace dunmarrow
