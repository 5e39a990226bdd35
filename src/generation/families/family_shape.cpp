#include "generation/families/family_shape.h"

#include <algorithm>

namespace quillon {

BodyRecord Face(const FamilyShape& shape, std::vector<Point3> points) {
  if (shape.reversed) std::reverse(points.begin(), points.end());
  return {BodyRecord::Kind::Face, kMainColour, std::move(points), kIdentity, {}};
}

BodyRecord PartReference(const FamilyShape& shape, const char* stem, Point3 position,
                         const Matrix3& matrix) {
  return Reference(position, matrix, shape.folder + shape.fraction + stem + ".dat");
}

}  // namespace quillon
