// A 4x4 matrix of floats stored column after column, as GLSL reads it and
// as OpenGL front ends hand their view and projection over.
#pragma once

#include <array>

#include "ldraw/geometry.h"

namespace quillon::render {

struct Mat4 {
  std::array<float, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float operator()(int row, int col) const { return m[col * 4 + row]; }
  float& operator()(int row, int col) { return m[col * 4 + row]; }
  const float* Column(int col) const { return m.data() + col * 4; }

  // From 16 floats column after column.
  static Mat4 FromColumns(const float* values) {
    Mat4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = values[i];
    return r;
  }
};

// Each entry the sum of its four products taken in order, so that a
// product is the same float whoever computes it this way.
inline Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row)
      r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) +
                    a(row, 3) * b(3, col);
  return r;
}

// The point `p` through `a`, divided by w where w is not one.
inline ldraw::Vec3 Map(const Mat4& a, const ldraw::Vec3& p) {
  auto row = [&](int i) { return p.x * a(i, 0) + p.y * a(i, 1) + p.z * a(i, 2) + a(i, 3); };
  const float x = row(0), y = row(1), z = row(2), w = row(3);
  if (w == 1.0f) return {x, y, z};
  return {x / w, y / w, z / w};
}

}  // namespace quillon::render
