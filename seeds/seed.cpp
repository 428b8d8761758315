/*
 * Turns a seed's four bytes into a signed integer and any seed into display text. text_form picks
 * its output by the alternative the variant holds, so a caller can show a seed before or after
 * converting it.
 */
#include "seeds/seed.hpp"

#include <type_traits>

namespace dunmarrow {

std::int32_t seed_to_integer(const SeedBytes& bytes) {
  // Byte 0 is least significant: bytes {01, 02, 03, 04} give pattern 0x04030201, that is 67305985.
  const std::uint32_t pattern = std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 |
                                std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[0]};
  // Since C++20 this conversion is two's complement.
  return static_cast<std::int32_t>(pattern);
}

namespace {

std::string hex_form(const SeedBytes& bytes) {
  constexpr char digits[] = "0123456789ABCDEF";
  std::string text = "#{";
  // Walking from the last byte to the first prints {AB, CD, EF, 0A} as #{0AEFCDAB}.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    text += digits[*byte >> 4];
    text += digits[*byte & 0x0F];
  }
  return text + "}";
}

}  // namespace

std::string text_form(const Seed& seed) {
  return std::visit(
      [](const auto& value) -> std::string {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::monostate>) {
          return "none";
        } else if constexpr (std::is_same_v<Value, SeedBytes>) {
          return hex_form(value);
        } else {
          return std::to_string(value);
        }
      },
      seed);
}

}  // namespace dunmarrow
