// The viewer's window: the 3D view, the View menu, a status bar with the
// counts and what could not be drawn, and a reload whenever a file the
// model was read from changes (the camera stays).
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <memory>
#include <string>

#include "viewer/file_watcher.h"
#include "viewer/model_source.h"
#include "viewer/view_widget.h"

namespace quillon::viewer {

class ViewerWindow : public QMainWindow {
  Q_OBJECT
 public:
  ViewerWindow(std::string path, std::unique_ptr<ModelSource> source, const RenderOptions& options,
               ViewPreset view);

  ViewWidget& View() { return *view_; }
  QString StatusText() const;

 public slots:
  // Reads the model again; keeps the camera after the first reading.
  void Reload();

 signals:
  void Reloaded();

 private:
  void BuildMenus();
  void SetOption(void (*change)(RenderOptions&, bool), bool on);

  std::string path_;
  std::unique_ptr<ModelSource> source_;
  ViewWidget* view_;
  QLabel* status_;
  FileWatcher watcher_;
  bool shown_ = false;
};

}  // namespace quillon::viewer
