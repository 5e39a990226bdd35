// The bodies of the nine first types as pure functions from their shape to
// the lines they write, a step or a section at a time; the run walks the arc
// and hands each line to the output path (arc_run.cpp).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generation/bodies/arc_shape.h"

namespace quillon {

// The line of one step of each simple round type.
std::string CircleStepLine(const ArcShape& shape, const StepPoints& p);
std::string RingStepLine(const ArcShape& shape, const StepPoints& p);
std::string ConeStepLine(const ArcShape& shape, const StepPoints& p);
std::string CylinderStepLine(const ArcShape& shape, const StepPoints& p);
std::string DiscStepLine(const ArcShape& shape, const StepPoints& p);
// Chord: nothing on the first step (index 0), whose triangle would be empty.
std::optional<std::string> ChordStepLine(const ArcShape& shape, const StepPoints& p, Count16 index);
// Chord under the library's conventions, where the library has it so: a
// strip of quadrilaterals closed from both ends of the arc's points
// `v` (" x y z" each, v(0) to v(m)), a triangle in the middle when one step
// is left; one step alone has no area and is a reference to empty.dat.
bool ChordIsStrip(const ArcShape& shape, int divisions);
std::vector<std::string> ChordStripLines(const ArcShape& shape, const std::vector<std::string>& v);

// Disc Negative: the triangles of the step that starts at `start`. Each
// extra triangle written counts as a further step of the run.
struct DiscNegativeLines {
  std::vector<std::string> lines;
  int extraSteps = 0;
};
DiscNegativeLines DiscNegativeStepLines(const ArcShape& shape, const StepPoints& p, Angle32 start);

// Cone and Cylinder: what every seam of the conditional-lines section shares,
// then the seam at position k (0 to steps.count). The last seam of a whole
// circle repeats the first and writes nothing.
struct SeamValues {
  double r = 0;        // the size
  double bottom = 0;   // the bottom circle's radius: r, or r + 1 read back from its text for a cone
  double tangent = 0;  // r / cos(step), read back from its number text
  bool cone = false;
  int last = 0;  // the last seam's position
};
SeamValues SeamValuesOf(const ArcShape& shape);
std::optional<std::string> SeamLine(const ArcShape& shape, const SeamValues& v, int k);

// Dish: the illustration written after the (silent) walk along the arc.
std::vector<std::string> DishSectionLines(const ArcShape& shape);

// Torus: the ray-tracer alternative block of a torus of the kind, its tube
// radius the size text.
std::vector<std::string> TorusPovLines(const ArcShape& shape, int kind);

}  // namespace quillon
