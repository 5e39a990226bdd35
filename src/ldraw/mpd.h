// Multi-part files: `0 FILE name` starts an embedded file, `0 NOFILE` ends
// it, and `0 !DATA name` starts a block of data (a picture) that is not
// drawn. The first embedded file is the model. A text is an MPD when its
// first line that is not blank is a `0 FILE`; an embedded file's lines are
// those between its marker line and the next.
#pragma once

#include "ldraw/line_reader.h"

namespace quillon::ldraw {

enum class MpdMarker { None, File, NoFile, Data };

// The marker a line holds; its name is the line's rest.
MpdMarker MarkerOf(const LdrawLine& line);

// Where the lines of the embedded file a marker line opens begin: past the
// marker line's break. `text`: the whole text the line is of.
size_t EmbeddedStart(std::string_view text, const LdrawLine& marker);

}  // namespace quillon::ldraw
