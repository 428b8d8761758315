/*
 * Checks that with_crlf puts "\r" before every "\n" across a table of texts, and that converting
 * text to UTF-8 and back returns every UTF-16 unit unchanged.
 */
#include "app/win32/wide_text.hpp"

#include <gtest/gtest.h>

namespace dunmarrow::win32 {
namespace {

struct CrlfCase {
  std::wstring_view text;
  std::wstring_view expected;
};

class WithCrlf : public ::testing::TestWithParam<CrlfCase> {};

TEST_P(WithCrlf, PutsCarriageReturnBeforeEveryLineFeed) {
  EXPECT_EQ(with_crlf(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, WithCrlf,
                         ::testing::Values(CrlfCase{L"", L""}, CrlfCase{L"one line", L"one line"},
                                           CrlfCase{L"a\nb\nc", L"a\r\nb\r\nc"},
                                           CrlfCase{L"\n\n", L"\r\n\r\n"},
                                           CrlfCase{L"tab\there\n", L"tab\there\r\n"}));

TEST(WideText, KeepsEveryUtf16UnitOnTheRoundTrip) {
  // Letters outside ASCII, one outside the BMP, and a lone surrogate as pasted text can hold.
  const std::wstring text = L"Big Map \u00DF\u00E9 \U0001F600 \xD800 end";
  EXPECT_EQ(wide_from_text(text_from_wide(text)), text);
  // ß, U+00DF, takes the two UTF-8 bytes C3 9F.
  EXPECT_EQ(text_from_wide(L"\u00DF"), "\xC3\x9F");
}

}  // namespace
}  // namespace dunmarrow::win32
