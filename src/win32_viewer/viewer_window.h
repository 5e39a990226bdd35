// quillon-view.exe's window: the model drawn in a WGL context, turned,
// moved and zoomed with the mouse and keys as on Linux, read again when
// its files change.
#pragma once

#include <iosfwd>

#include "viewing/view_request.h"

namespace quillon::win32_viewer {

// Shows the request's file until the window is closed; the exit code, with
// any message written to `err`.
int RunViewerWindow(const viewer::ViewRequest& request, std::ostream& err);

}  // namespace quillon::win32_viewer
