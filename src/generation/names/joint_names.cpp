// The cylinder joint's names: cylj<r>x<R>.dat, both ways.
#include "generation/names/naming_pieces.h"
#include "generation/numbers/number_text.h"
#include "generation/types/joint_inputs.h"
#include "generation/types/primitive_types.h"

namespace quillon {
namespace {

// The radius in two places, right-aligned.
std::string TwoPlaces(int radius) {
  const std::string text = IntText(radius);
  return text.size() < 2 ? " " + text : text;
}

}  // namespace

PrimitiveName CylinderJointName(const PrimitiveDescription& in) {
  const JointRadii radii = JointRadiiOf(in).value_or(JointRadii{});
  PrimitiveName name;
  name.fileName = "cylj" + IntText(radii.small) + "x" + IntText(radii.big) + ".dat";
  name.title =
      TitlePrefix(in) + "Cylinder Joint " + TwoPlaces(radii.small) + " to " + TwoPlaces(radii.big);
  return name;
}

std::optional<PrimitiveInputs> CylinderJointInputs(std::string_view base) {
  constexpr std::string_view kStem = "cylj", kEnd = ".dat";
  if (!base.starts_with(kStem) || !base.ends_with(kEnd)) return std::nullopt;
  const std::string_view sizes =
      base.substr(kStem.size(), base.size() - kStem.size() - kEnd.size());
  const size_t by = sizes.find('x');
  if (by == std::string_view::npos) return std::nullopt;
  const std::string_view small = sizes.substr(0, by), big = sizes.substr(by + 1);
  // Written without leading zeros, as the name writes them.
  for (std::string_view radius : {small, big})
    if (!WholeText(radius) || radius.front() == '0') return std::nullopt;
  PrimitiveInputs in;
  in.type = FindPrimitiveType(kCylinderJoint)->commandName;
  in.segments = "4-4";
  in.majorRadius = std::string(big);
  in.tubeRadius = std::string(small);
  return in;
}

}  // namespace quillon
