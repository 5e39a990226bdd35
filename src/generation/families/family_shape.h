// What the bodies of the newer families need to know of the primitive: the
// circle's divisions, the steps the fraction covers, the winding, and the
// folder and fraction of the file's own name (composites name their parts
// with the same two pieces).
#pragma once

#include <cstdint>
#include <string>

#include "generation/families/body_records.h"
#include "generation/numbers/widths.h"
#include "generation/types/joint_inputs.h"

namespace quillon {

struct FamilyShape {
  Count16 divisions = 16;           // D
  Count16 steps = 4;                // S = fraction x D
  bool reversed = false;            // winding CW: every face in reverse order
  std::string folder;               // "", "48\\", "8\\": as on the name line
  std::string fraction;             // "1-4", "3-16": as in the file's own name
  JointRadii radii;                 // the cylinder joint only
  bool libraryConventions = false;  // the library's geometry where it differs
};

// A face in colour 16 with the points in the given order, or reversed for
// the CW winding.
BodyRecord Face(const FamilyShape& shape, std::vector<Point3> points);

// A reference in colour 16 to the part file of the same folder and fraction
// ("48\\1-4edge.dat" for the stem "edge").
BodyRecord PartReference(const FamilyShape& shape, const char* stem, Point3 position,
                         const Matrix3& matrix = kIdentity);

}  // namespace quillon
