// Body lines of the newer primitive families as records rather than text:
// faces, conditional lines and references to other primitive files. The
// numbers are already rounded; turning them into text (leading zeros, the
// decimal symbol) is the output path's business.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quillon {

struct Point3 {
  double x = 0, y = 0, z = 0;
  bool operator==(const Point3&) const = default;
};

inline constexpr int16_t kMainColour = 16;
inline constexpr int16_t kEdgeColour = 24;

// A triangle (3 points) or a quadrilateral (4 points).
struct FaceRecord {
  int16_t colour = kMainColour;
  std::vector<Point3> points;
  bool operator==(const FaceRecord&) const = default;
};

// A line from points[0] to points[1], drawn when points[2] and points[3] lie
// on the same side of it.
struct ConditionalRecord {
  int16_t colour = kEdgeColour;
  std::array<Point3, 4> points;
  bool operator==(const ConditionalRecord&) const = default;
};

using Matrix3 = std::array<double, 9>;  // row by row: a b c d e f g h i
inline constexpr Matrix3 kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

struct ReferenceRecord {
  int16_t colour = kMainColour;
  Point3 position;
  Matrix3 matrix = kIdentity;
  std::string file;
  bool operator==(const ReferenceRecord&) const = default;
};

using BodyRecord = std::variant<FaceRecord, ConditionalRecord, ReferenceRecord>;
using BodyRecords = std::vector<BodyRecord>;

}  // namespace quillon
