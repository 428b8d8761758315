#pragma once

#include <string_view>

namespace dunmarrow {

// Where the game keeps its save files; ends the start-up hint and the cancelled-dialog message.
inline constexpr std::string_view path_msg =
    "These are usually in \"Documents\" or \"My documents\" under\n"
    "\\My Games\\Sid Meier's Civilization VI\\Saves\\";

}  // namespace dunmarrow
