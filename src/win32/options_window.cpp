/*
 * Shows the options record as a modal dialog and carries the user's edits back into it. The
 * constructor loads the record and then builds the controls from two tables that pair a field with
 * its place. While the dialog runs, each change in a box is copied to its field at once, so the OK
 * handler works on current text. The record's Closed flag, set behind the OK and Cancel buttons,
 * is what ends the modal loop.
 */
#include "win32/options_window.h"

#include <commctrl.h>

#include "settings/author_text.h"
#include "win32/secondary_windows.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

// The common left edge of the boxes, in twips like the places below.
constexpr int kBoxLeft = 1455;
// Without WS_THICKFRAME the user cannot resize the window, so the controls need no layout rule.
constexpr DWORD kFixedDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

struct LabelPlace {
  Label frmOptions::*label;
  Place twips;
};

// The id links a box to its field in both directions: Build creates the control with it, and
// Command finds the field by it when the text changes.
struct BoxPlace {
  TextBox frmOptions::*box;
  int id;
  Place twips;
};

// Where the Qt window puts them, in the same twips.
constexpr LabelPlace kLabels[] = {
    {&frmOptions::Label5, {120, 105, 1260, 465}}, {&frmOptions::Label3, {120, 480, 1260, 465}},
    {&frmOptions::Label8, {135, 900, 1095, 255}}, {&frmOptions::Label1, {135, 1300, 1095, 255}},
    {&frmOptions::Label2, {135, 1700, 855, 345}},
};

constexpr BoxPlace kBoxes[] = {
    {&frmOptions::CalculatorPath, kCalculatorPathBox, {kBoxLeft, 100, 3135, 330}},
    {&frmOptions::TextEditorPath, kTextEditorPathBox, {kBoxLeft, 500, 3135, 330}},
    {&frmOptions::Author, kAuthorBox, {kBoxLeft, 900, 3135, 330}},
    {&frmOptions::RenderPath, kRenderPathBox, {kBoxLeft, 1300, 3135, 330}},
    {&frmOptions::DecimalSymbol, kDecimalSymbolBox, {kBoxLeft, 1700, 495, 350}},
};

}  // namespace

// The order matters: Build reads captions, texts and the place from the record, so Form_Load must
// run first, and the font must exist before the controls take it. If Form_Load throws a standard
// exception, it is reported and the window is still built.
OptionsWindow::OptionsWindow(Form1& form, HWND owner)
    : form_(form), owner_(owner), scale_(ScaleOf(owner)) {
  font_ = std::make_unique<ControlFont>(scale_);
  RunHandler(form_, [this] { Form_Load(record_, form_); });
  window_ = CreateEmptyDialog(owner_, kFixedDialog, Procedure, reinterpret_cast<LPARAM>(this));
  if (window_) Build();
}

// After RunModal the handle is null and nothing is left to do. Otherwise the window goes here,
// before the members are released, so the controls do not outlive their font.
OptionsWindow::~OptionsWindow() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

void OptionsWindow::Build() {
  SetWindowTextW(window_, Widen(record_.Caption).c_str());
  tips_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                          window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  int labelId = kOptionsFirstLabel;
  for (const LabelPlace& place : kLabels) {
    const Label& label = record_.*place.label;
    // SS_NOTIFY lets the label receive mouse messages; without it they would pass through to the
    // dialog and no tool tip would appear.
    HWND control = AddControl(window_, L"STATIC", label.Caption, SS_LEFT | SS_NOTIFY, labelId++,
                              place.twips, scale_, font_->Handle());
    if (!label.ToolTipText.empty() && tips_) {
      const std::wstring tip = Widen(label.ToolTipText);
      TTTOOLINFOW info{};
      info.cbSize = sizeof info;
      // The tool is named by its window handle, and the tip control subclasses it to see the mouse
      // by itself, so no messages need relaying.
      info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      info.hwnd = window_;
      info.uId = reinterpret_cast<UINT_PTR>(control);
      info.lpszText = const_cast<wchar_t*>(tip.c_str());
      SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
  }
  // Creation order is also the Tab order: the boxes as the table lists them, then OK, then Cancel.
  for (const BoxPlace& place : kBoxes) {
    HWND box = AddControl(window_, L"EDIT", (record_.*place.box).Text(),
                          ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, place.id, place.twips, scale_,
                          font_->Handle(), WS_EX_CLIENTEDGE);
    // This limits what the user can type; a longer text already loaded from the record is not cut.
    if (place.id == kAuthorBox) SendMessageW(box, EM_LIMITTEXT, kAuthorMaxLength, 0);
  }
  AddControl(window_, L"BUTTON", record_.cmdOK.Caption, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
             {2160, 1900, 1095, 375}, scale_, font_->Handle());
  AddControl(window_, L"BUTTON", record_.cmdCancel.Caption, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL,
             {3480, 1900, 1095, 375}, scale_, font_->Handle());
  SendMessageW(window_, DM_SETDEFID, IDOK, 0);
  PlaceOuter(window_, record_.Place, scale_);
  SetFocus(GetDlgItem(window_, kCalculatorPathBox));
}

INT_PTR CALLBACK OptionsWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // This arrives while CreateEmptyDialog is still running, before window_ is assigned, so only
    // the pointer is stored. Earlier messages find it null and get the default handling.
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    return FALSE;  // the focus is set once the boxes are there
  }
  auto* self = reinterpret_cast<OptionsWindow*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!self) return FALSE;
  switch (message) {
    case WM_COMMAND: self->Command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_CLOSE: self->Command(IDCANCEL, BN_CLICKED); return TRUE;
    default: return FALSE;
  }
}

void OptionsWindow::Command(int id, int code) {
  if (id == IDOK && code == BN_CLICKED) {
    RunHandler(form_, [this] { record_.cmdOK.Press(); });
    // The window stays open if the OK handler did not close the record, so the user can correct
    // the entries and try again.
    if (record_.Closed) Finish();
    return;
  }
  if (id == IDCANCEL && code == BN_CLICKED) {
    // Cancel, Esc and the close box all leave the settings as they were.
    if (!record_.Closed) RunHandler(form_, [this] { record_.cmdCancel.Press(); });
    Finish();
    return;
  }
  if (code == EN_CHANGE) {
    // A change from a control that is not in the table matches no row and is ignored.
    for (const BoxPlace& place : kBoxes) {
      if (place.id != id) continue;
      TextBox& box = record_.*place.box;
      const std::string text = WindowText(GetDlgItem(window_, id));
      RunHandler(form_, [&box, &text] { box.SetText(text); });
    }
  }
}

void OptionsWindow::Finish() {
  // Modal: the loop ends and then destroys the window, after the owner is
  // enabled again.
  if (!modal_ && IsWindow(window_)) DestroyWindow(window_);
}

void OptionsWindow::RunModal() {
  // The window may not have been created; then the call returns without showing anything.
  if (!window_) return;
  modal_ = true;
  // The qualifier is needed because the member function of the same name hides the free one.
  win32::RunModal(window_, owner_, [this] { return record_.Closed; });
  // The loop has destroyed the window, so the handle is cleared to keep the destructor from using
  // it.
  window_ = nullptr;
}

void RunOptionsDialog(Form1& form, HWND owner) {
  OptionsWindow dialog(form, owner);
  dialog.RunModal();
}

}  // namespace quillon::win32
