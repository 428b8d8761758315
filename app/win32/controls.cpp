#include "app/win32/controls.hpp"

#include <string>

namespace dunmarrow::win32 {

namespace {

struct KindStyle {
  const wchar_t* class_name;
  DWORD style;
  DWORD ex_style;
};

// No control has a tab stop and no button is the default one: the window has no focus order.
KindStyle style_of(ControlKind kind) {
  switch (kind) {
    case ControlKind::label:
      return {L"STATIC", SS_LEFT, 0};
    case ControlKind::field:
      return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::area:
      // ES_AUTOHSCROLL keeps a multi-line edit from wrapping its lines. Created with both bars,
      // so that it keeps scroll information for both; which of them show is the program's.
      return {L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL,
              WS_EX_CLIENTEDGE};
    case ControlKind::button:
      return {L"BUTTON", BS_PUSHBUTTON, 0};
  }
  return {};
}

}  // namespace

HWND create_control(const ControlArgs& args) {
  const KindStyle kind = style_of(args.kind);
  const std::wstring text(args.text);
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(args.parent, GWLP_HINSTANCE));
  const HWND control = CreateWindowExW(
      kind.ex_style, kind.class_name, text.c_str(), WS_CHILD | WS_VISIBLE | kind.style, args.rect.x,
      args.rect.y, args.rect.width, args.rect.height, args.parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), instance, nullptr);
  if (!control) return nullptr;
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(args.font), FALSE);
  return control;
}

}  // namespace dunmarrow::win32
