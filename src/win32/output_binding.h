// The output box as a RichEdit control: the model's text streamed in when it
// changes (the run hides the box while it fills it), each line in its line
// type's colour; the user's edits taken into the model as one replacement of
// what changed, so that its change handling (the preview files) runs; the
// selection, the word wrap and the box's place shown from the model.
#pragma once

#include <cstdint>
#include <limits>

#include "win32/control_binding.h"
#include "win32/twips.h"

namespace quillon::win32 {

// The message the window receives for a click in the output box, posted so
// that the box has placed its caret first.
inline constexpr UINT kOutputClickMessage = WM_APP + 2;

class OutputBinding : public Binding {
 public:
  OutputBinding(Dispatcher& dispatcher, HWND control, OutputBox& model, const TwipsScale& scale);
  void Refresh() override;
  void Pull() override;
  void Command(int code) override;
  LRESULT Notify(const NMHDR& header) override;
  // A left click in the box, after the box has handled it.
  void Clicked();
  void SetScale(const TwipsScale& scale) { scale_ = scale; }
  // How to get a new, empty control in the place of the one shown: a new
  // text goes into a new control, as emptying a big one takes long.
  void SetRenewal(std::function<HWND()> renew) { renew_ = std::move(renew); }

 private:
  void TakeNewControl();
  void ShowGeometry();
  void ShowText();
  void ShowSelection();
  void TakeEdit();
  bool InSync() const { return shown_ == model_.Revision(); }
  std::pair<int, int> ModelSelection() const { return {model_.SelStart, model_.SelLength}; }

  OutputBox& model_;
  TwipsScale scale_;
  std::function<HWND()> renew_;
  // The model revision the control shows; none until it was first shown.
  uint64_t shown_ = std::numeric_limits<uint64_t>::max();
  bool shownColoured_ = false;
  int shownMargin_ = -1;
  std::pair<int, int> known_{-1, -1};
  bool selectionMoved_ = false;
};

// The output box's font: a fixed pitch one, and its size in points.
inline constexpr const wchar_t* kOutputFont = L"Consolas";
inline constexpr int kOutputPoints = 9;

}  // namespace quillon::win32
