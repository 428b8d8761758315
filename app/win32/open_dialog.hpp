#pragma once

#include <optional>
#include <string>

namespace dunmarrow::win32 {

// The Explorer-style open dialog for one save file, owned by the foreground window. The chosen
// path in the internal form; nothing on cancel or any failure of the dialog.
std::optional<std::string> choose_save_file_path();

}  // namespace dunmarrow::win32
