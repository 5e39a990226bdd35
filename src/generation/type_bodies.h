// The body functions of every type, one file each, that the type table
// refers to.
#pragma once

#include "generation/run_context.h"

namespace quillon {

// One main step of each simple round type (the step's points, then its line).
void WriteCircleStep(RunContext& run);
void WriteRingStep(RunContext& run);
void WriteConeStep(RunContext& run);
void WriteCylinderStep(RunContext& run);
void WriteDiscStep(RunContext& run);
void WriteChordStep(RunContext& run);

// Disc Negative: the triangles of one step of the main loop.
void WriteDiscNegativeStep(RunContext& run);

// Cone and Cylinder: the conditional-lines section after the main loop.
void WriteConditionalLines(RunContext& run);

// Dish: the step's points only, and the illustration section after the loop.
void WriteDishStep(RunContext& run);
void WriteDishSection(RunContext& run);

// Torus: the header lines after the common header.
void WriteTorusHeader(RunContext& run);
// Torus: the faces and conditional lines of one main step.
void WriteTorusStep(RunContext& run);
// Torus under the library's conventions: the whole body, after the loop.
void WriteLibraryTorusBody(RunContext& run);
// Torus: the body under the library's conventions, then with the
// ray-tracer option the alternative block.
void FinishTorus(RunContext& run);
void WriteTorusPovBlock(RunContext& run);

// Mixed-Mode Torus: its header lines, and the whole body after the (empty)
// main loop.
void WriteMixedTorusHeader(RunContext& run);
void WriteMixedTorusBody(RunContext& run);

// The newer families: the whole body from the family's records.
void WriteFamilyBody(RunContext& run);

}  // namespace quillon
