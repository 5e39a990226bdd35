#include "win32/dialog_template.h"

namespace quillon::win32 {
namespace {

// The place of the item count in DLGTEMPLATE, in WORDs: style (2), extended
// style (2), then the count.
constexpr size_t kCountOffset = 4;

}  // namespace

void DialogTemplate::Word(WORD value) { bytes_.push_back(value); }

void DialogTemplate::Text(const std::wstring& text) {
  for (wchar_t c : text) Word(static_cast<WORD>(c));
  Word(0);
}

// Each item starts on a DWORD boundary.
void DialogTemplate::Align() {
  if (bytes_.size() % 2) Word(0);
}

DialogTemplate::DialogTemplate(const std::wstring& caption, short width, short height) {
  const DWORD style = DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  Word(LOWORD(style));
  Word(HIWORD(style));
  Word(0);  // extended style
  Word(0);
  countAt_ = kCountOffset;
  Word(0);  // item count, raised by Add
  Word(0);  // x, y
  Word(0);
  Word(static_cast<WORD>(width));
  Word(static_cast<WORD>(height));
  Word(0);  // no menu
  Word(0);  // the standard dialog class
  Text(caption);
  Word(9);  // the font's size in points, then its name
  Text(L"Segoe UI");
}

void DialogTemplate::Add(WORD classAtom, const std::wstring& text, WORD id, DWORD style, short x,
                         short y, short width, short height) {
  Align();
  style |= WS_CHILD | WS_VISIBLE;
  Word(LOWORD(style));
  Word(HIWORD(style));
  Word(0);  // extended style
  Word(0);
  Word(static_cast<WORD>(x));
  Word(static_cast<WORD>(y));
  Word(static_cast<WORD>(width));
  Word(static_cast<WORD>(height));
  Word(id);
  Word(0xFFFF);
  Word(classAtom);
  Text(text);
  Word(0);  // no creation data
  ++bytes_[countAt_];
}

}  // namespace quillon::win32
