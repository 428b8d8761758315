#include "app/win32/wide_text.hpp"

#include "seeds/unicode_text.hpp"

namespace dunmarrow::win32 {

// wchar_t is a UTF-16 code unit on Windows, so the units are copied as they are.
std::wstring wide_from_text(std::string_view text) {
  const std::u16string utf16 = utf16_from_wtf8(text);
  return {utf16.begin(), utf16.end()};
}

std::string text_from_wide(std::wstring_view text) {
  return wtf8_from_utf16(std::u16string(text.begin(), text.end()));
}

std::wstring with_crlf(std::wstring_view text) {
  std::wstring converted;
  converted.reserve(text.size());
  for (const wchar_t unit : text) {
    if (unit == L'\n') converted += L'\r';
    converted += unit;
  }
  return converted;
}

}  // namespace dunmarrow::win32
