// Multi-part files: `0 FILE name` starts an embedded file, `0 NOFILE` ends
// it, and `0 !DATA name` starts a block of data (a picture) that is not
// drawn. The first embedded file is the model.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ldraw/line_reader.h"

namespace quillon::ldraw {

struct EmbeddedFile {
  std::string name;       // as the 0 FILE line gives it
  std::string_view text;  // its lines, without the 0 FILE and 0 NOFILE lines
  int headerLine = 0;     // the 0 FILE (or 0 !DATA) line
  bool data = false;      // a 0 !DATA block
};

// The embedded files of an MPD text, in order, from the text's lines as
// read; none when the text is a plain file (its first line that is not
// blank is no `0 FILE`).
std::vector<EmbeddedFile> SplitMpd(std::string_view text, const LdrawLines& lines);

}  // namespace quillon::ldraw
