#pragma once

#include <string>
#include <string_view>

namespace dunmarrow {

// UTF-16 <-> WTF-8: UTF-8 that also carries unpaired surrogates, so that every UTF-16 text
// round-trips. Bytes that are not WTF-8 become U+FFFD on the way to UTF-16.
std::u16string utf16_from_wtf8(std::string_view text);
std::string wtf8_from_utf16(std::u16string_view text);

}  // namespace dunmarrow
