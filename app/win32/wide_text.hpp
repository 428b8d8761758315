#pragma once

#include <string>
#include <string_view>

namespace dunmarrow::win32 {

// The program's texts (WTF-8) to and from the UTF-16 that Win32 takes.
std::wstring wide_from_text(std::string_view text);
std::string text_from_wide(std::wstring_view text);

// Every "\n" preceded by "\r": the line break of edit controls and of DrawText.
std::wstring with_crlf(std::wstring_view text);

}  // namespace dunmarrow::win32
