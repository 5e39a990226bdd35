// A file as the checks of its own text take it: its text, its names, where
// it lies in a library, and the codes reported; and the count of findings
// left out.
#pragma once

#include <string>
#include <string_view>

#include "ldraw/code_selection.h"

namespace quillon::ldraw {

struct CheckedFile {
  std::string_view text;     // one file's text (for an MPD, one embedded file's lines)
  std::string shownName;     // put into Diagnostic::file
  std::string fileName;      // its own name, e.g. "3001.dat" or "1-4cyli.dat" (no folder)
  std::string folderPrefix;  // what its Name: must start with: "48\\" in p/48, "8\\" in p/8, "s\\"
                             // in parts/s, else ""
  enum class Folder {
    Other,
    Primitives,
    Primitives48,
    Primitives8,
    Parts,
    Subparts
  } folder = Folder::Other;
  bool headerChecks = true;  // header-* and bfc-missing only for .dat files
  int firstLine = 1;         // the number of the text's first line in the real file (MPD)
  const CodeSelection* selection = nullptr;  // the codes reported (none: the default selection)
};

// Findings left out: past kMaxDiagnosticsPerFile of one code.
struct Omitted {
  size_t count = 0, errors = 0;
};

}  // namespace quillon::ldraw
