/*
 * Carries state both ways between Win32 controls and their models. Command and Scroll read what
 * the user did from the control and hand it to the model inside Dispatch; Refresh compares the two
 * and writes to the control where they differ, so an unchanged control keeps its caret. Setting an
 * edit's text raises EN_CHANGE just as typing does, which is why the text branches test Refreshing
 * before they read the control. List positions serve directly as model indexes, while text
 * selections are converted between control positions and byte offsets.
 */
#include "win32/control_binding.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/text_positions.h"
#include "win32/wide_text.h"

namespace quillon::win32 {

std::string ControlText(HWND control) {
  const int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  // The length asked for beforehand may exceed the real one, so the string is cut to the count
  // actually copied; a failed read copies 0 and gives an empty string.
  text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), length + 1)));
  return Narrow(text);
}

void ShowControlText(HWND control, const std::string& text) {
  // Writing equal text would still send an edit's caret back to the start, in the middle of the
  // user's typing.
  if (ControlText(control) != text) SetWindowTextW(control, Widen(text).c_str());
}

void ShowEnabled(HWND control, bool enabled) {
  if ((IsWindowEnabled(control) != FALSE) != enabled) EnableWindow(control, enabled);
}

void LabelBinding::Refresh() {
  ShowControlText(control_, model_.Caption);
  ShowEnabled(control_, model_.Enabled);
}

void ButtonBinding::Refresh() {
  ShowControlText(control_, model_.Caption);
  ShowEnabled(control_, model_.Enabled);
}

void ButtonBinding::Command(int code) {
  if (code == BN_CLICKED) Dispatch([this] { model_.Press(); });
}

namespace {

void FillList(HWND control, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries)
    SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(entry).c_str()));
}

int ShownIndex(HWND control) { return static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)); }

bool Dropped(HWND control) { return SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0) != 0; }

}  // namespace

ListBinding::ListBinding(Dispatcher& dispatcher, HWND control, DropDownList& model)
    : Binding(dispatcher, control), model_(model) {
  // Filled once, in the model's order: a position in the control is used as the model's index, so
  // the control must not sort its entries.
  FillList(control, model.Entries());
}

void ListBinding::Refresh() {
  if (ShownIndex(control_) != model_.ListIndex())
    SendMessageW(control_, CB_SETCURSEL, static_cast<WPARAM>(model_.ListIndex()), 0);
  ShowEnabled(control_, model_.Enabled);
}

void ListBinding::Command(int code) {
  // An entry chosen from the open list (also the one shown), or stepped to
  // with the arrows while it is closed.
  if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !Dropped(control_))) {
    const int index = ShownIndex(control_);
    // CB_GETCURSEL answers -1 when no entry is chosen.
    if (index >= 0) Dispatch([this, index] { model_.Select(index); });
  }
}

EditableListBinding::EditableListBinding(Dispatcher& dispatcher, HWND control, EditableCombo& model)
    : Binding(dispatcher, control), model_(model) {
  FillList(control, model.Entries());
  SetWindowTextW(control, Widen(model.Text()).c_str());
}

void EditableListBinding::Refresh() {
  const int index = model_.ListIndex();
  // The entry goes first because CB_SETCURSEL also replaces the edit part's text; the model's
  // text, written after it, has the last word. A negative index is skipped, as selecting it would
  // clear text that matches no entry.
  if (index >= 0 && ShownIndex(control_) != index)
    SendMessageW(control_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowControlText(control_, model_.Text());
  ShowEnabled(control_, model_.Enabled);
}

void EditableListBinding::Command(int code) {
  if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !Dropped(control_))) {
    const int index = ShownIndex(control_);
    if (index >= 0) Dispatch([this, index] { model_.Select(index); });
  } else if (code == CBN_EDITCHANGE && !dispatcher_.Refreshing()) {
    const std::string text = ControlText(control_);
    Dispatch([this, text] { model_.TypeText(text); });
  }
}

ScrollBinding::ScrollBinding(Dispatcher& dispatcher, HWND control, ScrollBar& model)
    : Binding(dispatcher, control), model_(model) {
  // Windows wants the lower bound first, so a model with Min 10 and Max 0 gets the range 0 to 10.
  // The page of 0 lets the thumb reach the upper bound.
  SCROLLINFO info{sizeof info,
                  SIF_RANGE | SIF_POS | SIF_PAGE,
                  std::min(model.Min(), model.Max()),
                  std::max(model.Min(), model.Max()),
                  0,
                  model.Value(),
                  0};
  SetScrollInfo(control, SB_CTL, &info, TRUE);
}

void ScrollBinding::Refresh() {
  if (GetScrollPos(control_, SB_CTL) != model_.Value())
    SetScrollPos(control_, SB_CTL, model_.Value(), TRUE);
  ShowEnabled(control_, model_.Enabled);
}

void ScrollBinding::Scroll(int request, int position) {
  // The up arrow towards Min, whichever end that is.
  const int step = model_.Min() <= model_.Max() ? 1 : -1;
  // With Min 0 and Max 10 the step is 1 and the up arrow takes 4 to 3; with Min 10 and Max 0 it is
  // -1 and takes 4 to 5.
  int value = model_.Value();
  switch (request) {
    case SB_LINEUP:
    case SB_PAGEUP: value -= step; break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN: value += step; break;
    case SB_TOP: value = model_.Min(); break;
    case SB_BOTTOM: value = model_.Max(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: value = position; break;
    default: return;
  }
  // std::clamp needs its lower bound first, whichever way the model runs.
  value =
      std::clamp(value, std::min(model_.Min(), model_.Max()), std::max(model_.Min(), model_.Max()));
  if (value != model_.Value())
    Dispatch([this, value] { model_.SetValue(value); });
  else
    Refresh();  // the thumb goes back to the model's value
}

TextBinding::TextBinding(Dispatcher& dispatcher, HWND control, TextBox& model)
    : Binding(dispatcher, control), model_(model), known_(ModelSelection()) {
  SetWindowTextW(control, Widen(model.Text()).c_str());
}

void TextBinding::Refresh() {
  ShowControlText(control_, model_.Text());
  // Comes after the text, since setting that resets the control's selection. While the model's
  // pair equals known_, what the user has selected since is left alone.
  if (ModelSelection() != known_) ShowSelection();
  ShowEnabled(control_, model_.Enabled);
}

void TextBinding::Pull() {
  // Only the focused box has a selection the user can see and act on.
  if (GetFocus() != control_) return;
  DWORD start = 0, end = 0;
  SendMessageW(control_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const std::string& text = model_.Text();
  // In plain ASCII text a selection from 3 to 5 becomes SelStart 3 and SelLength 2.
  const size_t from = ByteOffset(text, static_cast<long>(start));
  model_.SelStart = static_cast<int>(from);
  model_.SelLength = static_cast<int>(ByteOffset(text, static_cast<long>(end)) - from);
  known_ = ModelSelection();
}

void TextBinding::ShowSelection() {
  const std::string& text = model_.Text();
  const size_t start = static_cast<size_t>(std::max(model_.SelStart, 0));
  const size_t end = start + static_cast<size_t>(std::max(model_.SelLength, 0));
  SendMessageW(control_, EM_SETSEL, static_cast<WPARAM>(ControlPosition(text, start)),
               static_cast<LPARAM>(ControlPosition(text, end)));
  // Kept as the model has it, not as clamped above: a SelStart of -1 is shown as 0 yet compares
  // equal at the next Refresh.
  known_ = ModelSelection();
}

namespace {

// Whether the focus is within the window of `control` (and not gone with
// the window's activation, to a box or another program).
bool FocusStaysInWindow(HWND control) {
  HWND focus = GetFocus();
  // Roots are compared, not parents, so a control nested in a panel of the same window counts as
  // inside.
  return focus && GetAncestor(focus, GA_ROOT) == GetAncestor(control, GA_ROOT);
}

}  // namespace

void TextBinding::Command(int code) {
  if (code == EN_CHANGE && !dispatcher_.Refreshing()) {
    const std::string text = ControlText(control_);
    Dispatch([this, text] {
      model_.SetText(text);
      // Has to follow SetText: the offsets are worked out against the model's text, which holds
      // the typed one from here on.
      Pull();
    });
  } else if (code == EN_KILLFOCUS && !dispatcher_.Refreshing()) {
    // Kept until the next EN_SETFOCUS, which it cancels once: switching to another program and
    // back raises neither LostFocus nor GotFocus.
    leftWithWindow_ = !FocusStaysInWindow(control_);
    if (!leftWithWindow_) Dispatch([this] { model_.LostFocus(); });
  } else if (code == EN_SETFOCUS && !dispatcher_.Refreshing()) {
    // The window given back its activation gives the box its focus back.
    if (std::exchange(leftWithWindow_, false)) return;
    Dispatch([this] { model_.GotFocus(); });
    // A click places the caret after the focus arrives; the handler's
    // selection is shown once the click is done.
    ShowSelection();
  }
}

void ShownTextBinding::Command(int code) {
  if (code == EN_SETFOCUS && model_.Click) Dispatch([this] { Raise(model_.Click); });
}

}  // namespace quillon::win32
