#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarrow::driver {

// Asks again every few milliseconds until the condition holds or some seconds have passed.
bool eventually(const std::function<bool()>& condition);

// The visible top-level window of the process with this title, once it shows; nullptr if it
// does not show within some seconds.
HWND wait_for_window(DWORD process_id, std::wstring_view title);

// The child windows in the order they were created.
std::vector<HWND> children_of(HWND parent);

std::wstring text_of(HWND window);
std::wstring class_of(HWND window);
LONG style_of(HWND window);
LONG ex_style_of(HWND window);

// Window rectangle relative to the parent's client area.
RECT rect_in_parent(HWND window);

// A click on a push button that returns once the button's command has run.
void click(HWND button);
// A click that returns at once, for a command that waits for the user, as a modal dialog does.
void post_click(HWND button);

// Typed into an edit control, key by key, as characters ("\r" for the Enter key).
void type(HWND edit, std::wstring_view keys);
// Typed at the end of the edit control's text, as after a click behind its last character.
void type_at_end(HWND edit, std::wstring_view keys);
// Put on the clipboard and pasted over the edit control's whole text.
void paste_over_all(HWND edit, std::wstring_view text);

}  // namespace dunmarrow::driver
