#include "generation/families/stud_tubes.h"

namespace quillon {
namespace {

constexpr Point3 kTubeTop{0, -4, 0};
constexpr double kInner = 6, kOuter = 8, kHeight = 4;

// Radius r across, the height h along y.
constexpr Matrix3 Scaled(double r, double h) { return {r, 0, 0, 0, h, 0, 0, 0, r}; }

// The ring from radius 3 to 4 scaled 2: the tube's top from 6 to 8.
BodyRecord TopRing(const FamilyShape& shape) {
  return PartReference(shape, "ring3", kTubeTop, Scaled(2, 1));
}

}  // namespace

BodyRecords StudTubeOpenBody(const FamilyShape& shape) {
  return {InvertNext(), PartReference(shape, "cylo", kTubeTop, Scaled(kInner, kHeight)),
          PartReference(shape, "cylo", kTubeTop, Scaled(kOuter, kHeight)), TopRing(shape)};
}

BodyRecords StudTubeOpenPlainBody(const FamilyShape& shape) {
  return {PartReference(shape, "edge", kTubeTop, Scaled(kInner, 1)),
          PartReference(shape, "edge", kTubeTop, Scaled(kOuter, 1)),
          InvertNext(),
          PartReference(shape, "cyli", kTubeTop, Scaled(kInner, kHeight)),
          PartReference(shape, "cyli", kTubeTop, Scaled(kOuter, kHeight)),
          TopRing(shape)};
}

}  // namespace quillon
