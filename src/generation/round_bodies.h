// The corner points of one step of the arc and the body lines of the simple
// round primitives: Circle (edge lines), Ring, Cone, Cylinder, Disc, Chord.
#pragma once

#include "shell/form1.h"

namespace quillon {

// Fills P1 to P4 for the current step (every type but Torus): P1 and P2 on
// the circle of the size radius at the step's start and end, P3 and P4 on
// the circle one unit further out. A Cone's top circle lies at y = 1.
void ComputeStepPoints(Form1& form);

// Writes the one line of this step for Circle, Ring, Cone, Cylinder, Disc or
// Chord.
void WriteRoundBodyLine(Form1& form);

// Whether the winding choice is "CCW", the only one that reverses the order.
bool IsCcwWinding(const Form1& form);

}  // namespace quillon
