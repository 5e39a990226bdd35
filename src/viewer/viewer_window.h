// The viewer's window: the 3D view, the View menu, the problems panel, a
// status bar with the counts and what could not be drawn, and a reload
// whenever a file the model was read from changes (the camera stays while
// the model stays about where it was), File > Open with its recent files.
// It opens where it was last closed, or beside Quillon's window, always
// within the screen, and keeps its place however it closes.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <memory>
#include <string>

#include "viewer/file_watcher.h"
#include "viewer/problems_panel.h"
#include "viewer/view_widget.h"
#include "viewing/model_source.h"

namespace quillon::viewer {

class ViewerWindow : public QMainWindow {
  Q_OBJECT
 public:
  ViewerWindow(std::string path, std::unique_ptr<ModelSource> source, const RenderOptions& options,
               ViewPreset view, int samples = kDefaultSamples);

  ViewWidget& View() { return *view_; }
  ProblemsPanel& Problems() { return *problems_; }
  QString StatusText() const;

 public slots:
  // Reads the model again; after the first reading the camera follows
  // (ViewWidget::Framing::Follow).
  void Reload();
  // Shows the file at `path` in place of the one shown, fitted, and puts it
  // first in the recent files.
  void Open(const std::string& path);

 signals:
  void Reloaded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void FillRecentMenu();
  void BuildDrawingMenus(QMenu* viewMenu);
  void PlaceWindow();
  void SetOption(void (*change)(RenderOptions&, bool), bool on);
  // Marks finding `index` in the view, zoomed in on with its corners
  // numbered; -1: no mark.
  void ShowFinding(int index);

  std::string path_;
  std::unique_ptr<ModelSource> source_;
  ViewWidget* view_;
  QLabel* status_;
  ProblemsPanel* problems_;
  std::vector<ldraw::Mark> marks_;
  ldraw::Diagnostics findings_;
  FileWatcher watcher_;
  QMenu* recent_ = nullptr;
  bool shown_ = false;
};

}  // namespace quillon::viewer
