// Points and the affine placements of LDraw references (a 3x3 matrix and an
// offset, as a type 1 line gives them).
#pragma once

#include <array>

namespace quillon::ldraw {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator*(const Vec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// x' = m * x + t, the row-major order of a type 1 line: a b c / d e f / g h i.
struct Placement {
  std::array<double, 9> m = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::array<double, 3> t = {0, 0, 0};

  Vec3 Apply(const Vec3& p) const {
    return {static_cast<float>(m[0] * p.x + m[1] * p.y + m[2] * p.z + t[0]),
            static_cast<float>(m[3] * p.x + m[4] * p.y + m[5] * p.z + t[1]),
            static_cast<float>(m[6] * p.x + m[7] * p.y + m[8] * p.z + t[2])};
  }
  double Determinant() const {
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
           m[2] * (m[3] * m[7] - m[4] * m[6]);
  }
  // This placement applied after `inner`: x -> this(inner(x)).
  Placement Then(const Placement& inner) const {
    Placement r;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
        r.m[i * 3 + j] =
            m[i * 3] * inner.m[j] + m[i * 3 + 1] * inner.m[3 + j] + m[i * 3 + 2] * inner.m[6 + j];
      r.t[i] = m[i * 3] * inner.t[0] + m[i * 3 + 1] * inner.t[1] + m[i * 3 + 2] * inner.t[2] + t[i];
    }
    return r;
  }
  bool IsIdentity() const { return m == Placement().m && t == Placement().t; }
};

}  // namespace quillon::ldraw
