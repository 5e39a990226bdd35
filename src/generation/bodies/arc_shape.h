// What the bodies of the nine first types know of the primitive, derived
// once for a run: the steps of the arc, the size, the winding and the
// options their lines follow, with the number rules of their texts. Their
// lines are built from number texts by rules of their own (a coordinate is
// a blank and the text of a rounded product), kept exactly here.
#pragma once

#include <optional>
#include <string>

#include "generation/numbers/number_rules.h"
#include "generation/run/run_state.h"
#include "generation/types/primitive_types.h"

namespace quillon {

struct ArcShape {
  Count16 type = kCircle;
  StepAngles steps;
  NumberRules numbers;
  std::string sizeText = "1";  // as typed: some lines write it as it stands
  std::optional<double> size;  // its number; none for a text that is none
  bool ccw = true;             // the CCW winding, the only one that reverses the order
  bool wholeCircle = false;    // the fraction is 1
  bool libraryConventions = false;
  bool oldStyleCylinders = true;
  bool pov = false;             // the ray-tracer alternative blocks
  bool folder48 = false;        // the "48" divisions entry: references into "48\"
  std::string commaMark = "$";  // stands for a comma in the ray-tracer lines
};

// Coordinate texts of one point, each in the form it is written: one blank
// followed by the number text (" 0.9239", " -0.3827", " 0", " 1").
struct PointText {
  std::string X, Y, Z;
  std::string Joined() const { return X + Y + Z; }
  bool operator==(const PointText&) const = default;
};

// The corners of one step of the arc, P1 to P4 of the lines: on the circle
// of the size radius at the step's start and end, then on the circle one
// unit further out at its end and its start. A Cone's size circle lies at
// y = 1, every other at y = 0.
struct StepPoints {
  PointText start, end, outerEnd, outerStart;
};

// The corners of the step that starts at `start`; the shape's size is a
// number.
StepPoints StepPointsAt(const ArcShape& shape, Angle32 start);

}  // namespace quillon
