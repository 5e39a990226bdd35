/*
 * Joins the form's models to the window's native controls through bindings. Dispatch is the way in
 * for handlers: it takes focus and selections from the controls, runs the handler, then has
 * Refresh show the models again. The refreshing_ and running_ members refuse nested rounds, so a
 * notification caused by the window's own updates starts no handler. Construction runs from window
 * to scale, font, controls and menus, and then to the bindings that need them; destruction takes
 * the form's callbacks away before the window goes.
 */
#include "win32/main_window.h"

#include <exception>

#include "controls/edit_target.h"
#include "preview/preview_writer.h"
#include "shell/startup.h"
#include "toolkit/run_time_error.h"
#include "win32/chosen_line_watch.h"
#include "win32/control_factory.h"
#include "win32/find_bar_panel.h"
#include "win32/frame_window.h"
#include "win32/output_binding.h"
#include "win32/progress_panel.h"
#include "win32/secondary_windows.h"
#include "win32/tool_tips.h"
#include "win32/wide_text.h"
#include "win32/win32_services.h"
#include "win32/window_place.h"
#include "window/main_layout.h"

namespace quillon::win32 {
namespace {

constexpr const wchar_t* kWindowClass = L"QuillonMainWindow";

// An edit target that can be read and selected but not changed.
class ReadOnlyTarget : public EditTarget {
 public:
  // Takes over the inner target, which does the reading and selecting.
  explicit ReadOnlyTarget(std::unique_ptr<EditTarget> inner) : inner_(std::move(inner)) {}
  std::string SelectedText() const override { return inner_->SelectedText(); }
  // Dropped without an error, so a command that replaces the selection leaves the text as it was.
  void ReplaceSelection(std::string_view) override {}
  int TextLength() const override { return inner_->TextLength(); }
  void Select(int start, int length) override { inner_->Select(start, length); }

 private:
  std::unique_ptr<EditTarget> inner_;
};

}  // namespace

void RegisterMainWindowClass() {
  // A static local registers the class once, however many windows are made.
  static const bool done = [] {
    LoadLibraryW(L"Msftedit.dll");  // the RichEdit control of the output box
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = CS_DBLCLKS;
    c.lpfnWndProc = &MainWindow::Proc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    // Without an icon resource of its own the program shows the system's stock icon.
    if (!c.hIcon) c.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    c.lpszClassName = kWindowClass;
    return RegisterClassExW(&c) != 0;
  }();
  static_cast<void>(done);
}

MainWindow::MainWindow(Form1& form, Win32Services& services) : form_(form), services_(services) {
  RegisterMainWindowClass();
  // The last argument reaches the window procedure in the creation parameters. The default
  // position is provisional, since the model's place can only be converted to pixels once the
  // window gives its scale.
  window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, Widen(form_.Caption).c_str(),
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (!window_) throw RunTimeError("Can't create the window");
  scale_ = ScaleOf(window_);
  font_ = CreateWindowFont(scale_);
  controls_ = CreateMainControls(window_, scale_, font_);
  menus_ = BuildMenuBar(form_, *this);
  SetMenu(window_, menus_.Menu);
  tips_ = std::make_unique<ToolTips>(window_);
  services_.SetOwner(window_, this);
  form_.PreviewFilesEnabled = true;
  // A keystroke in a big output text does not wait for its preview files.
  form_.PreviewWrites = std::make_shared<PreviewWriter>();
  // The bindings take their handles from the controls and their items from the menus, so both must
  // be complete by now.
  BindControls();
  BindSettingsFrame();
  BindEditTargets();
  WireWindowEvents();
  Refresh();
}

MainWindow::~MainWindow() {
  // These two work with the window's handle, so they go while it is still valid.
  chosenLine_.reset();
  tips_.reset();
  Unload();
  // The form outlives this window, and these callbacks capture it; left in place, they would call
  // into a destroyed object.
  form_.Picture1.Redraw = nullptr;
  form_.OpenOptionsDialog = form_.OpenHelpWindow = form_.OpenAboutBox = nullptr;
  // This points at a target owned by editTargets_, which goes with the window.
  form_.Focused = nullptr;
  services_.SetOwner(nullptr, nullptr);
  if (window_) {
    // Cleared first, so that messages sent during the destruction don't find this object through
    // the window.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  // The menu bar is destroyed with its window, but the accelerator table and the font are not. The
  // font goes last, after the controls that draw with it.
  if (menus_.Shortcuts) DestroyAcceleratorTable(menus_.Shortcuts);
  if (font_) DeleteObject(font_);
}

// Takes ownership. The map by control holds a plain pointer to the same binding, and a binding
// without a control is left out of it.
void MainWindow::Add(Binding* binding) {
  bindings_.emplace_back(binding);
  if (binding->Control()) byControl_[binding->Control()] = binding;
}

void MainWindow::BindControls() {
  Form1& f = form_;
  MainControls& c = controls_;
  // The order of these calls is also the order in which Pull and Refresh go through the bindings.
  Add(new ListBinding(*this, c.ComboType, f.ComboType));
  Add(new ListBinding(*this, c.ComboDivisions, f.ComboDivisions));
  Add(new TextBinding(*this, c.Divisions_TextBox, f.Divisions_TextBox));
  Add(new ScrollBinding(*this, c.Divisions_VScroll, f.Divisions_VScroll));
  Add(new ListBinding(*this, c.ComboSegments, f.ComboSegments));
  Add(new TextBinding(*this, c.Segments_TextBox, f.Segments_TextBox));
  Add(new ScrollBinding(*this, c.Segments_VScroll, f.Segments_VScroll));
  Add(new ListBinding(*this, c.ComboTorusType, f.ComboTorusType));
  Add(new LabelBinding(*this, c.SizeLabel, f.SizeLabel));
  Add(new TextBinding(*this, c.Size_TextBox, f.Size_TextBox));
  Add(new ScrollBinding(*this, c.Size_VScroll, f.Size_VScroll));
  Add(new EditableListBinding(*this, c.ComboWinding, f.ComboWinding));
  Add(new LabelBinding(*this, c.Label2, f.Label2));
  Add(new TextBinding(*this, c.TorusMajorRadius_TextBox, f.TorusMajorRadius_TextBox));
  Add(new ScrollBinding(*this, c.TorusMajorRadius_VScroll, f.TorusMajorRadius_VScroll));
  Add(new TextBinding(*this, c.TorusTubeRadius_TextBox, f.TorusTubeRadius_TextBox));
  Add(new ScrollBinding(*this, c.TorusTubeRadius_VScroll, f.TorusTubeRadius_VScroll));
  Add(new ButtonBinding(*this, c.RenderButton, f.RenderButton));
  Add(new ScrollBinding(*this, c.Render_Vscroll, f.Render_Vscroll));
  Add(new ButtonBinding(*this, c.OkButton, f.OkButton));
  Add(new ButtonBinding(*this, c.SaveButton, f.SaveButton));
  Add(new ButtonBinding(*this, c.ExitButton, f.ExitButton));
  // The plain pointer is kept for RenewOutputBox; bindings_ owns the object.
  Add(output_ = new OutputBinding(*this, c.RichTextBox, f.RichTextBox, scale_));
  output_->SetRenewal([this] { return RenewOutputBox(); });
  // The find bar gets the address of the handle and not its value, because the output box is
  // replaced during the program's run.
  Add(findBar_ = new FindBarBinding(*this, c.FindBar, f, scale_, &c.RichTextBox));
  Add(new FrameBinding(*this, c.NotesFrame, f.NotesFrame, scale_));
  Add(new ShownTextBinding(*this, c.NotesRichTextBox, f.NotesRichTextBox));
  // The menu items move into bindings_, leaving empty pointers in the map, so they can't be
  // reached through it afterwards.
  for (auto& [id, item] : menus_.Items) bindings_.emplace_back(item.release());
}

void MainWindow::BindSettingsFrame() {
  Form1& f = form_;
  MainControls& c = controls_;
  Add(new FrameBinding(*this, c.SettingsFrame, f.SettingsFrame, scale_));
  const std::pair<HWND, TextBox*> boxes[] = {{c.Author, &f.Author},
                                             {c.CalculatorPath, &f.CalculatorPath},
                                             {c.TextEditorPath, &f.TextEditorPath},
                                             {c.RenderPath, &f.RenderPath},
                                             {c.DecimalSymbol, &f.DecimalSymbol},
                                             {c.TempFile1TextBox, &f.TempFile1TextBox},
                                             {c.TempFile2TextBox, &f.TempFile2TextBox}};
  for (const auto& [control, model] : boxes) Add(new ShownTextBinding(*this, control, *model));
}

void MainWindow::BindEditTargets() {
  Form1& f = form_;
  MainControls& c = controls_;
  const std::pair<HWND, TextBox*> boxes[] = {
      {c.Divisions_TextBox, &f.Divisions_TextBox},
      {c.Segments_TextBox, &f.Segments_TextBox},
      {c.Size_TextBox, &f.Size_TextBox},
      {c.TorusMajorRadius_TextBox, &f.TorusMajorRadius_TextBox},
      {c.TorusTubeRadius_TextBox, &f.TorusTubeRadius_TextBox}};
  for (const auto& [control, model] : boxes) {
    std::unique_ptr<EditTarget> target = std::make_unique<TextBoxEditTarget>(*model);
    // The control's own style decides. Divisions_TextBox was made read-only and gets the wrapper;
    // Size_TextBox was not and keeps the plain target.
    if (GetWindowLongW(control, GWL_STYLE) & ES_READONLY)
      target = std::make_unique<ReadOnlyTarget>(std::move(target));
    editTargets_[control] = std::move(target);
  }
  // This target works on the model and not on a handle, so it can pass unchanged to a renewed box.
  editTargets_[c.RichTextBox] = std::make_unique<OutputBoxEditTarget>(f.RichTextBox);
}

void MainWindow::WireWindowEvents() {
  Form1& f = form_;
  f.Picture1.Width = layout::Picture1.Width;
  f.Picture1.Redraw = [this](const ProgressPanel& panel) { ShowProgress(panel); };
  f.OpenOptionsDialog = [this] { RunOptionsDialog(form_, window_); };
  f.OpenHelpWindow = [this] { RunHelpWindow(form_, window_); };
  f.OpenAboutBox = [this] { RunAboutBox(form_, window_); };
}

HWND MainWindow::RenewOutputBox() {
  HWND old = controls_.RichTextBox;
  // The same id keeps the new box's notifications recognisable as the output box's.
  HWND fresh = CreateOutputBox(window_, scale_, GetDlgCtrlID(old));
  // It takes the old one's place in the Tab order.
  SetWindowPos(fresh, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  byControl_.erase(old);
  byControl_[fresh] = output_;
  // Only the owning pointer moves. The target keeps its address, so form_.Focused stays valid if
  // it points there.
  editTargets_[fresh] = std::move(editTargets_[old]);
  editTargets_.erase(old);
  controls_.RichTextBox = fresh;
  // Asked before the old box is destroyed, as it loses the focus with its window.
  const bool focused = GetFocus() == old;
  DestroyWindow(old);
  if (focused) SetFocus(fresh);
  return fresh;
}

void MainWindow::Load() {
  // Loading goes through Dispatch, so an error in it is reported and the controls are refreshed
  // afterwards.
  Dispatch([this] { Form_Load(form_); });
  // The viewer's chosen findings select their lines in the output box.
  if (form_.PreviewFilesEnabled)
    chosenLine_ = std::make_unique<ChosenLineWatch>(*this, form_, window_);
}

void MainWindow::Show(int how) {
  ShowWindow(window_, how);
  UpdateWindow(window_);
}

std::string MainWindow::ToolTipOf(HWND control) const { return tips_->Shown(control); }

int MainWindow::MenuId(const MenuItem& item) const {
  const auto found = menus_.Ids.find(&item);
  // An item without an id gives 0.
  return found != menus_.Ids.end() ? found->second : 0;
}

bool MainWindow::Dispatch(const std::function<void()>& handler) {
  // A refused handler is not queued, and false tells the caller that it didn't run. Text set by
  // Refresh, for example, can make a control report a change, which ends here.
  if (refreshing_ || running_ > 0) return false;
  ++running_;
  try {
    // Focus and selections are read before the handler, which works on the models and would
    // otherwise see old values.
    TrackFocus();
    PullSelections();
    handler();
  } catch (const std::exception& e) {
    ReportError(e.what());
  } catch (...) {
    ReportError("unknown error");
  }
  --running_;
  // Runs after a failure too, so the window shows whatever the handler had changed before it
  // stopped.
  Refresh();
  if (layoutPending_) RunLayoutRule();
  // Posted and not sent, so that the window closes only after this call and the control's
  // notification have returned.
  if ((form_.UnloadRequested || closePending_) && !unloaded_) PostMessageW(window_, WM_CLOSE, 0, 0);
  return true;
}

void MainWindow::TrackFocus() {
  // Menus and boxes take the focus for a while; the control keeps its role.
  HWND focus = GetFocus();
  // No focus, or focus in another top-level window, leaves form_.Focused as it was. Controls
  // inside the frames still count, as their root is this window.
  if (!focus || GetAncestor(focus, GA_ROOT) != window_) return;
  const auto found = editTargets_.find(focus);
  // A control of this window without an edit target, such as a button, clears it.
  form_.Focused = found != editTargets_.end() ? found->second.get() : nullptr;
}

void MainWindow::ReportError(const char* what) {
  // What escapes a handler is reported, and the program goes on.
  try {
    // Called from Dispatch, this runs while running_ is still raised, so events during the message
    // start no handler. A failure to show the message is dropped, as nothing is left to report it
    // with.
    services_.ShowMessage(std::string("Run-time error: ") + what, {}, MessageIcon::Exclamation);
  } catch (...) {
  }
}

void MainWindow::PullSelections() {
  for (const auto& binding : bindings_) binding->Pull();
}

void MainWindow::Refresh() {
  // Setting texts and positions makes controls send notifications; with this raised, Dispatch
  // turns them away.
  refreshing_ = true;
  try {
    for (const auto& binding : bindings_) {
      binding->Refresh();
      // A null tip means the binding has none to show, and the control's tool tip is left alone.
      if (const std::string* tip = binding->ToolTip()) tips_->Show(binding->Control(), *tip);
    }
    ShowControlText(window_, form_.Caption);
    SetProgressBars(controls_.Picture1, form_.Picture1);
    if (Shown(controls_.Picture1) != form_.Picture1.Visible)
      ShowWindow(controls_.Picture1, form_.Picture1.Visible ? SW_SHOWNA : SW_HIDE);
    if (form_.Picture1.Visible) {
      // This comes after the bindings because a frame being shown puts itself on top, and the
      // progress panel must lie over it.
      SetWindowPos(controls_.Picture1, HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      // Moving the panel up doesn't repaint it, so new bar values need this; FALSE leaves the
      // background unerased.
      InvalidateRect(controls_.Picture1, nullptr, FALSE);
    }
    // A place the logic gave, not one the window took from the user.
    if (!form_.Minimised && !StandsAt(window_, form_.Window, scale_) &&
        !SamePlace(form_.Window, applied_))
      ApplyPlace();
  } catch (const std::exception& e) {
    // Showing a model cannot fail but for want of memory; the window goes on.
    refreshing_ = false;
    // The flag is already lowered here, so it doesn't hold back handlers while the message is
    // open.
    ReportError(e.what());
  }
  refreshing_ = false;
}

}  // namespace quillon::win32
