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
  void Add(const DrawingLine& line, std::string_view text, int number);
  // A finding on every line equal to one before it.
  void Finish(Findings& findings);

 private:
  struct Seen {
    uint64_t hash;
    int number;
    std::string_view text;  // read again when two hashes meet
  };
  std::vector<Seen> seen_;
};

}  // namespace quillon::ldraw
