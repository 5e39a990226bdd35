#include "generation/bodies/torus_ratio.h"

#include "generation/bodies/tangent_corners.h"
#include "generation/numbers/number_text.h"
#include "toolkit/run_time_error.h"

namespace quillon {

Fraction ExactTorusRatio(const RunContext& run) {
  const PrimitiveDescription& in = run.in;
  const std::string_view symbol = EffectiveDecimalSymbol(run.settings.decimalSymbol);
  const double major = ReadNumberOrFail(in.majorRadiusText, symbol);
  const double tube = ReadNumberOrFail(in.tubeRadiusText, symbol);
  if (major == 0) throw RunTimeError("Division by zero");
  const std::optional<Fraction> m = ExactDecimal(in.majorRadiusText, symbol);
  const std::optional<Fraction> t = ExactDecimal(in.tubeRadiusText, symbol);
  if (m && t)
    if (std::optional<Fraction> ratio = Quotient(*t, *m)) return *ratio;
  return ExactOr(in.sizeText, symbol, RoundHalfEven(tube / major, 4));
}

}  // namespace quillon
