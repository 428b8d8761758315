#pragma once

#include <string_view>

namespace dunmarrow {

// The maker's donation page, fixed when the program is built; never shown in the window.
inline constexpr std::string_view donation_address = DUNMARROW_DONATION_URL;

}  // namespace dunmarrow
