#pragma once

#include <optional>
#include <string>

namespace dunmarrow {

// Asks for a save file in Qt's own file dialog, modal to the active window. Gives the absolute
// path as typed or picked, whether or not anything exists there, or nothing when cancelled.
std::optional<std::string> choose_save_file_path();

}  // namespace dunmarrow
