#include "gui/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <exception>

#include "gui/about_box.h"
#include "gui/appearance.h"
#include "gui/chosen_line_watch.h"
#include "gui/dialog_answers.h"
#include "gui/edit_focus.h"
#include "gui/find_bar_binding.h"
#include "gui/frame_binding.h"
#include "gui/help_window.h"
#include "gui/menu_bar.h"
#include "gui/options_dialog.h"
#include "gui/output_binding.h"
#include "gui/output_view.h"
#include "gui/progress_panel.h"
#include "gui/qt_services.h"
#include "gui/qt_text.h"
#include "gui/surface_widgets.h"
#include "gui/window_geometry.h"
#include "preview/preview_writer.h"
#include "shell/startup.h"
#include "window/main_layout.h"

namespace quillon::gui {

MainWindow::MainWindow(Form1& form, QtServices& services)
    : form_(form), services_(services), scale_(ScaleOf()), controls_(CreateMainControls(scale_)) {
  setFont(ControlFont());
  setWindowIcon(AppIcon());
  setCentralWidget(controls_.surface);
  services_.SetOwner(this);
  form_.PreviewFilesEnabled = true;
  // A keystroke in a big output text does not wait for its preview files.
  form_.PreviewWrites = std::make_shared<PreviewWriter>();
  BuildMenuBar(menuBar(), form_, *this, bindings_, actions_);
  BindControls();
  BindSettingsFrame();
  BindEditTargets();
  WireWindowEvents();
  WireSecondaryWindows();
  Refresh();
}

MainWindow::~MainWindow() {
  Unload();
  form_.Picture1.Redraw = nullptr;
  form_.OpenOptionsDialog = form_.OpenHelpWindow = form_.OpenAboutBox = nullptr;
  editFocus_.reset();
  form_.Focused = nullptr;
  services_.SetOwner(nullptr);
}

void MainWindow::BindControls() {
  Form1& f = form_;
  MainControls& c = controls_;
  auto add = [this](Binding* binding) { bindings_.emplace_back(binding); };
  add(new ListBinding(*this, c.ComboType, f.ComboType));
  add(new ListBinding(*this, c.ComboDivisions, f.ComboDivisions));
  add(new TextBinding(*this, c.Divisions_TextBox, f.Divisions_TextBox));
  add(new ScrollBinding(*this, c.Divisions_VScroll, f.Divisions_VScroll));
  add(new ListBinding(*this, c.ComboSegments, f.ComboSegments));
  add(new TextBinding(*this, c.Segments_TextBox, f.Segments_TextBox));
  add(new ScrollBinding(*this, c.Segments_VScroll, f.Segments_VScroll));
  add(new ListBinding(*this, c.ComboTorusType, f.ComboTorusType));
  add(new LabelBinding(*this, c.SizeLabel, f.SizeLabel));
  add(new TextBinding(*this, c.Size_TextBox, f.Size_TextBox));
  add(new ScrollBinding(*this, c.Size_VScroll, f.Size_VScroll));
  add(new EditableListBinding(*this, c.ComboWinding, f.ComboWinding));
  add(new LabelBinding(*this, c.Label2, f.Label2));
  add(new TextBinding(*this, c.TorusMajorRadius_TextBox, f.TorusMajorRadius_TextBox));
  add(new ScrollBinding(*this, c.TorusMajorRadius_VScroll, f.TorusMajorRadius_VScroll));
  add(new TextBinding(*this, c.TorusTubeRadius_TextBox, f.TorusTubeRadius_TextBox));
  add(new ScrollBinding(*this, c.TorusTubeRadius_VScroll, f.TorusTubeRadius_VScroll));
  add(new ButtonBinding(*this, c.RenderButton, f.RenderButton));
  add(new ScrollBinding(*this, c.Render_Vscroll, f.Render_Vscroll));
  add(new ButtonBinding(*this, c.OkButton, f.OkButton));
  add(new ButtonBinding(*this, c.SaveButton, f.SaveButton));
  add(new ButtonBinding(*this, c.ExitButton, f.ExitButton));
  add(new OutputBinding(*this, c.RichTextBox, f.RichTextBox, scale_));
  add(new FindBarBinding(*this, c.FindBar, f, scale_, c.RichTextBox, this));
  add(new FrameBinding(*this, c.NotesFrame, f.NotesFrame, scale_));
  add(new ShownTextBinding(*this, c.NotesRichTextBox, f.NotesRichTextBox));
}

void MainWindow::BindSettingsFrame() {
  Form1& f = form_;
  MainControls& c = controls_;
  bindings_.emplace_back(new FrameBinding(*this, c.SettingsFrame, f.SettingsFrame, scale_));
  const std::pair<QLineEdit*, TextBox*> boxes[] = {{c.Author, &f.Author},
                                                   {c.CalculatorPath, &f.CalculatorPath},
                                                   {c.TextEditorPath, &f.TextEditorPath},
                                                   {c.RenderPath, &f.RenderPath},
                                                   {c.DecimalSymbol, &f.DecimalSymbol},
                                                   {c.TempFile1TextBox, &f.TempFile1TextBox},
                                                   {c.TempFile2TextBox, &f.TempFile2TextBox}};
  for (const auto& [widget, model] : boxes)
    bindings_.emplace_back(new ShownBoxBinding(*this, widget, *model));
}

void MainWindow::BindEditTargets() {
  editFocus_ = std::make_unique<EditFocus>(form_, this);
  Form1& f = form_;
  MainControls& c = controls_;
  const std::pair<QLineEdit*, TextBox*> boxes[] = {
      {c.Divisions_TextBox, &f.Divisions_TextBox},
      {c.Segments_TextBox, &f.Segments_TextBox},
      {c.Size_TextBox, &f.Size_TextBox},
      {c.TorusMajorRadius_TextBox, &f.TorusMajorRadius_TextBox},
      {c.TorusTubeRadius_TextBox, &f.TorusTubeRadius_TextBox}};
  for (const auto& [widget, model] : boxes)
    editFocus_->Add(widget, std::make_unique<TextBoxEditTarget>(*model), widget->isReadOnly());
  editFocus_->Add(c.RichTextBox, std::make_unique<OutputBoxEditTarget>(f.RichTextBox), false);
}

void MainWindow::WireWindowEvents() {
  Form1& f = form_;
  MainControls& c = controls_;
  c.surface->onDoubleClick = [this, &f] { Dispatch([&f] { Raise(f.DblClick); }); };
  c.ComboWinding->lineEdit()->installEventFilter(this);
  f.Picture1.Width = layout::Picture1.Width;
  f.Picture1.Redraw = [this](const ProgressPanel& panel) { ShowProgress(panel); };
}

void MainWindow::WireSecondaryWindows() {
  form_.OpenOptionsDialog = [this] { RunOptionsDialog(form_, this); };
  form_.OpenHelpWindow = [this] { RunHelpWindow(form_, this); };
  form_.OpenAboutBox = [this] { RunAboutBox(form_, this); };
}

void MainWindow::Load() {
  Dispatch([this] { Form_Load(form_); });
  // The viewer's chosen findings select their lines in the output box.
  if (form_.PreviewFilesEnabled) new ChosenLineWatch(*this, form_, this);
}

QAction* MainWindow::Action(const MenuItem& item) const {
  const auto found = actions_.find(&item);
  return found != actions_.end() ? found->second : nullptr;
}

bool MainWindow::Dispatch(const std::function<void()>& handler) {
  if (refreshing_ || running_ > 0) return false;
  ++running_;
  try {
    PullSelections();
    handler();
  } catch (const std::exception& e) {
    ReportError(e.what());
  } catch (...) {
    ReportError("unknown error");
  }
  --running_;
  Refresh();
  if (layoutPending_) RunLayoutRule();
  if ((form_.UnloadRequested || closePending_) && !unloaded_) close();
  return true;
}

void MainWindow::ReportError(const char* what) {
  // What escapes a handler is reported, and the program goes on.
  try {
    services_.ShowMessage(std::string("Run-time error: ") + what, {}, MessageIcon::Exclamation);
  } catch (...) {
  }
}

void MainWindow::PullSelections() {
  for (const auto& binding : bindings_) binding->Pull();
}

void MainWindow::Refresh() {
  refreshing_ = true;
  try {
    for (const auto& binding : bindings_) binding->Refresh();
    const QString title = ToQt(form_.Caption);
    if (windowTitle() != title) setWindowTitle(title);
    controls_.Picture1->SetBars(form_.Picture1);
    controls_.Picture1->setVisible(form_.Picture1.Visible);
    if (form_.Picture1.Visible) controls_.Picture1->raise();
    controls_.Picture1->update();
    if (!StandsAt(this, form_.Window, scale_) && !SamePlace(form_.Window, applied_)) ApplyPlace();
  } catch (const std::exception& e) {
    // Showing a model cannot fail but for want of memory; the window goes on.
    refreshing_ = false;
    ReportError(e.what());
  }
  refreshing_ = false;
}

}  // namespace quillon::gui
