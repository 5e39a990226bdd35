// Body lines of the newer primitive families as records rather than text:
// faces, conditional lines and references to other primitive files. The
// numbers are already rounded; turning them into text (leading zeros, the
// decimal symbol) is the output path's business.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

struct Point3 {
  double x = 0, y = 0, z = 0;
  bool operator==(const Point3&) const = default;
};

inline constexpr int16_t kMainColour = 16;
inline constexpr int16_t kEdgeColour = 24;

using Matrix3 = std::array<double, 9>;  // row by row: a b c d e f g h i
inline constexpr Matrix3 kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

struct BodyRecord {
  enum class Kind : uint8_t {
    Face,             // a triangle or a quadrilateral: 3 or 4 points
    ConditionalLine,  // from points[0] to points[1], drawn when points[2] and
                      // points[3] lie on the same side of it
    Reference,        // points[0] is the position of the file, turned by matrix
    Line,             // an edge line from points[0] to points[1]
    InvertNext,       // the meta line 0 BFC INVERTNEXT; no points
  };
  Kind kind = Kind::Face;
  int16_t colour = kMainColour;
  std::vector<Point3> points;
  Matrix3 matrix = kIdentity;  // references only
  std::string file;            // references only
  bool operator==(const BodyRecord&) const = default;
};

using BodyRecords = std::vector<BodyRecord>;

inline BodyRecord ConditionalLine(const Point3& from, const Point3& to, const Point3& control1,
                                  const Point3& control2) {
  return {BodyRecord::Kind::ConditionalLine, kEdgeColour, {from, to, control1, control2}, {}, {}};
}

inline BodyRecord Reference(const Point3& position, const Matrix3& matrix, std::string file) {
  return {BodyRecord::Kind::Reference, kMainColour, {position}, matrix, std::move(file)};
}

inline BodyRecord EdgeLine(const Point3& from, const Point3& to) {
  return {BodyRecord::Kind::Line, kEdgeColour, {from, to}, {}, {}};
}

// The next reference is drawn with its winding inverted.
inline BodyRecord InvertNext() { return {BodyRecord::Kind::InvertNext, 0, {}, {}, {}}; }

}  // namespace quillon
