#include "viewer/viewer_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <new>

#include "toolkit/atomic_file.h"
#include "viewer/window_place.h"
#include "viewing/view_menu.h"
#include "viewing/viewer_settings.h"
#include "viewing/viewer_status.h"

namespace quillon::viewer {
ViewerWindow::ViewerWindow(std::string path, std::unique_ptr<ModelSource> source,
                           const RenderOptions& options, ViewPreset view, int samples)
    : path_(std::move(path)),
      source_(std::move(source)),
      view_(new ViewWidget(this, samples)),
      status_(new QLabel(this)),
      problems_(new ProblemsPanel(this)) {
  setWindowTitle(QFileInfo(QString::fromStdString(path_)).fileName() + " - quillon-view");
  setCentralWidget(view_);
  addDockWidget(Qt::RightDockWidgetArea, problems_);
  resizeDocks({problems_}, {400}, Qt::Horizontal);
  connect(problems_, &ProblemsPanel::Chosen, this, &ViewerWindow::ShowFinding);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  statusBar()->addWidget(status_, 1);
  view_->SetOptions(options);
  view_->ViewCamera().SetView(view);
  BuildMenus();
  connect(&watcher_, &FileWatcher::Changed, this, &ViewerWindow::Reload);
  connect(view_, &ViewWidget::RenderFailed, this,
          [this](const QString& error) { status_->setText("Cannot draw: " + error); });
  PlaceWindow();
  Reload();
}

void ViewerWindow::PlaceWindow() {
  const OpeningPlace opening =
      ViewerOpeningPlace([](int x, int y) { return AreaOf(AvailableAreaAt(QPoint(x, y))); });
  resize(opening.place.width, opening.place.height);
  if (opening.moved) move(opening.place.left, opening.place.top);
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
  // Kept for the next start; a settings file that cannot take it is no
  // reason to stay open.
  const QRect frame = frameGeometry();
  StoreViewerPlace({frame.left(), frame.top(), width(), height()});
  QMainWindow::closeEvent(event);
}

QString ViewerWindow::StatusText() const { return status_->text(); }

void ViewerWindow::Open(const std::string& path) {
  path_ = path;
  setWindowTitle(QFileInfo(QString::fromStdString(path_)).fileName() + " - quillon-view");
  shown_ = false;  // fitted to the new file
  Reload();
  // A settings file that cannot take the list is no reason not to show the file.
  AddRecentViewerFile(path_);
  FillRecentMenu();
}

void ViewerWindow::FillRecentMenu() {
  recent_->clear();
  for (const std::string& path : RecentViewerFiles()) {
    QAction* a = recent_->addAction(QString::fromStdString(path));
    connect(a, &QAction::triggered, this, [this, path] { Open(path); });
  }
  recent_->setEnabled(!recent_->isEmpty());
}

void ViewerWindow::ShowFinding(int index) {
  const bool known = index >= 0 && static_cast<size_t>(index) < marks_.size();
  view_->ShowMark(known ? marks_[index] : ldraw::Mark{}, known);
  // A finding about a line of Quillon's preview: Quillon selects that line
  // of its output box. A file that cannot be written only loses that.
  const std::string& preview = source_->PreviewFile();
  if (known && static_cast<size_t>(index) < findings_.size() && !preview.empty() &&
      findings_[index].file == preview && findings_[index].line > 0) {
    std::string error;
    WriteFileAtomically(ChosenLinePath(preview), std::to_string(findings_[index].line) + "\n",
                        error);
  }
}

void ViewerWindow::Reload() {
  const long long started = FileWatcher::Now();
  std::string error;
  std::optional<ldraw::Model> model;
  try {
    model = source_->Read(path_, error);
  } catch (const std::bad_alloc&) {
    // The picture drawn before stays: it is still right for what it shows.
    status_->setText(QString::fromStdString(OutOfMemoryStatus(path_)));
    watcher_.Watch({path_}, started);
    return;
  }
  if (!model) {
    // The file is gone or unreadable for now (perhaps being replaced):
    // keep the picture and watch for its return.
    status_->setText(QString::fromStdString(path_ + ": " + error));
    watcher_.Watch({path_}, started);
    return;
  }
  status_->setText(QString::fromStdString(StatusLine(model->report)));
  watcher_.Watch(model->filesRead, started);
  view_->SetModelScale(source_->ModelScale());
  view_->SetScene(std::move(model->scene),
                  shown_ ? ViewWidget::Framing::Follow : ViewWidget::Framing::Fit);
  marks_ = std::move(model->marks);
  findings_ = model->report.diagnostics;
  problems_->Show(model->report.diagnostics, model->report.omitted);
  shown_ = true;
  emit Reloaded();
}

void ViewerWindow::SetOption(void (*change)(RenderOptions&, bool), bool on) {
  RenderOptions options = view_->Options();
  change(options, on);
  view_->SetOptions(options);
}

void ViewerWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("&Open...", QKeySequence::Open, this, [this] {
    const QString chosen =
        QFileDialog::getOpenFileName(this, "Open",
                                     QFileInfo(QString::fromStdString(path_)).absolutePath(),
                                     "LDraw files (*.dat *.ldr *.mpd);;All files (*)");
    if (!chosen.isEmpty()) Open(chosen.toStdString());
  });
  recent_ = file->addMenu("Open &Recent");
  connect(recent_, &QMenu::aboutToShow, this, &ViewerWindow::FillRecentMenu);
  FillRecentMenu();
  file->addAction("&Reload", QKeySequence::Refresh, this, &ViewerWindow::Reload);
  // Closing keeps the window's place.
  file->addAction("&Quit", QKeySequence::Quit, this, &QWidget::close);

  QMenu* viewMenu = menuBar()->addMenu("&View");
  for (const PresetAction& p : kPresets) {
    const ViewPreset preset = p.preset;
    viewMenu->addAction(p.text, QKeySequence(p.shortcut), this,
                        [this, preset] { view_->SetView(preset); });
  }
  viewMenu->addAction("Fi&t", QKeySequence(Qt::Key_Home), view_, &ViewWidget::Fit);
  viewMenu->addSeparator();

  const RenderOptions& o = view_->Options();
  auto toggle = [&](const char* text, const char* shortcut, bool checked,
                    void (*change)(RenderOptions&, bool)) {
    QAction* a = viewMenu->addAction(text);
    a->setShortcut(QKeySequence(shortcut));
    a->setCheckable(true);
    a->setChecked(checked);
    connect(a, &QAction::toggled, this, [this, change](bool on) { SetOption(change, on); });
  };
  toggle("&Edges", "E", o.edges, [](RenderOptions& r, bool on) { r.edges = on; });
  toggle("&BFC", "B", o.bfc, [](RenderOptions& r, bool on) { r.bfc = on; });
  toggle("&Wireframe", "W", o.wireframe, [](RenderOptions& r, bool on) { r.wireframe = on; });
  toggle("&Smooth Shading", "S", o.smooth, [](RenderOptions& r, bool on) { r.smooth = on; });
  BuildDrawingMenus(viewMenu);
  viewMenu->addSeparator();
  QAction* panel = problems_->toggleViewAction();
  panel->setText("&Problems");
  panel->setShortcut(QKeySequence("P"));
  viewMenu->addAction(panel);

  QMenu* clines = viewMenu->addMenu("&Conditional Lines");
  auto* group = new QActionGroup(this);
  for (const auto& [text, mode] : kConditionalLineModes) {
    QAction* a = clines->addAction(text);
    a->setCheckable(true);
    a->setChecked(o.conditionalLines == mode);
    group->addAction(a);
    const ConditionalLines m = mode;
    connect(a, &QAction::triggered, this, [this, m] {
      RenderOptions options = view_->Options();
      options.conditionalLines = m;
      view_->SetOptions(options);
    });
  }
}

void ViewerWindow::BuildDrawingMenus(QMenu* viewMenu) {
  QMenu* widths = viewMenu->addMenu("Line Wi&dth");
  auto* group = new QActionGroup(this);
  for (float w : kLineWidths) {
    QAction* a = widths->addAction(QString::number(w) + " px");
    a->setCheckable(true);
    a->setChecked(view_->Options().lineWidth == w);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, w] {
      RenderOptions options = view_->Options();
      options.lineWidth = w;
      view_->SetOptions(options);
    });
  }
}

}  // namespace quillon::viewer
