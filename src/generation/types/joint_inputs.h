// The cylinder joint's inputs: its two radii as the window's major radius R
// and tube radius r hold them, and what it can be made with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generation/types/family_rules.h"

namespace quillon {

// The cylinder joint's radii: the small cylinder's r and the big one's R.
struct JointRadii {
  int small = 1;
  int big = 2;
  bool operator==(const JointRadii&) const = default;
};

// The joint is made of 16 divisions.
inline constexpr int kJointDivisions = 16;

// A text that is a whole number and nothing else, as std::from_chars reads
// it; none for any other text.
std::optional<int> WholeText(std::string_view text);

// r and R of a description: whole numbers as typed (digits only); none when
// either text is something else.
std::optional<JointRadii> JointRadiiOf(const PrimitiveDescription& in);

// The joint is made at 16 divisions, for the whole circle, with whole radii
// from 1 to 99 and r < R.
FamilyRefusal RefuseUnlessJointInputs(const std::string& typeName, const PrimitiveDescription& in);

}  // namespace quillon
