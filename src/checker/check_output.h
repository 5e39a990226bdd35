// The checker's output: text, one finding a line, or JSON; then the summary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checker/check_run.h"

namespace quillon::checker {

struct Totals {
  size_t files = 0, errors = 0, warnings = 0;
};

// What the run as a whole found: the library it used (none: none was
// found) and findings about no one file (line 0, no file).
struct RunFindings {
  std::optional<std::string> library;
  ldraw::Diagnostics diagnostics;
};

Totals Tally(const std::vector<FileResult>& results, const RunFindings& run);

// The first of `libraries` that is a folder.
std::optional<std::string> UsedLibrary(const std::vector<std::string>& libraries);

// With no library, a library-missing error once for the run when a checked
// file references what only a library would hold (a reference not found,
// or one Quillon made up from its own primitives).
void AddLibraryMissing(const std::vector<FileResult>& results,
                       const ldraw::CodeSelection& selection, RunFindings& run);

// The results of the files that could be read, sorted by file and line;
// then the run's findings, the library and the summary.
std::string TextOutput(const std::vector<FileResult>& results, const RunFindings& run, bool counts);
std::string JsonOutput(const std::vector<FileResult>& results, const RunFindings& run, bool counts);

// A JSON string literal: quotes, backslashes and control characters
// escaped, bytes that are not UTF-8 as U+FFFD.
std::string JsonString(std::string_view text);
// `"file": NAME` for JSON, with `"file_bytes": HEX` of its bytes beside it
// when the name is not UTF-8 (so that it survives the round trip).
std::string JsonFile(std::string_view name);

}  // namespace quillon::checker
