#pragma once

#include <windows.h>

#include "app/toolkit.hpp"

namespace dunmarrow::win32 {

// The scroll bars of a multi-line edit control as the program decided them. The control shows
// its bars by its own count whenever its text or size changes, even right after the program has
// set them; a subclass puts back the decided bars at each change of the control's frame, before
// the bars take any room.
class KeptScrollBars {
 public:
  // Both bars hidden from the start.
  explicit KeptScrollBars(HWND edit);
  ~KeptScrollBars();
  KeptScrollBars(const KeptScrollBars&) = delete;
  KeptScrollBars& operator=(const KeptScrollBars&) = delete;

  // Shows exactly these bars, now and until the next call.
  void keep(ScrollBars bars);

 private:
  static LRESULT CALLBACK procedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self);
  void put_back_style() const;

  HWND edit_;
  ScrollBars bars_;
};

}  // namespace dunmarrow::win32
