// Chord: a fan of triangles from the arc's start point (the size text at
// angle 0) over every step but the first.
#include <algorithm>

#include "generation/bodies/arc_bodies.h"

namespace quillon {

std::optional<std::string> ChordStepLine(const ArcShape& shape, const StepPoints& p,
                                         Count16 index) {
  if (index <= 0) return std::nullopt;
  const std::string P1 = p.start.Joined(), P2 = p.end.Joined();
  const std::string fan = "3 16 " + shape.sizeText + " 0 0";
  return shape.ccw ? fan + P1 + P2 : fan + P2 + P1;
}

// At most half the circle, at 8 or 16 divisions or a whole fraction 1/n of
// 48; the others keep the fan.
bool ChordIsStrip(const ArcShape& shape, int divisions) {
  const int m = static_cast<int>(shape.steps.count);
  if (!shape.libraryConventions || m < 1 || 2 * m > divisions) return false;
  return divisions == 8 || divisions == 16 || (divisions == 48 && 48 % m == 0);
}

std::vector<std::string> ChordStripLines(const ArcShape& shape, const std::vector<std::string>& v) {
  const int m = static_cast<int>(v.size()) - 1;
  if (m == 1) return {"1 16 0 0 0 1 0 0 0 1 0 0 0 1 empty.dat"};
  std::vector<std::string> lines;
  auto polygon = [&](const char* opening, std::vector<int> corners) {
    if (!shape.ccw) std::reverse(corners.begin(), corners.end());
    std::string line = opening;
    for (int k : corners) line += v[static_cast<size_t>(k)];
    lines.push_back(std::move(line));
  };
  int lo = 0, hi = m;
  for (; hi - lo >= 3; ++lo, --hi) polygon("4 16", {lo + 1, hi - 1, hi, lo});
  if (hi - lo == 2) polygon("3 16", {lo + 1, hi, lo});
  return lines;
}

}  // namespace quillon
