#include "generation/family_shape.h"

#include <algorithm>

namespace quillon {

FaceRecord Face(const FamilyShape& shape, std::vector<Point3> points) {
  if (shape.reversed) std::reverse(points.begin(), points.end());
  return {kMainColour, std::move(points)};
}

ReferenceRecord PartReference(const FamilyShape& shape, const char* stem, Point3 position,
                              const Matrix3& matrix) {
  return {kMainColour, position, matrix, shape.folder + shape.fraction + stem + ".dat"};
}

}  // namespace quillon
