/*
 * Builds the find bar as a panel window with all its parts made once, and ties it to the form's
 * FindBar1. A part's notification goes from the panel's procedure to the parent window, packed
 * into one code that Command takes apart again; it then sets the model or runs a find command
 * through the dispatcher. Refresh goes the other way: it shows or hides the panel, lays out the
 * parts the mode needs, fills them and settles the focus. The shown... members remember the last
 * state drawn, so that a change can be told from a repeat.
 */
#include "win32/find_bar_panel.h"

#include <commctrl.h>

#include <utility>

#include "shell/find_commands.h"
#include "win32/control_factory.h"

namespace quillon::win32 {
namespace {

constexpr const wchar_t* kClass = L"QuillonFindBar";

HWND PartOf(HWND panel, int part) { return GetDlgItem(panel, part); }

// A part's notification goes to the window as the panel's own: the part in
// the code's top four bits, the part's own code below.
LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    const int part = LOWORD(wParam), code = HIWORD(wParam);
    // EN_CHANGE (0x300) from kFindWhat (2) travels as 0x2300. Four bits hold part ids up to 15,
    // which kGo already uses; a higher id would lose its top bit here and arrive as another part.
    SendMessageW(GetParent(panel), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(panel)),
                            static_cast<WORD>(part << 12 | (code & 0xFFF))),
                 reinterpret_cast<LPARAM>(panel));
    return 0;
  }
  // The parent answers for the colours and the brush, so the captions look like the statics that
  // stand on the window itself.
  if (message == WM_CTLCOLORSTATIC) return SendMessageW(GetParent(panel), message, wParam, lParam);
  return DefWindowProcW(panel, message, wParam, lParam);
}

struct PartMade {
  int part;
  const wchar_t* cls;
  const char* text;
  DWORD style;
  DWORD exStyle;
};

// The children are created in this order, and dialog navigation with Tab follows it: the boxes,
// the options, then the buttons.
constexpr PartMade kParts[] = {
    {kFindCaption, WC_STATICW, "Fi&nd", SS_LEFT | SS_CENTERIMAGE, 0},
    {kFindWhat, WC_EDITW, "", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
    {kReplaceWith, WC_EDITW, "", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
    {kMatchCase, WC_BUTTONW, "Match &case", BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {kWholeWord, WC_BUTTONW, "&Whole word", BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {kNext, WC_BUTTONW, "Next", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {kPrevious, WC_BUTTONW, "Previous", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {kReplace, WC_BUTTONW, "Replace", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {kReplaceAll, WC_BUTTONW, "All", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {kLineNumber, WC_EDITW, "", ES_AUTOHSCROLL | ES_NUMBER | WS_TABSTOP, WS_EX_CLIENTEDGE},
    {kGo, WC_BUTTONW, "Go", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {kClose, WC_BUTTONW, "\xC3\x97", BS_PUSHBUTTON | WS_TABSTOP, 0},
    {kWithCaption, WC_STATICW, "With", SS_LEFT | SS_CENTERIMAGE, 0},
    {kLineCaption, WC_STATICW, "&Line", SS_LEFT | SS_CENTERIMAGE, 0},
    {kStatus, WC_STATICW, "", SS_LEFT | SS_CENTERIMAGE | SS_ENDELLIPSIS, 0},
};

// Where each part stands in a bar `width` twips wide: row by row, the
// caption, the box, and the buttons at the right.
struct Spot {
  // Rows count from 0 at the top; left and width are in twips.
  int part, row, left, width;
};

// For a width of 6000 the buttons start at 4510 and 5255, and the box runs from 495 to 4465, which
// leaves a gap of 45 before the first button and after the second. A second button of 0 means
// none, as part ids start at 1.
std::vector<Spot> Spots(FindMode mode, int width) {
  constexpr int caption = 450, button = 700, gap = 45;
  const int buttons = width - 2 * (button + gap);
  std::vector<Spot> spots;
  auto textRow = [&](int row, int cap, int box, int first, int second) {
    spots.push_back({cap, row, gap, caption});
    spots.push_back({box, row, caption + gap, buttons - caption - 2 * gap});
    spots.push_back({first, row, buttons, button});
    if (second) spots.push_back({second, row, buttons + button + gap, button});
  };
  // A single row: the status and the close button share the room of the missing second button. At
  // width 6000 the status runs from 5255 to 5610 and the close button from 5655 to the edge.
  if (mode == FindMode::GoToLine) {
    textRow(0, kLineCaption, kLineNumber, kGo, 0);
    spots.push_back({kStatus, 0, buttons + button + gap, button - 345});
    spots.push_back({kClose, 0, width - 345, 345});
    return spots;
  }
  textRow(0, kFindCaption, kFindWhat, kNext, kPrevious);
  int row = 1;
  // The row is taken only in Replace mode, so the options stand in row 2 there and in row 1 for
  // Find.
  if (mode == FindMode::Replace) textRow(row++, kWithCaption, kReplaceWith, kReplace, kReplaceAll);
  spots.push_back({kMatchCase, row, gap, 1100});
  spots.push_back({kWholeWord, row, 1200, 1100});
  spots.push_back({kStatus, row, 2350, width - 2350 - 400});
  spots.push_back({kClose, row, width - 345, 345});
  return spots;
}

std::string PartText(HWND panel, int part) { return ControlText(PartOf(panel, part)); }

void ShowPartText(HWND panel, int part, const std::string& text) {
  ShowControlText(PartOf(panel, part), text);
}

void ShowCheck(HWND panel, int part, bool on) {
  SendMessageW(PartOf(panel, part), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace

HWND CreateFindBarPanel(HWND parent, int id, const TwipsScale& scale, HFONT font) {
  // A static local, so the class is registered on the first call and not again for a later bar.
  static const ATOM registered = [] {
    WNDCLASSW c{};
    c.lpfnWndProc = PanelProc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    c.lpszClassName = kClass;
    return RegisterClassW(&c);
  }();
  static_cast<void>(registered);
  HWND panel =
      CreateControl(parent,
                    {kClass, "", WS_CLIPCHILDREN, Place{0, 0, 100, 100}, id, WS_EX_CONTROLPARENT},
                    scale, font);
  // CreateControl makes windows visible, so the panel is hidden at once. The 100 by 100 places are
  // provisional until LayOut sets the real ones.
  ShowWindow(panel, SW_HIDE);
  for (const PartMade& part : kParts)
    CreateControl(panel,
                  {part.cls, part.text, part.style, Place{0, 0, 100, 100}, part.part, part.exStyle},
                  scale, font);
  return panel;
}

FindBarBinding::FindBarBinding(Dispatcher& dispatcher, HWND panel, Form1& form,
                               const TwipsScale& scale, const HWND* output)
    : Binding(dispatcher, panel), form_(form), scale_(scale), output_(output) {}

// The result of Dispatch is dropped: a command that comes while another handler runs is not kept
// for later.
void FindBarBinding::Run(void (*handler)(Form1&)) {
  Dispatch([this, handler] { handler(form_); });
}

void FindBarBinding::Command(int code) {
  // Undoes PanelProc's packing: 0x2300 gives part 2 and code 0x300.
  const int part = (code >> 12) & 0xF, what = code & 0xFFF;
  FindBar& bar = form_.FindBar1;
  TextBox* boxes[] = {nullptr, &bar.FindWhat, &bar.ReplaceWith, &bar.LineNumber};
  const int box = part == kFindWhat ? 1 : part == kReplaceWith ? 2 : part == kLineNumber ? 3 : 0;
  if (box && what == EN_CHANGE && !dispatcher_.Refreshing()) {
    const std::string text = PartText(control_, part);
    // Capturing by reference is enough, because Dispatch runs the handler before it returns.
    Dispatch([&] { boxes[box]->SetText(text); });
    return;
  }
  if (what != BN_CLICKED || dispatcher_.Refreshing()) return;
  // An automatic check box has already toggled when its click is reported, so this is the new
  // state. It is read before Dispatch, whose refresh sets the box from the model.
  const bool checked = SendMessageW(PartOf(control_, part), BM_GETCHECK, 0, 0) == BST_CHECKED;
  switch (part) {
    case kNext: return Run(FindNext_Click);
    case kPrevious: return Run(FindPrevious_Click);
    case kReplace: return Run(Replace_Click);
    case kReplaceAll: return Run(ReplaceAll_Click);
    case kGo: return Run(GoToLine_Click);
    case kClose: return Run(CloseFindBar_Click);
    case kMatchCase: Dispatch([&] { form_.FindBar1.MatchCase = checked; }); return;
    case kWholeWord: Dispatch([&] { form_.FindBar1.WholeWord = checked; }); return;
  }
}

bool FindBarBinding::Enter(bool shift) {
  HWND focus = GetFocus();
  if (!focus || GetParent(focus) != control_) return false;
  switch (GetDlgCtrlID(focus)) {
    case kLineNumber: Run(GoToLine_Click); break;
    case kReplaceWith: Run(Replace_Click); break;
    case kFindWhat: Run(shift ? FindPrevious_Click : FindNext_Click); break;
    // A button or check box is clicked in code, which comes back through PanelProc to Command like
    // a click of the mouse.
    default: SendMessageW(focus, BM_CLICK, 0, 0); break;
  }
  return true;
}

bool FindBarBinding::Escape() {
  // False tells the caller that the bar had no use for the key.
  if (!form_.FindBar1.Visible) return false;
  Run(CloseFindBar_Click);
  return true;
}

void FindBarBinding::FindAgain(bool backwards) {
  Run(backwards ? FindPrevious_Click : FindNext_Click);
}

void FindBarBinding::Refresh() {
  // Both requests are taken and cleared at once, even for a hidden bar; left set, they would move
  // the focus again at a later refresh.
  const bool focusText = std::exchange(form_.FindBar1.FocusText, false);
  const bool focusBar = std::exchange(form_.FindBar1.FocusBar, false);
  const FindBar& bar = form_.FindBar1;
  if (!bar.Visible) {
    // Asked before hiding, since hiding a window can move the focus away from its children. The
    // output box gets the focus only if the bar had it.
    HWND focus = GetFocus();
    const bool focused = focus && GetParent(focus) == control_;
    if (Shown(control_)) ShowWindow(control_, SW_HIDE);
    if (shownVisible_ && focused) SetFocus(*output_);
    shownVisible_ = false;
    return;
  }
  PlaceControl(control_, Place{bar.Left, bar.Top, bar.Width, bar.Height()}, scale_);
  if (!shownVisible_ || shownMode_ != bar.Mode || shownWidth_ != bar.Width) {
    shownMode_ = bar.Mode;
    shownWidth_ = bar.Width;
    LayOut();
  }
  ShowBoxes();
  if (!Shown(control_)) ShowWindow(control_, SW_SHOWNA);
  SetWindowPos(control_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // shownVisible_ still tells of the previous refresh here, so a bar that has just appeared takes
  // the focus, while later refreshes leave it where the user put it.
  if (!shownVisible_ || focusBar) TakeFocus();
  shownVisible_ = true;
  // Last, so that a request for the output box wins over TakeFocus.
  if (focusText) SetFocus(*output_);
}

void FindBarBinding::LayOut() {
  // Every part is hidden first, because Spots names just those of the current mode and the
  // previous mode's would stay on screen.
  for (const PartMade& part : kParts) ShowWindow(PartOf(control_, part.part), SW_HIDE);
  const FindBar& bar = form_.FindBar1;
  for (const Spot& spot : Spots(bar.Mode, bar.Width)) {
    HWND part = PartOf(control_, spot.part);
    PlaceControl(part,
                 Place{spot.left, spot.row * kFindBarRowHeight + 15, spot.width,
                       kFindBarRowHeight - 30},
                 scale_);
    ShowWindow(part, SW_SHOWNA);
  }
}

void FindBarBinding::ShowBoxes() {
  // Boxes the mode hides are filled as well, so they are up to date when a change of mode brings
  // them back.
  const FindBar& bar = form_.FindBar1;
  ShowPartText(control_, kFindWhat, bar.FindWhat.Text());
  ShowPartText(control_, kReplaceWith, bar.ReplaceWith.Text());
  ShowPartText(control_, kLineNumber, bar.LineNumber.Text());
  ShowCheck(control_, kMatchCase, bar.MatchCase);
  ShowCheck(control_, kWholeWord, bar.WholeWord);
  ShowPartText(control_, kStatus, bar.Status);
}

void FindBarBinding::TakeFocus() {
  HWND box = PartOf(control_, form_.FindBar1.Mode == FindMode::GoToLine ? kLineNumber : kFindWhat);
  SetFocus(box);
  // Selects the whole text, so that typing replaces the previous search or line number.
  SendMessageW(box, EM_SETSEL, 0, -1);
}

}  // namespace quillon::win32
