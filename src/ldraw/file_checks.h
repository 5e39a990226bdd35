// The checks that need only one file's own text: its header, its BFC
// statements, the shape of each face and line, and lines written twice.
// Lines the reader does not understand are skipped here (the model reports
// them); what references resolve to is the model's concern too.
#pragma once

#include <string>
#include <string_view>

#include "ldraw/code_selection.h"
#include "ldraw/diagnostic.h"

namespace quillon::ldraw {

struct CheckedFile {
  std::string_view text;     // one file's text (for an MPD, one embedded file's lines)
  std::string shownName;     // put into Diagnostic::file
  std::string fileName;      // its own name, e.g. "3001.dat" or "1-4cyli.dat" (no folder)
  std::string folderPrefix;  // what its Name: must start with: "48\\" in p/48, "8\\" in p/8, "s\\" in parts/s, else ""
  enum class Folder { Other, Primitives, Primitives48, Primitives8, Parts, Subparts } folder = Folder::Other;
  bool headerChecks = true;  // header-* and bfc-missing only for .dat files
  int firstLine = 1;         // the number of the text's first line in the real file (MPD)
  const CodeSelection* selection = nullptr;  // the codes reported (none: the default selection)
};

// Findings left out: past kMaxDiagnosticsPerFile of one code.
struct Omitted {
  size_t count = 0, errors = 0;
};

// Every finding, in line order (those about the file as a whole, line 0,
// first). An embedded file's text may start with its own 0 FILE line. At
// most kMaxDiagnosticsPerFile of each code; the rest are added to `omitted`.
Diagnostics CheckFileText(const CheckedFile& file, Omitted* omitted = nullptr);

}  // namespace quillon::ldraw
