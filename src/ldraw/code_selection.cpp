#include "ldraw/code_selection.h"

#include <algorithm>

#include "ldraw/check_codes.h"

namespace quillon::ldraw {
namespace {

bool Listed(const std::vector<std::string>& codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

bool IsPedantic(std::string_view code) {
  const CheckCode* c = FindCheckCode(code);
  return c && c->pedantic;
}

const std::vector<std::string>& KnownCodes() {
  static const std::vector<std::string> kCodes = [] {
    std::vector<std::string> codes;
    for (const CheckCode& c : CheckCodes()) codes.emplace_back(c.code);
    return codes;
  }();
  return kCodes;
}

bool CodeSelection::Wants(std::string_view code) const {
  if (Listed(ignore, code)) return false;
  if (!select.empty()) return Listed(select, code);
  return pedantic || !IsPedantic(code);
}

}  // namespace quillon::ldraw
