/*
 * Shows a frmAbout record as a native dialog and passes button clicks back to the record's
 * handlers. The constructor loads the record, creates the window and builds the controls from the
 * record's captions. Procedure finds the object through the window's user data and hands clicks to
 * Command, which sets closing_ to end a modal run or destroys a modeless window itself.
 */
#include "win32/about_window.h"

#include "win32/secondary_windows.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

constexpr DWORD kFixedDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The program's icon (resource 1) when it has one, else the system's.
HICON ProgramIcon() {
  if (HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1))) return icon;
  return LoadIconW(nullptr, IDI_APPLICATION);
}

}  // namespace

AboutWindow::AboutWindow(Form1& form, HWND owner)
    : form_(form), owner_(owner), scale_(ScaleOf(owner)) {
  font_ = std::make_unique<ControlFont>(scale_);
  title_ = std::make_unique<ControlFont>(scale_, 12, true);
  // Must run before Build, which copies the record's captions and place into the window.
  RunHandler(form_, [this] { Form_Load(record_, form_); });
  // `this` travels as the dialog's parameter and reaches Procedure with WM_INITDIALOG.
  window_ = CreateEmptyDialog(owner_, kFixedDialog, Procedure, reinterpret_cast<LPARAM>(this));
  if (window_) Build();
}

// The window goes before the font members are released, as its controls still use them. A modeless
// box may already have been destroyed by Command, which leaves window_ set, hence IsWindow.
AboutWindow::~AboutWindow() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

void AboutWindow::Build() {
  SetWindowTextW(window_, Widen(record_.Caption).c_str());
  HWND icon = AddControl(window_, L"STATIC", "", SS_ICON | SS_CENTERIMAGE | SS_REALSIZECONTROL,
                         kAboutIcon, {240, 180, 540, 540}, scale_, nullptr);
  SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(ProgramIcon()), 0);
  AddControl(window_, L"STATIC", record_.lblTitle.Caption, SS_LEFT | SS_NOPREFIX, kAboutTitle,
             {1050, 180, 4560, 420}, scale_, title_->Handle());
  AddControl(window_, L"STATIC", record_.lblVersion.Caption, SS_LEFT | SS_NOPREFIX, kAboutVersion,
             {1050, 600, 4560, 270}, scale_, font_->Handle());
  AddControl(window_, L"STATIC", record_.lblDescription.Caption, SS_LEFT | SS_NOPREFIX,
             kAboutDescription, {1050, 900, 4560, 1710}, scale_, font_->Handle());
  AddControl(window_, L"STATIC", record_.lblDisclaimer.Caption, SS_LEFT | SS_NOPREFIX,
             kAboutDisclaimer, {240, 2640, 5370, 420}, scale_, font_->Handle());
  AddControl(window_, L"STATIC", "", SS_ETCHEDHORZ, kAboutLine, {240, 3090, 5370, 30}, scale_,
             nullptr);
  AddControl(window_, L"BUTTON", record_.cmdSysInfo.Caption, BS_PUSHBUTTON | WS_TABSTOP,
             kAboutSysInfo, {2880, 3150, 1245, 330}, scale_, font_->Handle());
  AddControl(window_, L"BUTTON", record_.cmdOK.Caption, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
             {4365, 3150, 1245, 330}, scale_, font_->Handle());
  // Makes Enter press OK even while no button has the focus.
  SendMessageW(window_, DM_SETDEFID, IDOK, 0);
  PlaceOuter(window_, record_.Place, scale_);
  SetFocus(GetDlgItem(window_, IDOK));
}

INT_PTR CALLBACK AboutWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    // FALSE tells the system not to set the focus; Build does so once the OK button exists.
    return FALSE;
  }
  auto* self = reinterpret_cast<AboutWindow*>(GetWindowLongPtrW(window, DWLP_USER));
  // Some messages arrive before WM_INITDIALOG, when no object is stored yet.
  if (!self) return FALSE;
  switch (message) {
    case WM_COMMAND: self->Command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_CLOSE: self->Command(IDCANCEL, BN_CLICKED); return TRUE;
    default: return FALSE;
  }
}

void AboutWindow::Command(int id, int code) {
  // Enter and Esc come from the dialog keyboard handling with a code of 0, which equals
  // BN_CLICKED, so they pass this test.
  if (code != BN_CLICKED) return;
  if (id == kAboutSysInfo) {
    RunHandler(form_, [this] { record_.cmdSysInfo.Press(); });
  } else if (id == IDOK || id == IDCANCEL) {
    // OK, Enter, Esc and the close box all close the box.
    RunHandler(form_, [this] { record_.cmdOK.Press(); });
    closing_ = true;
    // In a modal run the window is left alone here, as the loop in RunModal watches closing_.
    if (!modal_ && IsWindow(window_)) DestroyWindow(window_);
  }
}

void AboutWindow::RunModal() {
  if (!window_) return;
  modal_ = true;
  // The qualified name reaches the free function; plain RunModal would find this member instead.
  // Clearing window_ afterwards keeps the destructor away from the old handle.
  win32::RunModal(window_, owner_, [this] { return closing_; });
  window_ = nullptr;
}

void RunAboutBox(Form1& form, HWND owner) {
  AboutWindow box(form, owner);
  box.RunModal();
}

}  // namespace quillon::win32
