// Models of the window controls that the main window's logic drives.
//
// They carry the toolkit behaviours the handlers rely on: selecting a list
// entry from code always runs the list's Click handler (even when the entry is
// already selected); setting a scroll bar value or a text from code runs the
// Change handler only when the value really changes; a scroll bar value
// outside minimum..maximum is an error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon {

using Handler = std::function<void()>;

// Raises an event: runs its handler when one is connected.
inline void Raise(const Handler& handler) {
  if (handler) handler();
}

// A label: only what the logic switches.
struct Label {
  std::string Caption;
  std::string ToolTipText;
  bool Enabled = true;
};

// Mouse button codes as the handlers take them.
inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseMiddle = 4;

// A command button.
struct Button {
  explicit Button(std::string caption = {}, std::string toolTip = {})
      : Caption(std::move(caption)), ToolTipText(std::move(toolTip)) {}

  std::string Caption;
  std::string ToolTipText;
  bool Enabled = true;
  Handler Click;
  // A mouse button released over it (kMouseLeft, ...), before the Click a
  // left button makes.
  std::function<void(int button)> MouseUp;

  // The user presses it.
  void Press() const { Raise(Click); }
  void ReleaseMouse(int button) const {
    if (MouseUp) MouseUp(button);
  }
};

// A frame of controls that can be shown, hidden and moved; it takes the
// clicks on itself, not on the controls it holds.
struct Frame {
  explicit Frame(std::string caption = {}, std::string toolTip = {}, bool visible = true,
                 int left = 0, int top = 0)
      : Caption(std::move(caption)),
        ToolTipText(std::move(toolTip)),
        Visible(visible),
        Left(left),
        Top(top) {}

  std::string Caption;
  std::string ToolTipText;
  bool Visible = true;
  int Left = 0, Top = 0;
  Handler Click;
  Handler DblClick;
};

// Drop-down list with fixed entries.
class DropDownList {
 public:
  explicit DropDownList(std::vector<std::string> entries = {});

  // Selects entry `index` and runs the Click handler, also when it is
  // already selected. An index outside the entries is an error.
  void Select(int index);

  int ListIndex() const { return index_; }
  std::string Text() const;
  const std::vector<std::string>& Entries() const { return entries_; }

  std::string ToolTipText;
  bool Enabled = true;
  Handler Click;

 private:
  std::vector<std::string> entries_;
  int index_ = -1;
};

// Combo box whose text may also be typed: its index is -1 for a typed text.
class EditableCombo {
 public:
  explicit EditableCombo(std::vector<std::string> entries = {}, std::string text = {});

  void Select(int index);
  // The user types a text: the index becomes -1 (unless nothing changes).
  void TypeText(const std::string& text);

  int ListIndex() const { return index_; }
  const std::string& Text() const { return text_; }
  const std::vector<std::string>& Entries() const { return entries_; }

  std::string ToolTipText;
  bool Enabled = true;
  Handler Click;

 private:
  std::vector<std::string> entries_;
  std::string text_;
  int index_ = -1;
};

// Vertical scroll bar.
class ScrollBar {
 public:
  ScrollBar(int min = 0, int max = 100, int value = 0);

  // Sets the value; runs Change only when it differs. Outside min..max is
  // an error ("Invalid property value").
  void SetValue(int value);

  int Value() const { return value_; }
  int Min() const { return min_; }
  int Max() const { return max_; }

  bool Enabled = true;
  Handler Change;

 private:
  int min_, max_, value_;
};

// Text box with a tag, selection and focus events.
class TextBox {
 public:
  explicit TextBox(std::string text = {});

  // Sets the text; runs Change only when it differs.
  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }

  // Focus events, raised by the window (or a test) when the box is entered
  // or left.
  void GotFocus() {
    if (OnGotFocus) OnGotFocus();
  }
  void LostFocus() {
    if (OnLostFocus) OnLostFocus();
  }
  void SelectAll() {
    SelStart = 0;
    SelLength = static_cast<int>(text_.size());
  }

  std::string Tag;
  std::string ToolTipText;
  bool Enabled = true;
  int SelStart = 0;
  int SelLength = 0;
  Handler Change;
  Handler Click;
  Handler OnGotFocus;
  Handler OnLostFocus;

 private:
  std::string text_;
};

// Menu item with a check mark.
struct MenuItem {
  std::string Caption;
  std::string Shortcut;  // "Ctrl+N", "Ctrl+F1", or empty
  bool Checked = false;
  bool Enabled = true;
  Handler Click;
  void Press() const { Raise(Click); }
};

// One edit of the output text at many places, as Replace All makes it: at
// each of `Spots` (where the added text now starts) `AddedSize` bytes took the
// place of what `Removed` holds: one text for every place, or when
// `RemovedEach`, one for each place end to end, all of one size.
struct Splice {
  std::vector<size_t> Spots;
  std::string Removed;
  bool RemovedEach = false;
  size_t AddedSize = 0;
  uint64_t Revision = 0;  // the text's revision it made
};

// The multi-line output box. The run fills it in blocks; the user may edit it.
class OutputBox {
 public:
  const std::string& Text() const { return *text_; }
  // The text as it is now, for another thread to read while this box goes
  // on changing: a change made while it is held copies the text first.
  std::shared_ptr<const std::string> Share() const { return text_; }
  void SetText(const std::string& text);
  void Append(const std::string& text);
  // SetText of the text with `count` bytes from `at` replaced by `with`,
  // made in place.
  void Replace(size_t at, size_t count, std::string_view with);
  // Replaces the `count` bytes at each of `spots` (ascending, none reaching
  // into the next) with `with`, or when `withEach`, with the spots' own
  // pieces of `with`, end to end and all of one size; one change, made in
  // place. Kept as LastSplice, so the edit can be taken back.
  void ReplaceEach(const std::vector<size_t>& spots, size_t count, std::string_view with,
                   bool withEach = false);
  const Splice& LastSplice() const { return splice_; }
  // Takes `splice` back (it must be the text's last change); its reverse
  // becomes the last splice.
  void Revert(Splice splice) {
    ReplaceEach(splice.Spots, splice.AddedSize, splice.Removed, splice.RemovedEach);
  }
  // Makes room for `bytes` more without changing the text.
  void Reserve(size_t bytes);
  // Inserts at the caret, as typing or pasting does; the caret moves past it.
  void InsertAtCaret(const std::string& text);

  int SelStart = 0;   // caret position, 0-based
  int SelLength = 0;  // length of the selection from the caret
  bool Visible = true;
  int Left = 0, Top = 1890, Width = 4440, Height = 1530;  // twips
  int RightMargin = 400000;                               // twips; 0 wraps lines at the box's edge
  bool Coloured = true;  // each line drawn in its LDraw line type's colour
  Handler Change;        // after every change of the text
  Handler Click;
  // Before a change of the text while a share of it is held: whoever holds
  // one may let it go, so that the change need not copy the text.
  Handler SharedChange;
  // Counts the changes of the text, so that a view can tell it is stale.
  uint64_t Revision() const { return revision_; }

 private:
  void Changed() {
    ++revision_;
    if (Change) Change();
  }
  // The text to change: this box's own, copied when a share is still held.
  std::string& Own();
  uint64_t revision_ = 0;
  Splice splice_;
  std::shared_ptr<std::string> text_ = std::make_shared<std::string>();
};

// The progress panel: two bars drawn from the left edge to their end points.
struct ProgressPanel {
  int Width = 1000;
  int UpperBarEnd = 0;  // follows the main loop
  int LowerBarEnd = 0;  // follows the inner loops
  bool Visible = false;
  // Called for every explicit redraw; the window repaints, others may watch.
  std::function<void(const ProgressPanel&)> Redraw;
  void Refresh() const {
    if (Redraw) Redraw(*this);
  }
};

}  // namespace quillon
