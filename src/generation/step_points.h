// The corner points of one step of the arc, which every type but the torus
// builds its lines from.
#pragma once

#include "generation/run_context.h"

namespace quillon {

// Fills P1 to P4 for the current step: P1 and P2 on the circle of the size
// radius at the step's start and end, P3 and P4 on the circle one unit
// further out. A Cone's top circle lies at y = 1.
void ComputeStepPoints(RunContext& run);

// The size text as a number.
double SizeValue(const RunContext& run);

}  // namespace quillon
