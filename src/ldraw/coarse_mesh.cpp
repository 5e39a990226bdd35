#include "ldraw/coarse_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace quillon::ldraw {
namespace {

class Grid {
 public:
  Grid(const Bounds& b, int cells) : origin_(b.min) {
    const Vec3 d = b.max - b.min;
    const float longest = std::max({d.x, d.y, d.z, 1e-6f});
    step_ = longest / static_cast<float>(cells);
  }
  // The cell's number and the point that stands for it.
  std::pair<uint64_t, Vec3> Snap(const Vec3& p) {
    auto cell = [&](float v, float o) {
      return static_cast<uint64_t>(std::max(0.0f, std::floor((v - o) / step_))) & 0x1FFFFF;
    };
    const uint64_t key =
        cell(p.x, origin_.x) | cell(p.y, origin_.y) << 21 | cell(p.z, origin_.z) << 42;
    auto [it, added] = points_.emplace(key, p);
    return {key, it->second};
  }

 private:
  Vec3 origin_;
  float step_;
  std::unordered_map<uint64_t, Vec3> points_;
};

struct KeyHash {
  size_t operator()(const std::array<uint64_t, 4>& k) const {
    uint64_t h = 1469598103934665603ull;
    for (uint64_t v : k) h = (h ^ v) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

}  // namespace

Mesh CoarseMesh(const Mesh& mesh, int cells) {
  Mesh out;
  Grid grid(MeshBounds(mesh), cells);
  std::unordered_set<std::array<uint64_t, 4>, KeyHash> seen;
  for (const Triangle& t : mesh.triangles) {
    std::array<uint64_t, 4> key{};
    Triangle snapped = t;
    for (int k = 0; k < 3; ++k) std::tie(key[k], snapped.p[k]) = grid.Snap(t.p[k]);
    if (key[0] == key[1] || key[1] == key[2] || key[0] == key[2]) continue;
    std::sort(key.begin(), key.begin() + 3);
    key[3] = t.colour | static_cast<uint64_t>(t.source) << 32;
    if (!seen.insert(key).second) continue;
    out.triangles.push_back(snapped);
    if (t.bfc == FaceBfc::NotCertified) {
      std::swap(snapped.p[0], snapped.p[2]);
      out.triangles.push_back(snapped);
    }
  }
  seen.clear();
  for (const EdgeLine& l : mesh.lines) {
    std::array<uint64_t, 4> key{};
    EdgeLine snapped = l;
    for (int k = 0; k < 2; ++k) std::tie(key[k], snapped.p[k]) = grid.Snap(l.p[k]);
    if (key[0] == key[1]) continue;
    if (key[0] > key[1]) std::swap(key[0], key[1]);
    key[3] = l.colour | static_cast<uint64_t>(l.source) << 32;
    if (seen.insert(key).second) out.lines.push_back(snapped);
  }
  return out;
}

}  // namespace quillon::ldraw
