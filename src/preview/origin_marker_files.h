// The origin markers the preview files reference (zerobase.dat, point.dat),
// written beside them so that any viewer finds them.
#pragma once

#include <string>

namespace quillon {

// Writes each marker file that `folder` does not hold yet. A failure is
// left unreported: the previews work without them.
void WriteMissingMarkerFiles(const std::string& folder);

}  // namespace quillon
