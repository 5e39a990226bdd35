// The panel's rules from typed inputs to the primitive they describe, without
// a panel: the inputs applied in one fixed order (type, divisions, segments,
// size, major and tube radius, torus kind, winding), as a user would set
// them, each by the rule of input_rules.h. The first refused input ends it.
#pragma once

#include "panel/typed_inputs.h"

namespace quillon {

// The description of the inputs (the conventions among its marks, the other
// marks and the author at their defaults), or the refusal of the first input
// refused. A type outside the list is refused with a run-time error's text.
Described DescribePrimitive(const TypedInputs& inputs);

}  // namespace quillon
