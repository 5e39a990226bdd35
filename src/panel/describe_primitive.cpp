#include "panel/describe_primitive.h"

#include "panel/input_rules.h"
#include "panel/panel_values.h"

namespace quillon {
namespace {

// Sets the inputs after the type; the refusal of the first refused one.
std::optional<Refusal> SetInputs(PanelValues& v, const TypedInputs& in) {
  if (in.divisions) ChooseDivisions(v, *in.divisions);
  if (in.segments) ChooseSegments(v, *in.segments);
  const std::string& symbol = in.decimalSymbol;
  if (in.sizeText)
    if (auto refusal = TypeSize(v, *in.sizeText, symbol)) return refusal;
  if (in.majorRadiusText)
    if (auto refusal = TypeRadius(v, PanelInput::MajorRadius, *in.majorRadiusText, symbol))
      return refusal;
  if (in.tubeRadiusText)
    if (auto refusal = TypeRadius(v, PanelInput::TubeRadius, *in.tubeRadiusText, symbol))
      return refusal;
  if (in.torusKind)
    if (auto refusal = ChooseTorusKind(v, *in.torusKind)) return refusal;
  if (in.winding) v.winding = *in.winding;
  return std::nullopt;
}

}  // namespace

Described DescribePrimitive(const TypedInputs& inputs) {
  const PrimitiveType* type = FindPrimitiveType(inputs.type);
  if (!type) return Refusal{std::nullopt, "Invalid procedure call or argument"};
  PanelValues values = StartValues(*type, inputs);
  if (std::optional<Refusal> refusal = SetInputs(values, inputs)) return *refusal;
  return DescriptionOf(values);
}

}  // namespace quillon
