// What reading a model found: counts, and everything that kept it from being
// drawn whole.
#pragma once

#include <string>
#include <vector>

namespace quillon::ldraw {

struct Counts {
  size_t files = 0;  // distinct files read, the model included
  size_t references = 0, lines = 0, triangles = 0, quads = 0, conditionalLines = 0;
};

struct Problem {
  std::string file;  // as the report shows it: a path or a reference name
  int line = 0;      // 0 when not about one line
  std::string text;  // the line, or the reference name
  std::string reason;
};

struct Report {
  Counts counts;  // drawn elements: a file referenced twice counts twice
  std::vector<Problem> unresolved;
  std::vector<Problem> notUnderstood;
  std::vector<Problem> loops;
  std::vector<std::string> generated;  // references Quillon generated in memory

  bool Clean() const { return unresolved.empty() && notUnderstood.empty() && loops.empty(); }
};

// The report as --check prints it, one finding a line.
std::string ReportText(const Report& report);
// One line for a status bar.
std::string ReportSummary(const Report& report);

}  // namespace quillon::ldraw
