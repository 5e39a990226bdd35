// The number rules of the first types' bodies, apart from the run: the
// decimal symbol their texts are written and read in, and the value of pi
// their angles are turned into radians with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generation/numbers/widths.h"

namespace quillon {

struct NumberRules {
  std::string_view symbol = ".";  // never empty: the setting's effective symbol
  double pi = 0;
};

// Multiplier x cosine or sine of an angle in degrees, the unit value rounded
// to `digits` decimals before the multiplication and the product rounded
// again.
double RoundedCos(const NumberRules& rules, Angle32 angleInDegrees, double multiplier,
                  Count16 digits = 4);
double RoundedSin(const NumberRules& rules, Angle32 angleInDegrees, double multiplier,
                  Count16 digits = 4);

// The number text in the rules' decimal symbol.
std::string NumText(const NumberRules& rules, double v);
void AppendNumText(std::string& out, const NumberRules& rules, double v);

// One blank and the number text; a lone blank for a missing value.
std::string CoordText(const NumberRules& rules, std::optional<double> v);
void AppendCoordText(std::string& out, const NumberRules& rules, std::optional<double> v);

// A text that must be a number: any other is a run-time error.
double ReadNumberOrFail(const NumberRules& rules, std::string_view text);

}  // namespace quillon
