// What quillon-view does before any window system is needed, the same in
// every front end: --check's report, and the model a picture is drawn of.
#pragma once

#include <iosfwd>
#include <optional>

#include "ldraw/model.h"
#include "viewing/view_request.h"

namespace quillon::viewer {

// The counts and the findings on `out`, as quillon-check --counts prints
// them, or why the file could not be read on `err`; the exit code.
int CheckCommand(const ViewRequest& request, std::ostream& out, std::ostream& err);

// The model of the request, read and meshed for a picture; nothing, with
// the message written to `err` and `exitCode` set, when it cannot be read
// or is too large to draw.
std::optional<ldraw::Model> ModelToDraw(const ViewRequest& request, std::ostream& err,
                                        int& exitCode);

}  // namespace quillon::viewer
