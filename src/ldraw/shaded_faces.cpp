#include "ldraw/shaded_faces.h"

#include <bit>
#include <cmath>
#include <numeric>

namespace quillon::ldraw {
namespace {

// Folds flatter than these are shaded smooth: a conditional line says the
// surface is curved; without one only faces that are nearly flat join.
inline constexpr float kCurvedFold = 0.5f;  // cos 60 degrees
inline constexpr float kFlatFold = 0.985f;  // cos 10 degrees
// Points this close (1/8192 LDU) are one point.
inline constexpr double kGrid = 8192.0;

uint64_t Mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

// An open-addressing table from 64-bit keys to 32-bit values: one array,
// no node per entry. Key ~0 marks an empty slot.
class Table {
 public:
  explicit Table(size_t expected) : slots_(std::bit_ceil(expected * 2 + 16), {kEmpty, 0}) {}
  // The value of `key`, inserting `value` when it has none; `added` says which.
  uint32_t Insert(uint64_t key, uint32_t value, bool& added) {
    for (size_t i = Mix(key) & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].first == key) {
        added = false;
        return slots_[i].second;
      }
      if (slots_[i].first == kEmpty) {
        slots_[i] = {key, value};
        added = true;
        return value;
      }
    }
  }
  uint32_t* Find(uint64_t key) {
    for (size_t i = Mix(key) & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].first == key) return &slots_[i].second;
      if (slots_[i].first == kEmpty) return nullptr;
    }
  }

 private:
  static constexpr uint64_t kEmpty = ~0ull;
  std::vector<std::pair<uint64_t, uint32_t>> slots_;
};

// Point numbers: points on the same grid cell get the same number. The
// three cells' numbers (21 bits each, wrapping) make the key; a collision
// of two far points only costs a smoother corner than drawn.
class PointNumbers {
 public:
  explicit PointNumbers(size_t expected) : table_(expected) {}
  uint32_t Of(const Vec3& p) {
    bool added;
    const uint32_t number = table_.Insert(Key(p), count_, added);
    if (added) ++count_;
    return number;
  }
  const uint32_t* Find(const Vec3& p) { return table_.Find(Key(p)); }

 private:
  static uint64_t Key(const Vec3& p) {
    auto cell = [](float v) { return static_cast<uint64_t>(std::llround(v * kGrid)) & 0x1FFFFF; };
    return cell(p.x) | cell(p.y) << 21 | cell(p.z) << 42;
  }
  Table table_;
  uint32_t count_ = 0;
};

uint64_t EdgeKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return static_cast<uint64_t>(a) << 32 | b;
}

enum EdgeFlags : uint32_t { kEdgeLine = 1, kConditional = 2 };

class Groups {
 public:
  explicit Groups(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0u); }
  uint32_t Find(uint32_t c) {
    while (parent_[c] != c) c = parent_[c] = parent_[parent_[c]];
    return c;
  }
  void Join(uint32_t a, uint32_t b) { parent_[Find(a)] = Find(b); }

 private:
  std::vector<uint32_t> parent_;
};

Vec3 Unit(const Vec3& v) {
  const float length = std::sqrt(Dot(v, v));
  return length > 0 ? v * (1.0f / length) : Vec3{};
}

struct Shading {
  std::vector<uint32_t> point;   // a corner's point number
  std::vector<Vec3> faceNormal;  // area-weighted
  std::vector<Vec3> unitNormal;
};

// Joins the corners of faces that meet smoothly across an edge.
void JoinAcrossEdges(const Mesh& mesh, PointNumbers& points, Shading& s, Groups& groups) {
  const size_t faces = mesh.triangles.size();
  Table flags(mesh.lines.size() + mesh.conditionalLines.size());
  auto mark = [&](const Vec3& a, const Vec3& b, uint32_t flag) {
    const uint32_t* pa = points.Find(a);
    const uint32_t* pb = points.Find(b);
    if (!pa || !pb) return;
    const uint64_t key = EdgeKey(*pa, *pb);
    bool added;
    flags.Insert(key, 0, added);
    *flags.Find(key) |= flag;
  };
  for (const EdgeLine& l : mesh.lines) mark(l.p[0], l.p[1], kEdgeLine);
  for (const ConditionalLine& l : mesh.conditionalLines) mark(l.p[0], l.p[1], kConditional);
  Table firstFace(faces * 3 / 2);
  auto cornerAt = [&](uint32_t face, uint32_t point) {
    for (uint32_t k = 0; k < 3; ++k)
      if (s.point[face * 3 + k] == point) return face * 3 + k;
    return face * 3;
  };
  for (uint32_t t = 0; t < faces; ++t)
    for (uint32_t k = 0; k < 3; ++k) {
      const uint32_t a = s.point[t * 3 + k], b = s.point[t * 3 + (k + 1) % 3];
      if (a == b) continue;
      const uint64_t key = EdgeKey(a, b);
      bool added;
      const uint32_t other = firstFace.Insert(key, t, added);
      if (added) continue;
      const uint32_t* f = flags.Find(key);
      const uint32_t edge = f ? *f : 0;
      if (edge & kEdgeLine) continue;
      const float fold = Dot(s.unitNormal[other], s.unitNormal[t]);
      if (fold < ((edge & kConditional) ? kCurvedFold : kFlatFold)) continue;
      groups.Join(t * 3 + k, cornerAt(other, a));
      groups.Join(t * 3 + (k + 1) % 3, cornerAt(other, b));
    }
}

bool Transparent(Rgba colour) { return (colour & 0xFF) != 0xFF; }

}  // namespace

ShadedFaces ShadeFaces(const Mesh& mesh) {
  const size_t faces = mesh.triangles.size();
  Shading s;
  s.point.resize(faces * 3);
  s.faceNormal.resize(faces);
  s.unitNormal.resize(faces);
  PointNumbers points(faces * 3 / 2);
  for (size_t t = 0; t < faces; ++t) {
    const Triangle& tri = mesh.triangles[t];
    for (int k = 0; k < 3; ++k) s.point[t * 3 + k] = points.Of(tri.p[k]);
    s.faceNormal[t] = Cross(tri.p[1] - tri.p[0], tri.p[2] - tri.p[0]);
    s.unitNormal[t] = Unit(s.faceNormal[t]);
  }
  Groups groups(faces * 3);
  JoinAcrossEdges(mesh, points, s, groups);
  std::vector<Vec3> sum(faces * 3);
  for (uint32_t c = 0; c < faces * 3; ++c) {
    Vec3& total = sum[groups.Find(c)];
    total = total + s.faceNormal[c / 3];
  }
  // Corners of one group, colour (and where it comes from) and BFC state are
  // one corner.
  ShadedFaces out;
  out.indices.reserve(faces * 3);
  Table same(faces * 3);
  auto emit = [&](uint32_t t) {
    const Triangle& tri = mesh.triangles[t];
    for (uint32_t k = 0; k < 3; ++k) {
      const uint32_t group = groups.Find(t * 3 + k);
      const bool certified = tri.bfc == FaceBfc::Certified;
      const uint64_t key =
          (static_cast<uint64_t>(group) << 3 | static_cast<uint64_t>(tri.source) << 1 | certified)
              << 32 |
          tri.colour;
      bool added;
      const uint32_t index = same.Insert(key, static_cast<uint32_t>(out.corners.size()), added);
      if (added) {
        const Vec3 n = Unit(sum[group]);
        out.corners.push_back(
            {tri.p[k], Dot(n, n) > 0 ? n : s.unitNormal[t], tri.colour, certified, tri.source});
      }
      out.indices.push_back(index);
    }
  };
  for (uint32_t t = 0; t < faces; ++t)
    if (!Transparent(mesh.triangles[t].colour)) emit(t);
  out.opaqueIndices = out.indices.size();
  for (uint32_t t = 0; t < faces; ++t)
    if (Transparent(mesh.triangles[t].colour)) emit(t);
  return out;
}

}  // namespace quillon::ldraw
