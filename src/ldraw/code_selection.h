// Which finding codes a check reports: all but the debatable ones unless
// asked (--pedantic), or only those selected, never those ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon::ldraw {

struct CodeSelection {
  std::vector<std::string> select;  // empty: every code but the pedantic ones
  std::vector<std::string> ignore;
  bool pedantic = false;

  bool Wants(std::string_view code) const;
};

// A code whose finding is allowed by the library's rules and reported only
// when asked for: bfc-nocertify, line-ends (the table in check_codes.h).
bool IsPedantic(std::string_view code);

// Every code a check may report, in the table's order.
const std::vector<std::string>& KnownCodes();

}  // namespace quillon::ldraw
