// The body functions of the first types and the tori, one file each, that
// the table of bodies (body_table.h) refers to.
#pragma once

#include "generation/bodies/arc_shape.h"
#include "generation/run/run_context.h"

namespace quillon {

// The shape the nine first types' bodies are written from, derived from the
// run as it stands (its step angles, its size text).
ArcShape ArcShapeOf(const RunContext& run);

// The nine first types: the walk along the arc and the sections after it,
// from the pure body functions of arc_bodies.h.
void WriteCircleBody(RunContext& run);
void WriteRingBody(RunContext& run);
void WriteConeBody(RunContext& run);
void WriteTorusBody(RunContext& run);
void WriteCylinderBody(RunContext& run);
void WriteDiscBody(RunContext& run);
void WriteDiscNegativeBody(RunContext& run);
void WriteChordBody(RunContext& run);
void WriteDishBody(RunContext& run);

// Torus: the header lines after the common header.
void WriteTorusHeader(RunContext& run);
// Torus under the library's conventions: the whole body, after the walk.
void WriteLibraryTorusBody(RunContext& run);

// Mixed-Mode Torus: its header lines, and the whole body after them.
void WriteMixedTorusHeader(RunContext& run);
void WriteMixedTorusBody(RunContext& run);

}  // namespace quillon
