#include "cli/type_list.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "generation/types/primitive_types.h"

namespace quillon::cli {
namespace {

// The rules of use, by list position. The families' rules are those their
// refusals enforce; "whole divisions": the fraction covers a whole number of
// divisions.
constexpr std::array<std::string_view, kLastPrimType + 1> kRules = {
    "any divisions and fraction",
    "any divisions and fraction; takes --size",
    "any divisions and fraction; takes --size",
    "any divisions and fraction; takes --major, --tube and --torus-kind",
    "any divisions and fraction",
    "any divisions and fraction",
    "any divisions and fraction",
    "any divisions and fraction",
    "any divisions and fraction; takes --size",
    "whole divisions",
    "whole divisions",
    "whole divisions",
    "whole divisions",
    "whole divisions",
    "whole divisions",
    "whole divisions; at most 1/2",
    "whole divisions",
    "whole divisions; D a multiple of 16 and the fraction in 16ths, or D = 8",
    "whole divisions; less than 1/4",
    "whole divisions; D a multiple of 4, fraction 1/8, 1/4, 1/2 or 1",
    "whole divisions; 16 divisions only",
    "whole divisions; 48 divisions, fraction in 16ths",
    "48 divisions, a sweep of 1/n of the circle (n dividing 48); takes --major, --tube and "
    "--torus-kind",
    "whole divisions",
    "whole divisions",
    "whole divisions",
    "whole divisions",
    "16 divisions, the whole circle; --major R and --tube r, whole numbers, r < R <= 99",
};

using Row = std::array<std::string, 4>;

std::vector<Row> Rows() {
  std::vector<Row> rows{{"TYPE", "STEM", "TITLE", "RULES OF USE"}};
  for (const PrimitiveType& type : PrimitiveTypes())
    rows.push_back({type.commandName, type.stem, type.caption, std::string(kRules[type.index])});
  return rows;
}

}  // namespace

std::string TypeListText() {
  static_assert(kRules.size() == kLastPrimType + 1, "a rule of use for every type");
  const std::vector<Row> rows = Rows();
  std::array<size_t, 3> widths{};
  for (const Row& row : rows)
    for (size_t column = 0; column < widths.size(); ++column)
      widths[column] = std::max(widths[column], row[column].size());
  std::string text;
  for (const Row& row : rows) {
    for (size_t column = 0; column < widths.size(); ++column)
      text += row[column] + std::string(widths[column] - row[column].size() + 2, ' ');
    text += row[3] + "\n";
  }
  return text;
}

}  // namespace quillon::cli
