/*
 * Draws two horizontal bars in a child window of its own class. Each window owns a Bars record,
 * held in its user data from WM_NCCREATE to WM_NCDESTROY, and painting reads that record, not the
 * model. SetProgressBars copies the model's values into it; RedrawProgressPanel does the same and
 * then paints without waiting for the message loop, unless the last such frame is too recent.
 */
#include "win32/progress_panel.h"

#include <algorithm>

namespace quillon::win32 {
namespace {

constexpr const wchar_t* kClass = L"QuillonProgressPanel";
constexpr DWORD kFrameMilliseconds = 16;
constexpr int kBarThickness = 3;

struct Bars {
  int upper = 0, lower = 0, width = 1;
  DWORD paintedAt = 0;
  bool painted = false;
};

Bars* BarsOf(HWND panel) {
  return reinterpret_cast<Bars*>(GetWindowLongPtrW(panel, GWLP_USERDATA));
}

// Scales an end point from the model's width to pixels, rounding down: 150 of 600 on 298 pixels
// gives 74. The product is taken in 64 bits so that it can't overflow, and SetProgressBars keeps
// bars.width at 1 or more for the division.
int ToPixels(const Bars& bars, int end, int width) {
  return static_cast<int>(static_cast<long long>(std::clamp(end, 0, bars.width)) * width /
                          bars.width);
}

void FillBar(HDC dc, int top, int width, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  // Starts one pixel in, clear of the frame, and centres the thickness on `top`: for 10 it fills
  // rows 9 to 11.
  const RECT bar{1, top - kBarThickness / 2, 1 + width, top - kBarThickness / 2 + kBarThickness};
  FillRect(dc, &bar, brush);
  DeleteObject(brush);
}

void Paint(HWND panel) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(panel, &ps);
  RECT r;
  GetClientRect(panel, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
  if (const Bars* bars = BarsOf(panel)) {
    const int inner = r.right - 2, third = r.bottom / 3;
    FillBar(dc, third, ToPixels(*bars, bars->upper, inner), RGB(0, 0, 255));
    FillBar(dc, 2 * third, ToPixels(*bars, bars->lower, inner), RGB(255, 0, 0));
  }
  EndPaint(panel, &ps);
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Bars));
      break;
    case WM_NCDESTROY:
      delete BarsOf(panel);
      // Cleared so that a later BarsOf gives null, which its callers check, and not a freed
      // record.
      SetWindowLongPtrW(panel, GWLP_USERDATA, 0);
      break;
    // Paint fills the whole client area itself; erasing first would make the bars flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(panel); return 0;
  }
  return DefWindowProcW(panel, message, wParam, lParam);
}

}  // namespace

HWND CreateProgressPanel(HWND parent, int id) {
  static const ATOM registered = [] {
    WNDCLASSW c{};
    c.lpfnWndProc = PanelProc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.lpszClassName = kClass;
    return RegisterClassW(&c);
  }();
  static_cast<void>(registered);
  return CreateWindowExW(0, kClass, L"", WS_CHILD, 0, 0, 1, 1, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

void SetProgressBars(HWND panel, const ProgressPanel& model) {
  Bars* bars = BarsOf(panel);
  if (!bars) return;
  bars->upper = model.UpperBarEnd;
  bars->lower = model.LowerBarEnd;
  bars->width = std::max(model.Width, 1);
}

void RedrawProgressPanel(HWND panel, const ProgressPanel& model) {
  SetProgressBars(panel, model);
  Bars* bars = BarsOf(panel);
  if (!bars || !IsWindowVisible(panel)) return;
  const DWORD now = GetTickCount();
  // The unsigned difference stays right when the tick count wraps to 0. A skipped frame loses
  // nothing: the new ends are already in the record and show at the next paint.
  if (bars->painted && now - bars->paintedAt < kFrameMilliseconds) return;
  RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  bars->paintedAt = now;
  bars->painted = true;
}

}  // namespace quillon::win32
