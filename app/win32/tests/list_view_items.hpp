#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace dunmarrow::driver {

// The texts of a list view's items, in the view's order, also when another process owns it.
std::vector<std::wstring> item_texts(HWND list_view);

}  // namespace dunmarrow::driver
