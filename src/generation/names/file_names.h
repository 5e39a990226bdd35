// The name pieces that the panel keeps and shows between runs, part of the
// naming module (primitive_naming.h): the file-name stems by type, a torus's
// size text, and the text of the reduction question.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The stem of every type, by list position, before any size is chosen.
std::vector<std::string> BaseStems();

// Recomputes the size-bearing stems (Ring, Cone, Dish) from the size text.
// The stems always carry "." as decimal point. A size text that is not a
// number is a run-time error.
void UpdateSizeStems(std::vector<std::string>& stems, std::string_view sizeText,
                     std::string_view decimalSymbol);

// A torus's size text: Round(tube / major, 4) as number text; a radius that
// is not a number or a major radius of 0 is a run-time error.
std::string TorusSizeText(std::string_view majorText, std::string_view tubeText,
                          std::string_view decimalSymbol);

// The text of the reduction question for a candidate fraction.
std::string ReductionPromptText(const std::string& candidate);
inline constexpr const char* kReductionPromptTitle = "Reduce file name?";

}  // namespace quillon
