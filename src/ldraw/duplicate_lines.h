// Lines drawn twice (File Format Restrictions for the Official Library):
// the same type, colour and points, in any order of the points; a
// conditional line by its ends alone, a reference by its matrix and name.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ldraw/checked_lines.h"

namespace quillon::ldraw {

class DuplicateLines {
 public:
  // `lines`: what the lines added are read from.
  explicit DuplicateLines(const LdrawLines& lines) : lines_(lines) {}
  void Add(const DrawingLine& drawing, const LdrawLine& line, int number);
  // A finding on every line equal to one before it.
  void Finish(Findings& findings);

 private:
  struct Seen {
    uint64_t hash;
    int number;
    const LdrawLine* line;  // its key made again when two hashes meet
  };
  LdrawLines lines_;
  std::vector<Seen> seen_;
};

}  // namespace quillon::ldraw
