#include "seeds/save_path.hpp"

#include <cassert>

#include "seeds/unicode_text.hpp"

namespace dunmarrow {

namespace {

std::string with_separator(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& character : result) {
    if (character == from) {
      character = to;
    }
  }
  return result;
}

}  // namespace

bool within_longest_chosen_path(std::string_view internal_path) {
  // No text has more UTF-16 code units than UTF-8 bytes, so most paths need no count.
  if (internal_path.size() <= longest_chosen_path) return true;
  return utf16_from_wtf8(internal_path).size() <= longest_chosen_path;
}

std::string internal_path_from_windows(std::string_view windows_path) {
  if (windows_path.starts_with("\\\\")) {
    // \\srv\share\f keeps one back slash, which becomes the leading "/".
    return with_separator(windows_path.substr(1), '\\', '/');
  }
  if (windows_path.size() >= 2 && windows_path[1] == ':') {
    // C:\a\b keeps its drive letter, without the colon, as the first component.
    return std::string{'/', windows_path[0]} + with_separator(windows_path.substr(2), '\\', '/');
  }
  return with_separator(windows_path, '\\', '/');
}

std::string windows_native_path(std::string_view internal_path) {
  assert(internal_path.starts_with('/'));
  const std::string_view rest = internal_path.substr(1);
  const std::string_view first = rest.substr(0, rest.find('/'));
  const std::string tail = with_separator(rest.substr(first.size()), '/', '\\');
  if (first.size() == 1) {
    return std::string(first) + ":" + tail;
  }
  return "\\\\" + std::string(first) + tail;
}

std::string file_name(std::string_view internal_path) {
  // npos + 1 is 0: a path without "/" is all name.
  return std::string(internal_path.substr(internal_path.rfind('/') + 1));
}

std::string native_path(std::string_view internal_path) {
#ifdef _WIN32
  return windows_native_path(internal_path);
#else
  return std::string(internal_path);
#endif
}

}  // namespace dunmarrow
