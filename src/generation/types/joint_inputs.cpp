#include "generation/types/joint_inputs.h"

#include <charconv>

namespace quillon {
namespace {

constexpr int kLargestRadius = 99;  // two places in the title

}  // namespace

std::optional<int> WholeText(std::string_view text) {
  int v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<JointRadii> JointRadiiOf(const PrimitiveDescription& in) {
  const std::optional<int> small = WholeText(in.tubeRadiusText),
                           big = WholeText(in.majorRadiusText);
  if (!small || !big) return std::nullopt;
  return JointRadii{*small, *big};
}

FamilyRefusal RefuseUnlessJointInputs(const std::string& type, const PrimitiveDescription& in) {
  const ArcChoice arc = ArcOf(in);
  if (arc.divisions != kJointDivisions || arc.steps != kJointDivisions)
    return type + " is made with 16 divisions only, for the whole circle (4-4).";
  const std::optional<JointRadii> radii = JointRadiiOf(in);
  if (!radii || radii->small < 1 || radii->big > kLargestRadius || radii->small >= radii->big)
    return type +
           " needs whole radii from 1 to 99, the tube radius (the joining cylinder) less "
           "than the major radius (the cylinder it joins).";
  return std::nullopt;
}

}  // namespace quillon
