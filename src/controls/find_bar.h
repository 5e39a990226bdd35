// The find bar under the output box: what to find, what to put in its place,
// the line to go to, and the one line of news a search leaves (a wrap, no
// match). One bar serves Find, Replace and Go to Line; its mode says which
// rows it shows.
#pragma once

#include <string>

#include "controls/controls.h"

namespace quillon {

enum class FindMode { Find, Replace, GoToLine };

// The height of one row of the bar, in twips.
inline constexpr int kFindBarRowHeight = 345;

struct FindBar {
  bool Visible = false;
  FindMode Mode = FindMode::Find;
  TextBox FindWhat;
  TextBox ReplaceWith;
  TextBox LineNumber;
  bool MatchCase = false;
  bool WholeWord = false;
  std::string Status;
  // Asks the window to give the keyboard focus back to the output text (after
  // Replace All, so that Undo takes it back; after Go to Line); the window
  // clears it once done.
  bool FocusText = false;
  // Asks the window to give the focus to the bar's box of its mode (Find,
  // Replace and Go to Line do, even while the bar is open).
  bool FocusBar = false;
  // Where the layout rule put it, in twips: under the output box.
  int Left = 0, Top = 0, Width = 0;

  // Find: the text row and the options row; Replace adds its own row; Go to
  // Line has one row.
  int Rows() const { return Mode == FindMode::GoToLine ? 1 : Mode == FindMode::Replace ? 3 : 2; }
  int Height() const { return Visible ? Rows() * kFindBarRowHeight : 0; }
};

}  // namespace quillon
