// quillon-view: shows an LDraw file in a window and follows its changes, or
// renders one picture of it (-o), or reports what it read (--check).
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <new>

#include "viewer/offscreen_view.h"
#include "viewer/termination_close.h"
#include "viewer/viewer_window.h"
#include "viewing/view_commands.h"

namespace {

using namespace quillon;
using namespace quillon::viewer;

bool HasDisplay() {
  return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

int Snapshot(int argc, char** argv, const ViewRequest& request) {
  int exitCode = kExitClean;
  std::optional<ldraw::Model> model = ModelToDraw(request, std::cerr, exitCode);
  if (!model) return exitCode;
  // Without a display Qt's default platform would abort; the offscreen one
  // lets us say so.
  if (!HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  OffscreenView view(request.samples);
  QString glError;
  if (!view.Start(glError)) {
    std::cerr << "quillon-view: " << glError.toStdString()
              << " (without a display, run it under xvfb-run)\n";
    return kExitFindings;
  }
  const ldraw::Bounds bounds = ldraw::SceneBounds(model->scene);
  view.Upload(model->scene);
  // The GPU holds the drawing now: the model's memory goes before the picture's.
  model.reset();
  Camera camera;
  camera.SetView(request.view);
  camera.Fit(bounds, request.width, request.height);
  const QImage picture = view.Picture(camera, request.options, request.width, request.height);
  if (!picture.save(QString::fromStdString(*request.output), "PNG")) {
    std::cerr << "quillon-view: cannot write " << *request.output << '\n';
    return kExitFindings;
  }
  return kExitClean;
}

int Window(int argc, char** argv, const ViewRequest& request) {
  std::string error;
  if (!ldraw::CanReadFile(request.file, error)) {
    std::cerr << "quillon-view: " << request.file << ": " << error << '\n';
    return kExitNoFile;
  }
  if (!HasDisplay()) {
    std::cerr << "quillon-view: no display to open a window on (-o renders a picture)\n";
    return kExitFindings;
  }
  QSurfaceFormat::setDefaultFormat(ViewerSurfaceFormat(request.samples));
  QApplication app(argc, argv);
  // These platforms have no OpenGL window, and Qt does not survive trying.
  if (QGuiApplication::platformName() == "offscreen" ||
      QGuiApplication::platformName() == "minimal") {
    std::cerr << "quillon-view: the platform " << QGuiApplication::platformName().toStdString()
              << " cannot show a window (-o renders a picture)\n";
    return kExitFindings;
  }
  ViewerWindow window(request.file, MakeModelSource(request.library, request.maxFaces),
                      request.options, request.view, request.samples);
  CloseOnTermination(&window);
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  ViewRequest request;
  if (const std::optional<int> code = ParseViewRequest(argc, argv, request)) return *code;
  try {
    if (request.check) return CheckCommand(request, std::cout, std::cerr);
    if (request.output) return Snapshot(argc, argv, request);
    return Window(argc, argv, request);
  } catch (const std::bad_alloc&) {
    std::cerr << "quillon-view: " << request.file
              << ": not enough memory to read or draw it (--max-faces limits the drawing)\n";
    return kExitFindings;
  } catch (const std::exception& e) {
    std::cerr << "quillon-view: " << e.what() << '\n';
    return kExitFindings;
  }
}
