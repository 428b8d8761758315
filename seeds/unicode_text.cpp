#include "seeds/unicode_text.hpp"

#include <cstddef>

namespace dunmarrow {

namespace {

constexpr char32_t replacement_character = 0xFFFD;

bool is_lead_surrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool is_trail_surrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

struct Decoded {
  char32_t code_point;
  std::size_t length;
};

// The code point at the front of a non-empty text; for bytes that are not WTF-8, U+FFFD in
// place of the longest start of a sequence (at least one byte).
Decoded decode_front(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    return {lead, 1};
  }
  std::size_t length = 0;
  char32_t code_point = 0;
  // The second byte's range rules out overlong forms and values past U+10FFFF; surrogates are
  // allowed, as WTF-8 carries them.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0F;
    low = lead == 0xE0 ? 0xA0 : 0x80;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return {replacement_character, 1};
  }
  for (std::size_t index = 1; index < length; ++index) {
    if (index == text.size()) {
      return {replacement_character, index};
    }
    const auto byte = static_cast<unsigned char>(text[index]);
    if (byte < low || byte > high) {
      return {replacement_character, index};
    }
    code_point = code_point << 6 | (byte & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {code_point, length};
}

void append_utf16(std::u16string& text, char32_t code_point) {
  if (code_point < 0x10000) {
    text += static_cast<char16_t>(code_point);
    return;
  }
  const char32_t offset = code_point - 0x10000;
  text += static_cast<char16_t>(0xD800 + (offset >> 10));
  text += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
}

void append_wtf8(std::string& text, char32_t code_point) {
  const auto byte = [&text](char32_t value) { text += static_cast<char>(value); };
  if (code_point < 0x80) {
    byte(code_point);
  } else if (code_point < 0x800) {
    byte(0xC0 | code_point >> 6);
    byte(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    byte(0xE0 | code_point >> 12);
    byte(0x80 | (code_point >> 6 & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  } else {
    byte(0xF0 | code_point >> 18);
    byte(0x80 | (code_point >> 12 & 0x3F));
    byte(0x80 | (code_point >> 6 & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  }
}

}  // namespace

std::u16string utf16_from_wtf8(std::string_view text) {
  std::u16string result;
  while (!text.empty()) {
    auto [code_point, length] = decode_front(text);
    // A pair must come as one 4-byte sequence; two 3-byte halves are not WTF-8.
    if (is_trail_surrogate(code_point) && !result.empty() && is_lead_surrogate(result.back())) {
      code_point = replacement_character;
    }
    append_utf16(result, code_point);
    text.remove_prefix(length);
  }
  return result;
}

std::string wtf8_from_utf16(std::u16string_view text) {
  std::string result;
  for (std::size_t index = 0; index < text.size(); ++index) {
    char32_t code_point = text[index];
    if (is_lead_surrogate(code_point) && index + 1 < text.size() &&
        is_trail_surrogate(text[index + 1])) {
      code_point = 0x10000 + ((code_point - 0xD800) << 10) + (text[index + 1] - 0xDC00);
      ++index;
    }
    append_wtf8(result, code_point);
  }
  return result;
}

}  // namespace dunmarrow
