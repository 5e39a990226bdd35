// What a quillon-check command asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ldraw/code_selection.h"
#include "ldraw/limits.h"

namespace quillon::checker {

enum class Format { Text, Json };

struct CheckRequest {
  std::vector<std::string> paths;  // files and folders as named
  std::optional<std::string> library;
  Format format = Format::Text;
  bool werror = false;  // warnings count as errors for the exit status
  bool counts = false;
  unsigned threads = 0;  // 0: one for each CPU the process may use
  uint64_t maxFaces = ldraw::kDefaultMaxFaces;
  ldraw::CodeSelection selection;
  std::optional<std::string> baseline;
  bool fix = false;   // apply the mechanical fixes to the files
  bool diff = false;  // print them as a unified diff instead  // an earlier JSON report: its
                      // findings are not reported again
};

inline constexpr int kExitClean = 0;
inline constexpr int kExitErrors = 1;
inline constexpr int kExitUsage = 2;  // also a named file that cannot be read, a report not written

// Parses the command line; the exit code when the command ends here (help,
// or a usage error already reported), nothing to go on.
std::optional<int> ParseCheckRequest(int argc, char** argv, CheckRequest& request);

}  // namespace quillon::checker
