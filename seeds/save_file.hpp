#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dunmarrow {

// True when the system has an entry of any kind at the native path, a dangling link included;
// every failure of the query gives false.
bool entry_exists(const std::string& native_path);

// All bytes of the file, none for an empty file; nothing on the read failure. The file is
// closed before this returns.
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& native_path);

}  // namespace dunmarrow
