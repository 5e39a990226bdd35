/*
 * Turns a mark's list of points into a box to frame and into the corners to number.
 */
#include "viewing/mark_view.h"

#include <algorithm>
#include <cmath>

namespace quillon::viewer {

ldraw::Bounds MarkBounds(const ldraw::Mark& mark) {
  ldraw::Mesh points;
  // A line of no length, so that MeshBounds can measure a bare point.
  for (const ldraw::Vec3& p : mark) points.lines.push_back({{p, p}, 0});
  return ldraw::MeshBounds(points);
}

std::vector<ldraw::Vec3> MarkCorners(const ldraw::Mark& mark) {
  if (mark.size() == 2) return mark;
  if (mark.size() != 6 && mark.size() != 8) return {};
  std::vector<ldraw::Vec3> corners;
  // The points come in pairs, one pair to an edge, so the first of each pair is enough.
  for (size_t i = 0; i < mark.size(); i += 2) corners.push_back(mark[i]);
  return corners;
}

ldraw::Bounds AroundMark(const ldraw::Mark& mark, const ldraw::Bounds& model) {
  ldraw::Bounds b = MarkBounds(mark);
  const ldraw::Vec3 size = b.max - b.min;
  const ldraw::Vec3 whole = model.empty ? ldraw::Vec3{} : model.max - model.min;
  // In a model 200 across its diagonal, a mark of size 4 grows by 2, not by 1.
  const float least = std::sqrt(ldraw::Dot(whole, whole)) / 100;
  const float grow = std::max(std::sqrt(ldraw::Dot(size, size)) / 4, least);
  b.min = b.min - ldraw::Vec3{grow, grow, grow};
  b.max = b.max + ldraw::Vec3{grow, grow, grow};
  return b;
}

}  // namespace quillon::viewer
