#include "win32_viewer/viewer_window.h"

#include <ostream>

#include "ldraw/model.h"

namespace quillon::win32_viewer {

using namespace viewer;

int RunViewerWindow(const ViewRequest& request, std::ostream& err) {
  std::string error;
  if (!ldraw::CanReadFile(request.file, error)) {
    err << "quillon-view: " << request.file << ": " << error << '\n';
    return kExitNoFile;
  }
  err << "quillon-view: the window is not in this build yet (-o renders a picture)\n";
  return kExitFindings;
}

}  // namespace quillon::win32_viewer
