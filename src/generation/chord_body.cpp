// Chord: a fan of triangles from the arc's start point (the size text at
// angle 0) over every step but the first.
#include "generation/output_lines.h"
#include "generation/step_points.h"
#include "generation/type_bodies.h"

namespace quillon {

void WriteChordStep(RunContext& run) {
  ComputeStepPoints(run);
  if (run.s.LoopIndex <= 0) return;
  const auto& p = run.s.PointTexts;
  const std::string P1 = p[0].Joined(), P2 = p[1].Joined();
  const std::string fan = "3 16 " + run.in.sizeText + " 0 0";
  RichTextBoxAdd(run, IsCcwWinding(run) ? fan + P1 + P2 : fan + P2 + P1);
}

}  // namespace quillon
