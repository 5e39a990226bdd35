// The find bar under the output box: Find, Replace and Go to Line in one bar
// of rows, as the record's find bar describes it, and its binding: typing
// and the options go to the bar's model, its buttons, Enter, Escape, F3 and
// Shift+F3 to the find commands.
#pragma once

#include <windows.h>

#include "win32/control_binding.h"
#include "win32/twips.h"
#include "window/form1.h"

namespace quillon::win32 {

// The command ids of F3 and Shift+F3 among the window's shortcuts.
inline constexpr int kFindAgainId = 900;
inline constexpr int kFindBackId = 901;

// The parts of the bar, by their ids among its children.
enum FindBarPart : int {
  kFindCaption = 1,
  kFindWhat,
  kNext,
  kPrevious,
  kWithCaption,
  kReplaceWith,
  kReplace,
  kReplaceAll,
  kMatchCase,
  kWholeWord,
  kStatus,
  kClose,
  kLineCaption,
  kLineNumber,
  kGo,
};

// Creates the (hidden) bar on `parent`.
HWND CreateFindBarPanel(HWND parent, int id, const TwipsScale& scale, HFONT font);

class FindBarBinding : public Binding {
 public:
  // `output` holds the output box, which the bar gives the focus back to.
  FindBarBinding(Dispatcher& dispatcher, HWND panel, Form1& form, const TwipsScale& scale,
                 const HWND* output);
  void Refresh() override;
  void Command(int code) override;
  void SetScale(const TwipsScale& scale) { scale_ = scale; }
  // Enter in the bar: the command of the box or button with the focus; false
  // when the focus is not in the bar.
  bool Enter(bool shift);
  // Escape, F3 and Shift+F3 from anywhere in the window.
  bool Escape();
  void FindAgain(bool backwards);

 private:
  void Run(void (*handler)(Form1&));
  void LayOut();
  void ShowBoxes();
  void TakeFocus();

  Form1& form_;
  TwipsScale scale_;
  const HWND* output_;
  bool shownVisible_ = false;
  FindMode shownMode_ = FindMode::Find;
  int shownWidth_ = -1;
};

}  // namespace quillon::win32
