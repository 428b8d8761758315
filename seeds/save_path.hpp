#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dunmarrow {

// Paths are held in the internal form, "/" the only separator. Texts are UTF-8 (on Windows
// WTF-8, so that any UTF-16 name survives the round trip).

// The longest path the file-open dialog gives, in UTF-16 code units; a longer choice is no file.
inline constexpr std::size_t longest_chosen_path = 16383;

// Whether the path is at most longest_chosen_path UTF-16 code units long.
bool within_longest_chosen_path(std::string_view internal_path);

// A Windows drive or network path in the internal form: C:\a\b -> /C/a/b, \\srv\share\f ->
// /srv/share/f.
std::string internal_path_from_windows(std::string_view windows_path);

// The internal form turned back into a Windows path.
std::string windows_native_path(std::string_view internal_path);

// Everything after the last "/".
std::string file_name(std::string_view internal_path);

// The path as this platform writes it: the Windows form on Windows, unchanged elsewhere.
std::string native_path(std::string_view internal_path);

}  // namespace dunmarrow
