// The checks that need only one file's own text: its header, its BFC
// statements, the shape of each face and line, and lines written twice.
// Lines the reader does not understand are skipped here (the model reports
// them); what references resolve to is the model's concern too.
#pragma once

#include "ldraw/checked_file.h"
#include "ldraw/diagnostic.h"

namespace quillon::ldraw {

// Every finding, in line order (those about the file as a whole, line 0,
// first). An embedded file's text may start with its own 0 FILE line. At
// most kMaxDiagnosticsPerFile of each code; the rest are added to `omitted`.
Diagnostics CheckFileText(const CheckedFile& file, Omitted* omitted = nullptr);

}  // namespace quillon::ldraw
