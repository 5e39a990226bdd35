// quillon-view -o on Windows: the picture drawn in a hidden window's
// context, into a framebuffer, and written as a PNG file.
#pragma once

#include <iosfwd>

#include "viewing/view_request.h"

namespace quillon::win32_viewer {

// Draws the request's picture and writes it; the exit code, with any
// message written to `err`.
int RenderPicture(const viewer::ViewRequest& request, std::ostream& err);

}  // namespace quillon::win32_viewer
