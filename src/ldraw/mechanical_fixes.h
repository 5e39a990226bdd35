// The fixes of a file's findings that cannot change its shape: a line
// written twice or a face or line that covers nothing removed, a bow-tie
// quad's corners put in order, a bent quad split into two triangles. Line
// ends are kept as the file has them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ldraw/diagnostic.h"

namespace quillon::ldraw {

struct FixedText {
  std::string text;
  size_t fixes = 0;  // lines changed or removed
  std::string diff;  // unified, "--- NAME" / "+++ NAME"; empty when nothing changed
};

// `text`: a whole file that is not an MPD; `findings`: those about it
// (others, and those of MPD files, are passed over); `name`: for the diff.
FixedText FixMechanically(std::string_view text, const Diagnostics& findings,
                          const std::string& shown, const std::string& name);

}  // namespace quillon::ldraw
