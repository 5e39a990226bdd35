// A frame of controls: a group box with its caption, holding controls of its
// own, which can be shown, hidden and moved as one. Its controls'
// notifications go on to the window it stands on; its own clicks (not its
// controls') reach the frame's model.
#pragma once

#include <windows.h>

#include <string_view>

#include "win32/control_binding.h"
#include "win32/twips.h"

namespace quillon::win32 {

// The notification codes a frame sends its parent (WM_COMMAND) for clicks.
inline constexpr int kFrameClicked = 0x7F01;
inline constexpr int kFrameDoubleClicked = 0x7F02;

// Creates a frame on `parent` at `at`, in `font`.
HWND CreateFrameWindow(HWND parent, const Place& at, int id, const TwipsScale& scale, HFONT font);

class FrameBinding : public Binding {
 public:
  // Once the frame's controls are made.
  FrameBinding(Dispatcher& dispatcher, HWND control, Frame& model, const TwipsScale& scale);
  void Refresh() override;
  void Command(int code) override;
  const std::string* ToolTip() const override { return &model_.ToolTipText; }
  void SetScale(const TwipsScale& scale) { scale_ = scale; }

 private:
  Frame& model_;
  TwipsScale scale_;
  bool raised_ = false;  // put over the controls since it was last shown
};

}  // namespace quillon::win32
