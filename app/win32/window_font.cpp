/*
 * Picks the window font and measures text in it with DrawTextW and DT_CALCRECT on a memory DC. The
 * constructor prefers a font built from the theme's message-box font, which it owns and deletes.
 * When that is unavailable, it falls back to the stock default GUI font, which it never deletes.
 */
#include "app/win32/window_font.hpp"

#include <uxtheme.h>
#include <vssym32.h>

#include <string>

#include "app/win32/wide_text.hpp"

namespace dunmarrow::win32 {

namespace {

// Null when themes are off or the theme gives no font, which makes the constructor fall back.
HFONT theme_message_box_font() {
  if (!IsAppThemed() || !IsThemeActive()) return nullptr;
  LOGFONTW description{};
  if (FAILED(GetThemeSysFont(nullptr, TMT_MSGBOXFONT, &description))) return nullptr;
  return CreateFontIndirectW(&description);
}

}  // namespace

// font_ is declared before owned_, so owned_ is initialised after it and sees whether a theme font
// was created.
WindowFont::WindowFont() : font_(theme_message_box_font()), owned_(font_ != nullptr) {
  if (!owned_) font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

WindowFont::~WindowFont() {
  if (owned_) DeleteObject(font_);
}

int WindowFont::line_height(std::wstring_view text) const {
  const RECT rect = measure(text, DT_SINGLELINE);
  return rect.bottom - rect.top;
}

Size WindowFont::text_extent(std::wstring_view text) const {
  // Without DT_SINGLELINE, each CRLF starts a new line.
  const RECT rect = measure(with_crlf(text), 0);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

RECT WindowFont::measure(std::wstring_view text, UINT format) const {
  RECT rect{};
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font_);
  // DT_NOPREFIX measures "&" as an ordinary character instead of a mnemonic marker.
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect,
            format | DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, previous);
  DeleteDC(dc);
  return rect;
}

}  // namespace dunmarrow::win32
