// The exact ratio of a torus, tube / major of the typed radii (1/3 for 1 and
// 3, not its four digits), for the library's geometry.
#pragma once

#include "generation/numbers/exact_decimal.h"
#include "generation/run/run_context.h"

namespace quillon {

// A major radius of 0 is a run-time error ("Division by zero"); radii of
// more digits than a fraction holds give the ratio of the size text.
Fraction ExactTorusRatio(const RunContext& run);

// The torus kinds, as the kind list orders them.
inline constexpr int kInsideTorus = 0, kOutsideTorus = 1, kTubeTorus = 2;

}  // namespace quillon
