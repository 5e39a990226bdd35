#include "win32/modal_window.h"

#include <cmath>
#include <exception>

#include "win32/wide_text.h"

namespace quillon::win32 {

int PixelScale::ToPixels(int twips) const {
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi_ / kTwipsPerInch));
}

int PixelScale::ToTwips(int pixels) const {
  return static_cast<int>(std::lround(static_cast<double>(pixels) * kTwipsPerInch / dpi_));
}

UINT DpiOf(HWND window) {
  // GetDpiForWindow is there from Windows 10 1607 on: asked for by name.
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (window && dpiForWindow) {
    if (const UINT dpi = dpiForWindow(window)) return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

ControlFont::ControlFont(const PixelScale& scale, int points, bool bold)
    : font_(CreateFontW(-MulDiv(points, static_cast<int>(scale.Dpi()), 72), 0, 0, 0,
                        bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, L"MS Shell Dlg 2")) {}

ControlFont::~ControlFont() {
  if (font_) DeleteObject(font_);
}

HWND AddControl(HWND parent, const wchar_t* windowClass, std::string_view text, DWORD style,
                int id, RECT twips, const PixelScale& scale, HFONT font, DWORD extendedStyle) {
  HWND control = CreateWindowExW(
      extendedStyle, windowClass, Widen(text).c_str(), WS_CHILD | WS_VISIBLE | style,
      scale.ToPixels(twips.left), scale.ToPixels(twips.top), scale.ToPixels(twips.right),
      scale.ToPixels(twips.bottom), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      GetModuleHandleW(nullptr), nullptr);
  if (control && font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

namespace {

// An in-memory dialog template: no menu, the dialog class, no title, no items.
struct alignas(4) EmptyTemplate {
  DLGTEMPLATE header;
  WORD menu = 0;
  WORD windowClass = 0;
  WORD title = 0;
};

}  // namespace

HWND CreateEmptyDialog(HWND owner, DWORD style, DLGPROC procedure, LPARAM param) {
  EmptyTemplate empty{};
  empty.header.style = style & ~WS_VISIBLE;
  return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &empty.header, owner, procedure,
                                    param);
}

WindowPlace OuterPlace(HWND window, const PixelScale& scale, const WindowPlace& known) {
  RECT outer{};
  GetWindowRect(window, &outer);
  auto value = [&scale](int pixels, int knownTwips) {
    return scale.ToPixels(knownTwips) == pixels ? knownTwips : scale.ToTwips(pixels);
  };
  return {value(outer.left, known.Left), value(outer.top, known.Top),
          value(outer.right - outer.left, known.Width), value(outer.bottom - outer.top, known.Height)};
}

void PlaceOuter(HWND window, const WindowPlace& place, const PixelScale& scale) {
  SetWindowPos(window, nullptr, scale.ToPixels(place.Left), scale.ToPixels(place.Top),
               scale.ToPixels(place.Width), scale.ToPixels(place.Height),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT PlaceInParent(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

std::string WindowText(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Narrow(text);
}

void RunModal(HWND window, HWND owner, const std::function<bool()>& closed) {
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  MSG message;
  while (IsWindow(window) && !closed()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (got == -1) break;
    if (!IsDialogMessageW(window, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The owner is enabled before the window goes, so that it is activated.
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  if (IsWindow(window)) DestroyWindow(window);
  if (owner) SetActiveWindow(owner);
}

void RunHandler(Form1& form, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    try {
      form.Services.ShowMessage(std::string("Run-time error: ") + e.what(), {},
                                MessageIcon::Exclamation);
    } catch (...) {
    }
  }
}

}  // namespace quillon::win32
