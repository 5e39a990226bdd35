#include "generation/families/cylinder_composites.h"

#include <initializer_list>

namespace quillon {
namespace {

constexpr Point3 kOrigin{0, 0, 0};
constexpr Point3 kTop{0, 1, 0};

// Maps (x, y, z) to (x, y - x, z); placed at y = 1 it carries the edge
// circle onto the top rim of the sloped cylinder.
constexpr Matrix3 kSlopeShear = {1, 0, 0, -1, 1, 0, 0, 0, 1};

// References in the order given, each to the part of this folder and fraction.
struct Part {
  const char* stem;
  Point3 position;
  Matrix3 matrix = kIdentity;
};

BodyRecords Parts(const FamilyShape& shape, std::initializer_list<Part> parts) {
  BodyRecords body;
  for (const Part& p : parts) body.push_back(PartReference(shape, p.stem, p.position, p.matrix));
  return body;
}

}  // namespace

BodyRecords CylinderOpenBody(const FamilyShape& shape) {
  return Parts(shape, {{"edge", kOrigin}, {"edge", kTop}, {"cyli", kOrigin}});
}

BodyRecords CylinderClosedBody(const FamilyShape& shape) {
  return Parts(shape, {{"edge", kOrigin}, {"edge", kTop}, {"disc", kOrigin}, {"cyli", kOrigin}});
}

BodyRecords CylinderClosedPlainBody(const FamilyShape& shape) {
  return Parts(shape, {{"disc", kOrigin}, {"cyli2", kOrigin}});
}

BodyRecords CylinderClosedNoRimsBody(const FamilyShape& shape) {
  return Parts(shape, {{"disc", kOrigin}, {"cyli", kOrigin}});
}

BodyRecords CylinderSlopedEdgeBody(const FamilyShape& shape) {
  return Parts(shape, {{"edge", kTop, kSlopeShear}, {"cyls", kOrigin}});
}

}  // namespace quillon
