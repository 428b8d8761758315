/*
 * Tests the conversions between UTF-16 and WTF-8. Well-formed text and lone surrogates must
 * survive both directions, and bytes that are not WTF-8 must become U+FFFD.
 */
#include "seeds/unicode_text.hpp"

#include <gtest/gtest.h>

namespace dunmarrow {
namespace {

TEST(UnicodeTextTest, RoundTrips) {
  const struct {
    const char* name;
    std::u16string utf16;
    std::string wtf8;
  } cases[] = {
      {"ascii", u"Big Map.Civ6Save", "Big Map.Civ6Save"},
      {"two-byte and three-byte", u"\u00df\u00e9\u20ac", "\xc3\x9f\xc3\xa9\xe2\x82\xac"},
      {"outside the BMP", u"a\U0001D11Eb",
       "a\xf0\x9d\x84\x9e"
       "b"},
      {"lone lead surrogate", std::u16string{u'a', 0xD834, u'b'},
       "a\xed\xa0\xb4"
       "b"},
      {"lone trail surrogate at the end", std::u16string{u'a', 0xDD1E}, "a\xed\xb4\x9e"},
      {"trail before lead", std::u16string{0xDD1E, 0xD834}, "\xed\xb4\x9e\xed\xa0\xb4"},
  };
  // Lone surrogates of either kind encode as three-byte sequences and decode back to the same
  // unit, where strict UTF-8 would refuse them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wtf8_from_utf16(c.utf16), c.wtf8);
    EXPECT_EQ(utf16_from_wtf8(c.wtf8), c.utf16);
  }
}

TEST(UnicodeTextTest, BytesThatAreNotWtf8BecomeReplacementCharacters) {
  const struct {
    const char* name;
    std::string bytes;
    std::u16string utf16;
  } cases[] = {
      {"stray byte",
       "a\xff"
       "b",
       u"a\uFFFDb"},
      {"lone continuation byte", "\x80", u"\uFFFD"},
      {"sequence cut off by the end", "a\xe2\x82", u"a\uFFFD"},
      {"sequence cut off by a new one", "\xe2\x82\xc3\xa9", u"\uFFFD\u00e9"},
      {"overlong slash", "\xc0\xaf", u"\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"a pair written as two halves", "\xed\xa0\xb4\xed\xb4\x9e", std::u16string{0xD834, 0xFFFD}},
  };
  // An invalid lead, or a second byte out of range, gives one U+FFFD for the bytes read so far;
  // each rejected byte is then read alone, so "past U+10FFFF" yields four. A pair written as two
  // 3-byte halves keeps the lead and replaces the trail.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf16_from_wtf8(c.bytes), c.utf16);
  }
}

}  // namespace
}  // namespace dunmarrow
