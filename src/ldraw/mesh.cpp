#include "ldraw/mesh.h"

#include <algorithm>

namespace quillon::ldraw {

Bounds MeshBounds(const Mesh& mesh) {
  Bounds b;
  auto add = [&b](const Vec3& p) {
    if (b.empty) {
      b.min = b.max = p;
      b.empty = false;
      return;
    }
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  };
  for (const Triangle& t : mesh.triangles)
    for (const Vec3& p : t.p) add(p);
  for (const EdgeLine& l : mesh.lines)
    for (const Vec3& p : l.p) add(p);
  for (const ConditionalLine& l : mesh.conditionalLines)
    for (const Vec3& p : l.p) add(p);
  return b;
}

}  // namespace quillon::ldraw
