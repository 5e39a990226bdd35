// The viewer's status line after a reading: the counts and findings in
// brief, and the first error where it is.
#pragma once

#include <string>

#include "ldraw/model.h"

namespace quillon::viewer {

// ldraw::ReportSummary, then "; first error: FILE:LINE: message" when
// there is an error (FILE without its folder).
std::string StatusLine(const ldraw::Report& report);

// The text of a reading that ran out of memory: the picture stays.
std::string OutOfMemoryStatus(const std::string& path);

}  // namespace quillon::viewer
