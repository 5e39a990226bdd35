/*
 * Makes a frame out of two windows, a plain parent of its own class and a group box inside it that
 * paints border and caption, and ties it to its model. The frame's procedure passes its controls'
 * messages to the window beyond, keeps the group box at the frame's size and turns its own mouse
 * clicks into WM_COMMAND codes. FrameBinding::Command answers those codes by raising the model's
 * events, while Refresh carries caption, place and visibility from the model to the window. The
 * group box handle travels as a window property, so the procedure needs no object.
 */
#include "win32/frame_window.h"

#include "win32/control_factory.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

constexpr const wchar_t* kClass = L"QuillonFrame";

constexpr const wchar_t* kGroupBox = L"QuillonGroupBox";

// Null while the frame is still being created, as the property is set only once both windows
// exist; the procedure tests for that.
HWND GroupBox(HWND frame) { return static_cast<HWND>(GetPropW(frame, kGroupBox)); }

void Tell(HWND frame, int code) {
  SendMessageW(GetParent(frame), WM_COMMAND,
               MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(frame)), static_cast<WORD>(code)),
               reinterpret_cast<LPARAM>(frame));
}

LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Its controls talk to the window beyond it.
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    // The parent's answer is handed back as well, since the colour messages return the brush to
    // paint with.
    case WM_CTLCOLOREDIT: return SendMessageW(GetParent(frame), message, wParam, lParam);
    case WM_SIZE:
      if (HWND box = GroupBox(frame)) MoveWindow(box, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETTEXT:
      if (HWND box = GroupBox(frame)) SetWindowTextW(box, reinterpret_cast<const wchar_t*>(lParam));
      // DefWindowProcW stores the text in the frame too, so reading the frame's own text gives the
      // caption.
      break;
    case WM_NCDESTROY: RemovePropW(frame, kGroupBox); break;
    case WM_LBUTTONUP: Tell(frame, kFrameClicked); return 0;
    case WM_LBUTTONDBLCLK: Tell(frame, kFrameDoubleClicked); return 0;
  }
  return DefWindowProcW(frame, message, wParam, lParam);
}

}  // namespace

HWND CreateFrameWindow(HWND parent, const Place& at, int id, const TwipsScale& scale, HFONT font) {
  static const ATOM registered = [] {
    WNDCLASSW c{};
    // Without this style Windows sends no WM_LBUTTONDBLCLK.
    c.style = CS_DBLCLKS;
    c.lpfnWndProc = FrameProc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    c.lpszClassName = kClass;
    return RegisterClassW(&c);
  }();
  static_cast<void>(registered);
  HWND frame = CreateControl(parent, {kClass, "", WS_CLIPSIBLINGS, at, id, WS_EX_CONTROLPARENT},
                             scale, font);
  // The group box draws the frame; it lets the mouse through to the frame.
  const Place whole{0, 0, at.Width, at.Height};
  HWND box = CreateControl(frame, {L"BUTTON", "", BS_GROUPBOX, whole, 0}, scale, font);
  SetPropW(frame, kGroupBox, box);
  return frame;
}

FrameBinding::FrameBinding(Dispatcher& dispatcher, HWND control, Frame& model,
                           const TwipsScale& scale)
    : Binding(dispatcher, control), model_(model), scale_(scale) {
  // Under the controls made in it since (each control made later lies
  // lower), so that it draws behind them.
  SetWindowPos(GroupBox(control), HWND_BOTTOM, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void FrameBinding::Refresh() {
  ShowControlText(control_, model_.Caption);
  RECT now{};
  GetWindowRect(control_, &now);
  // Only the first point is mapped: left and top become parent coordinates, right and bottom stay
  // in screen coordinates and are not used.
  MapWindowPoints(HWND_DESKTOP, GetParent(control_), reinterpret_cast<POINT*>(&now), 1);
  const int left = scale_.ToPixels(model_.Left), top = scale_.ToPixels(model_.Top);
  if (now.left != left || now.top != top)
    SetWindowPos(control_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Shown over the controls it covers, as its model's place may be among them.
  if (model_.Visible && !raised_)
    SetWindowPos(control_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Raised once per showing: a second Refresh while visible leaves the order alone, and hiding
  // clears the flag for the next time.
  raised_ = model_.Visible;
  if (Shown(control_) != model_.Visible) ShowWindow(control_, model_.Visible ? SW_SHOWNA : SW_HIDE);
}

void FrameBinding::Command(int code) {
  if (code == kFrameClicked && model_.Click) Dispatch([this] { Raise(model_.Click); });
  if (code == kFrameDoubleClicked && model_.DblClick) Dispatch([this] { Raise(model_.DblClick); });
}

}  // namespace quillon::win32
