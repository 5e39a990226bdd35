// The main window's own messages: its place and size, the monitor's DPI,
// closing, the keys of the dialog, the notifications of its controls and
// menus, and the progress panel during a run.
#include <windows.h>

#include <commctrl.h>

#include "saving/save_flow.h"
#include "shell/form_resize.h"
#include "shell/startup.h"
#include "toolkit/termination.h"
#include "win32/chosen_line_watch.h"
#include "win32/control_factory.h"
#include "win32/find_bar_panel.h"
#include "win32/frame_window.h"
#include "win32/main_window.h"
#include "win32/output_binding.h"
#include "win32/progress_panel.h"
#include "win32/win32_services.h"
#include "win32/window_place.h"

namespace quillon::win32 {

LRESULT CALLBACK MainWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (services_.HandleMessage(message, wParam, lParam)) return 0;
  switch (message) {
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    case WM_VSCROLL:
      if (const auto found = byControl_.find(reinterpret_cast<HWND>(lParam));
          found != byControl_.end())
        found->second->Scroll(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (const auto found = byControl_.find(header->hwndFrom); found != byControl_.end())
        return found->second->Notify(*header);
      return 0;
    }
    case WM_TIMER:
      if (wParam == kChosenLineTimer && chosenLine_) chosenLine_->Poll();
      return 0;
    case kOutputClickMessage: output_->Clicked(); return 0;
    case WM_LBUTTONDBLCLK: Dispatch([this] { Raise(form_.DblClick); }); return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      info->ptMinTrackSize = {scale_.ToPixels(kMinimumWindowWidth),
                              scale_.ToPixels(kMinimumWindowHeight)};
      return 0;
    }
    case WM_SIZE:
      form_.Minimised = wParam == SIZE_MINIMIZED;
      if (!form_.Minimised) OnGeometryChanged(true);
      return 0;
    case WM_MOVE: OnGeometryChanged(false); return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_ENDSESSION:
      if (wParam) Unload();
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (lParam) {
    if (const auto found = byControl_.find(reinterpret_cast<HWND>(lParam));
        found != byControl_.end())
      found->second->Command(code);
    return;
  }
  // A menu item or a shortcut (code 1), or a key of the dialog.
  if (OnDialogCommand(id)) return;
  for (const auto& binding : bindings_)
    if (auto* item = dynamic_cast<MenuBinding*>(binding.get()); item && item->Id() == id)
      return item->Command(code);
}

bool MainWindow::OnDialogCommand(int id) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (id) {
    case IDOK:
      // Enter: the find bar's, else the default button's, as on a dialog.
      if (!findBar_->Enter(shift) && form_.OkButton.Enabled)
        Dispatch([this] { form_.OkButton.Press(); });
      return true;
    case IDCANCEL: findBar_->Escape(); return true;
    case kFindAgainId:
    case kFindBackId: findBar_->FindAgain(id == kFindBackId); return true;
  }
  return false;
}

bool MainWindow::PreTranslate(MSG& message) {
  if (!window_ || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  // A mouse button released over a button that listens for it, before its click.
  const bool released = message.message == WM_LBUTTONUP || message.message == WM_RBUTTONUP ||
                        message.message == WM_MBUTTONUP;
  if (released)
    if (const auto found = byControl_.find(message.hwnd); found != byControl_.end())
      if (auto* button = dynamic_cast<ButtonBinding*>(found->second);
          button && button->Model().MouseUp) {
        const int which = message.message == WM_LBUTTONUP   ? kMouseLeft
                          : message.message == WM_RBUTTONUP ? kMouseRight
                                                            : kMouseMiddle;
        Dispatch([button, which] { button->Model().ReleaseMouse(which); });
      }
  if (message.message == WM_KEYDOWN && message.wParam == VK_F3) {
    findBar_->FindAgain(GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  if (menus_.Shortcuts && TranslateAcceleratorW(window_, menus_.Shortcuts, &message)) return true;
  return IsDialogMessageW(window_, &message) != FALSE;
}

void MainWindow::OnClose() {
  if (running_ > 0) {
    // A handler waits in a modal box: the window closes once it has returned.
    closePending_ = true;
    return;
  }
  // Closed by its frame: unsaved hand edits are asked about, as Exit asks
  // (not when the session ends the program: no one may be there to answer).
  if (!unloaded_ && !form_.UnloadRequested && !TerminationNoted()) {
    closePending_ = false;
    bool closes = true;
    Dispatch([this, &closes] { closes = Form_QueryUnload(form_); });
    if (!closes) return;
  }
  Unload();
  ShowWindow(window_, SW_HIDE);
  PostQuitMessage(0);
}

void MainWindow::Unload() {
  // Runs once, however the window closes; it is never cancelled.
  if (unloaded_) return;
  unloaded_ = true;
  try {
    Form_Unload(form_);
  } catch (const std::exception& e) {
    ReportError(e.what());
  } catch (...) {
  }
}

void MainWindow::ApplyPlace() {
  applyingPlace_ = true;
  form_.Window = WithinScreen(form_.Window, scale_);
  const RECT r = scale_.ToPixels(
      Place{form_.Window.Left, form_.Window.Top, form_.Window.Width, form_.Window.Height});
  SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  applied_ = form_.Window;
  applyingPlace_ = false;
  TakePlace();
}

void MainWindow::TakePlace() {
  form_.Window = OuterPlace(window_, scale_, form_.Window);
  RECT outer{}, inner{};
  GetWindowRect(window_, &outer);
  GetClientRect(window_, &inner);
  form_.ChromeWidth = scale_.ToTwips((outer.right - outer.left) - inner.right);
  form_.ChromeHeight = scale_.ToTwips((outer.bottom - outer.top) - inner.bottom);
  PublishFrame(window_);
}

void MainWindow::OnGeometryChanged(bool resized) {
  if (applyingPlace_ || IsIconic(window_)) return;
  TakePlace();
  if (resized) RunLayoutRule();
}

void MainWindow::RunLayoutRule() {
  layoutPending_ = false;
  if (!Dispatch([this] { Form_resize(form_); })) layoutPending_ = true;
}

void MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  // Moved to a monitor of another DPI: the controls at their twips again,
  // in a font of that size, and the window where the system suggests.
  scale_ = TwipsScale(dpi);
  HFONT font = CreateWindowFont(scale_);
  for (const auto& [control, place] : controls_.Places) PlaceControl(control, place, scale_);
  SetFontOnChildren(window_, font);
  if (font_) DeleteObject(font_);
  font_ = font;
  output_->SetScale(scale_);
  findBar_->SetScale(scale_);
  for (const auto& binding : bindings_)
    if (auto* frame = dynamic_cast<FrameBinding*>(binding.get())) frame->SetScale(scale_);
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Refresh();
}

void MainWindow::ShowProgress(const ProgressPanel& panel) {
  // A run does not return to the message loop: show its state here at once.
  if (!form_.RichTextBox.Visible && Shown(controls_.RichTextBox))
    ShowWindow(controls_.RichTextBox, SW_HIDE);
  if (panel.Visible && !Shown(controls_.Picture1)) {
    ShowWindow(controls_.Picture1, SW_SHOWNA);
    SetWindowPos(controls_.Picture1, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  RedrawProgressPanel(controls_.Picture1, panel);
}

}  // namespace quillon::win32
