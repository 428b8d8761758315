/*
 * Tests seed_to_integer at both ends of the int32 range and on a plain value, and text_form on all
 * three alternatives.
 */
#include "seeds/seed.hpp"

#include <gtest/gtest.h>

namespace dunmarrow {
namespace {

TEST(SeedTest, IntegerIsLittleEndianTwosComplement) {
  const struct {
    SeedBytes bytes;
    std::int32_t integer;
    const char* text;
  } cases[] = {
      {{0x00, 0x00, 0x00, 0x80}, -2147483647 - 1, "-2147483648"},
      {{0xFF, 0xFF, 0xFF, 0xFF}, -1, "-1"},
      {{0xFF, 0xFF, 0xFF, 0x7F}, 2147483647, "2147483647"},
      {{0x00, 0x00, 0x00, 0x00}, 0, "0"},
      {{0x01, 0x02, 0x03, 0x04}, 0x04030201, "67305985"},
  };
  // -2147483647 - 1 writes INT32_MIN because the literal 2147483648 does not fit an int. Bytes 00
  // 00 00 80 reach it because the last byte holds the sign bit.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(seed_to_integer(c.bytes), c.integer);
    EXPECT_EQ(text_form(Seed{seed_to_integer(c.bytes)}), c.text);
  }
}

TEST(SeedTest, TextFormOfNothingAndOfBytes) {
  EXPECT_EQ(text_form(Seed{}), "none");
  // The byte in front of the marker comes first; digits are upper case with leading zeros.
  EXPECT_EQ(text_form(Seed{SeedBytes{0xAB, 0xCD, 0xEF, 0x0A}}), "#{0AEFCDAB}");
  EXPECT_EQ(text_form(Seed{SeedBytes{0x00, 0x00, 0x00, 0x00}}), "#{00000000}");
}

}  // namespace
}  // namespace dunmarrow
