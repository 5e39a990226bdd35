/*
 * Keeps a RichEdit control and the output model in step in both directions. Refresh brings place,
 * text and selection to the control, in that order, since streaming a text loses the selection.
 * The user's edits reach the model through Command and TakeEdit, while a moved selection is only
 * noted by Notify and carried over by Pull. The model's revision number ties the two together:
 * shown_ is the revision the control displays, and while it differs from the model's, neither
 * edits nor selections are taken. The event mask is cleared around the code's own writes of text
 * and selection, so that they don't come back as the user's.
 */
#include "win32/output_binding.h"

#include <richedit.h>

#include <algorithm>

#include "win32/rich_text.h"
#include "win32/text_positions.h"

namespace quillon::win32 {
namespace {

// A RichEdit control sends none of these notifications unless its mask asks for them: EN_CHANGE
// arrives through Command, EN_SELCHANGE and EN_MSGFILTER (for the mouse events) through Notify.
constexpr DWORD kEvents = ENM_CHANGE | ENM_SELCHANGE | ENM_MOUSEEVENTS;

// The control's selection as positions.
CHARRANGE ShownRange(HWND control) {
  CHARRANGE range{};
  SendMessageW(control, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  return range;
}

}  // namespace

OutputBinding::OutputBinding(Dispatcher& dispatcher, HWND control, OutputBox& model,
                             const TwipsScale& scale)
    : Binding(dispatcher, control), model_(model), scale_(scale) {
  // No limit but memory on what may be typed or shown.
  SendMessageW(control, EM_EXLIMITTEXT, 0, static_cast<LPARAM>(0x7FFFFFFE));
  SendMessageW(control, EM_SETEVENTMASK, 0, kEvents);
}

// The text limit and the wrap belong to the control and must be set again; -1 matches no margin,
// so ShowGeometry sends the wrap anew. The event mask stays unset here because ShowText sets it
// once the text is in.
void OutputBinding::TakeNewControl() {
  const bool shown = Shown(control_);
  control_ = renew_();
  SendMessageW(control_, EM_EXLIMITTEXT, 0, static_cast<LPARAM>(0x7FFFFFFE));
  shownMargin_ = -1;
  ShowGeometry();
  if (shown) ShowWindow(control_, SW_SHOWNA);
}

void OutputBinding::Refresh() {
  ShowGeometry();
  // A hidden box keeps its old text and shown_, so however many revisions pass meanwhile, the
  // first refresh after it becomes visible streams the text once.
  if (!model_.Visible) {
    ShowWindow(control_, SW_HIDE);
    return;
  }
  if (!InSync() || shownColoured_ != model_.Coloured) ShowText();
  if (ModelSelection() != known_) ShowSelection();
  if (!Shown(control_)) ShowWindow(control_, SW_SHOWNA);
}

void OutputBinding::ShowGeometry() {
  const RECT r = scale_.ToPixels(Place{model_.Left, model_.Top, model_.Width, model_.Height});
  RECT now{};
  GetWindowRect(control_, &now);
  // GetWindowRect answers in screen coordinates, while r is relative to the parent, as
  // SetWindowPos takes it for a child.
  MapWindowPoints(HWND_DESKTOP, GetParent(control_), reinterpret_cast<POINT*>(&now), 2);
  if (!EqualRect(&now, &r))
    SetWindowPos(control_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  // A right margin of 0 wraps lines at the box's edge; any other is far out.
  const int margin = model_.RightMargin == 0 ? 0 : 1;
  if (margin != shownMargin_) {
    SendMessageW(control_, EM_SETTARGETDEVICE, 0, margin);
    shownMargin_ = margin;
  }
}

void OutputBinding::ShowText() {
  // A new text: the whole of it in at once into an empty control, without
  // a redraw for each part.
  if (renew_ && GetWindowTextLengthW(control_) > 0) TakeNewControl();
  SendMessageW(control_, EM_SETEVENTMASK, 0, 0);
  SendMessageW(control_, WM_SETREDRAW, FALSE, 0);
  StreamRtfIn(control_, OutputRtf(model_.Text(), model_.Coloured, kOutputFont, kOutputPoints));
  // Otherwise Undo could reach back past the text just streamed in.
  SendMessageW(control_, EM_EMPTYUNDOBUFFER, 0, 0);
  SendMessageW(control_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(control_, nullptr, TRUE);
  SendMessageW(control_, EM_SETEVENTMASK, 0, kEvents);
  shown_ = model_.Revision();
  shownColoured_ = model_.Coloured;
  selectionMoved_ = false;
  // The control's selection no longer matches the model's; a pair of -1 makes Refresh go on to
  // ShowSelection.
  known_ = {-1, -1};
}

// Out of range values are cut to the text: start here, end inside ControlPosition. In "ab\r\ncd" a
// SelStart of 4 and a SelLength of 2 give the range 3 to 5, as CR LF counts as one character in
// the control.
void OutputBinding::ShowSelection() {
  const std::string& text = model_.Text();
  const size_t start = std::min(static_cast<size_t>(std::max(model_.SelStart, 0)), text.size());
  const size_t end = start + static_cast<size_t>(std::max(model_.SelLength, 0));
  CHARRANGE range{ControlPosition(text, start, LineEnds::One),
                  ControlPosition(text, end, LineEnds::One)};
  SendMessageW(control_, EM_SETEVENTMASK, 0, 0);
  SendMessageW(control_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  SendMessageW(control_, EM_SCROLLCARET, 0, 0);
  SendMessageW(control_, EM_SETEVENTMASK, 0, kEvents);
  // The model's own pair, not the cut one, so that a selection out of range isn't sent again at
  // each refresh.
  known_ = ModelSelection();
}

// Out of sync, the control's positions belong to another text and would give wrong byte offsets,
// so the model's selection stands.
void OutputBinding::Pull() {
  if (!selectionMoved_ || !InSync()) return;
  const CHARRANGE range = ShownRange(control_);
  const std::string& text = model_.Text();
  const size_t start = ByteOffset(text, range.cpMin, LineEnds::One);
  const size_t end = ByteOffset(text, range.cpMax, LineEnds::One);
  model_.SelStart = static_cast<int>(start);
  model_.SelLength = static_cast<int>(end - start);
  known_ = ModelSelection();
  selectionMoved_ = false;
}

void OutputBinding::Command(int code) {
  if (code == EN_CHANGE && !dispatcher_.Refreshing()) TakeEdit();
}

// From "aab" to "aaab", head is 2 and tail 1, so "a" is inserted at 2 and nothing removed. The
// comparison is by bytes and may cut inside a UTF-8 character: é (C3 A9) changed to è (C3 A8)
// replaces the second byte alone.
void OutputBinding::TakeEdit() {
  // The text shown is the model's but for this edit: what differs between
  // them, from the first differing byte to the last, is what was replaced.
  if (!InSync()) return;
  const std::string now = RichText(control_);
  const std::string& before = model_.Text();
  size_t head = 0;
  const size_t shorter = std::min(now.size(), before.size());
  while (head < shorter && now[head] == before[head]) ++head;
  size_t tail = 0;
  // The tail may not reach into the head: from "aa" to "aaa" the head takes 2, and a tail of 2 as
  // well would make count wrap below zero.
  while (tail < shorter - head && now[now.size() - 1 - tail] == before[before.size() - 1 - tail])
    ++tail;
  if (head == now.size() && head == before.size()) return;
  const size_t count = before.size() - head - tail;
  const std::string with = now.substr(head, now.size() - head - tail);
  // Read before ColourLines, which moves the selection.
  const CHARRANGE caret = ShownRange(control_);
  Dispatch([&] {
    const uint64_t revision = model_.Revision();
    model_.Replace(head, count, with);
    // Only a handler that changed the text again makes the next refresh
    // show it as a new text.
    if (model_.Revision() != revision + 1) return;
    // From revision 7, an 8 means that only Replace ran: the control already shows that text, and
    // marking it shown spares a new stream, which would lose the Undo steps. At 9 shown_ stays 7,
    // and the next refresh streams.
    shown_ = model_.Revision();
    SendMessageW(control_, EM_SETEVENTMASK, 0, 0);
    ColourLines(control_, model_.Text(), head, head + with.size(), model_.Coloured);
    SendMessageW(control_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    SendMessageW(control_, EM_SETEVENTMASK, 0, kEvents);
    const size_t at = ByteOffset(model_.Text(), caret.cpMax, LineEnds::One);
    model_.SelStart = static_cast<int>(at);
    model_.SelLength = 0;
    known_ = ModelSelection();
    selectionMoved_ = false;
  });
}

// Returning 0 for EN_MSGFILTER leaves the mouse event to the control. A moved selection is only
// flagged, as turning it into byte offsets walks the text from its start.
LRESULT OutputBinding::Notify(const NMHDR& header) {
  if (header.code == EN_SELCHANGE) {
    if (!dispatcher_.Refreshing()) selectionMoved_ = true;
  } else if (header.code == EN_MSGFILTER) {
    const auto& filter = reinterpret_cast<const MSGFILTER&>(header);
    if (filter.msg == WM_LBUTTONUP)
      PostMessageW(GetParent(control_), kOutputClickMessage, 0, reinterpret_cast<LPARAM>(control_));
  }
  return 0;
}

void OutputBinding::Clicked() {
  Dispatch([this] {
    if (model_.Click) model_.Click();
  });
}

}  // namespace quillon::win32
