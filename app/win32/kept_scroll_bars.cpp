/*
 * Holds a multi-line edit control to the scroll bars the program chose. The constructor subclasses
 * the control and hides both bars, and keep records a choice in bars_ and shows it. At each
 * WM_NCCALCSIZE the subclass rewrites the WS_HSCROLL and WS_VSCROLL style bits to match bars_
 * before the default handling sizes the client area.
 */
#include "app/win32/kept_scroll_bars.hpp"

#include <commctrl.h>

namespace dunmarrow::win32 {

namespace {

constexpr UINT_PTR subclass_id = 1;
constexpr LONG_PTR bar_styles = WS_HSCROLL | WS_VSCROLL;

}  // namespace

KeptScrollBars::KeptScrollBars(HWND edit) : edit_(edit) {
  // The object's address is the subclass data, so the object must stay in place while the subclass
  // is installed.
  SetWindowSubclass(edit_, procedure, subclass_id, reinterpret_cast<DWORD_PTR>(this));
  keep({});
}

KeptScrollBars::~KeptScrollBars() {
  if (edit_) RemoveWindowSubclass(edit_, procedure, subclass_id);
}

void KeptScrollBars::keep(ScrollBars bars) {
  bars_ = bars;
  ShowScrollBar(edit_, SB_VERT, bars.vertical);
  ShowScrollBar(edit_, SB_HORZ, bars.horizontal);
}

LRESULT CALLBACK KeptScrollBars::procedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                           UINT_PTR, DWORD_PTR self_data) {
  auto* self = reinterpret_cast<KeptScrollBars*>(self_data);
  switch (message) {
    case WM_NCCALCSIZE:
      // A bar takes its room here, whoever showed or hid it.
      self->put_back_style();
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(edit, procedure, subclass_id);
      self->edit_ = nullptr;
      break;
  }
  return DefSubclassProc(edit, message, wparam, lparam);
}

void KeptScrollBars::put_back_style() const {
  const LONG_PTR style = GetWindowLongPtrW(edit_, GWL_STYLE);
  const LONG_PTR kept = (bars_.horizontal ? WS_HSCROLL : 0) | (bars_.vertical ? WS_VSCROLL : 0);
  if ((style & bar_styles) != kept)
    SetWindowLongPtrW(edit_, GWL_STYLE, (style & ~bar_styles) | kept);
}

}  // namespace dunmarrow::win32
