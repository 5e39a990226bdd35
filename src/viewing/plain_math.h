// The vectors, quaternions and matrices the camera works with, for a front
// end without Qt: the few operations the camera calls, by the names and
// with the meanings Qt gives them (angles in degrees, quaternions as
// scalar and vector, matrices column after column as OpenGL takes them).
#pragma once

#include <cmath>

#include "render/matrix.h"

namespace quillon::viewer::plain {

class Vector3 {
 public:
  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x_(x), y_(y), z_(z) {}
  constexpr float x() const { return x_; }
  constexpr float y() const { return y_; }
  constexpr float z() const { return z_; }

  float length() const {
    // Summed in double, since the square of a large component would overflow a float: 1e20 squared
    // is 1e40, past a float's limit of about 3.4e38.
    return static_cast<float>(std::sqrt(double(x_) * x_ + double(y_) * y_ + double(z_) * z_));
  }
  // Itself when it has no length.
  Vector3 normalized() const {
    const float l = length();
    return l > 0 ? Vector3(x_ / l, y_ / l, z_ / l) : *this;
  }
  static float dotProduct(const Vector3& a, const Vector3& b) {
    return a.x_ * b.x_ + a.y_ * b.y_ + a.z_ * b.z_;
  }
  static Vector3 crossProduct(const Vector3& a, const Vector3& b) {
    return {a.y_ * b.z_ - a.z_ * b.y_, a.z_ * b.x_ - a.x_ * b.z_, a.x_ * b.y_ - a.y_ * b.x_};
  }

  friend Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x_ + b.x_, a.y_ + b.y_, a.z_ + b.z_};
  }
  friend Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x_ - b.x_, a.y_ - b.y_, a.z_ - b.z_};
  }
  friend Vector3 operator-(const Vector3& a) { return {-a.x_, -a.y_, -a.z_}; }
  friend Vector3 operator*(const Vector3& a, float f) { return {a.x_ * f, a.y_ * f, a.z_ * f}; }
  friend Vector3 operator/(const Vector3& a, float f) { return {a.x_ / f, a.y_ / f, a.z_ / f}; }
  Vector3& operator+=(const Vector3& b) { return *this = *this + b; }

 private:
  float x_ = 0, y_ = 0, z_ = 0;
};

class Vector4 {
 public:
  constexpr Vector4(float x, float y, float z, float w) : v_{x, y, z, w} {}
  constexpr float x() const { return v_[0]; }
  constexpr float y() const { return v_[1]; }
  constexpr float z() const { return v_[2]; }
  constexpr float w() const { return v_[3]; }
  constexpr float operator[](int i) const { return v_[i]; }

 private:
  float v_[4];
};

// A turn, which must have unit length for rotatedVector to keep lengths. In a product the right
// factor turns first: yaw * pitch * orientation applies the orientation, then the pitch, then the
// yaw.
class Quaternion {
 public:
  constexpr Quaternion() = default;
  constexpr Quaternion(float scalar, float x, float y, float z) : w_(scalar), x_(x), y_(y), z_(z) {}

  // The turn about `axis` by `degrees`.
  static Quaternion fromAxisAndAngle(const Vector3& axis, float degrees) {
    const Vector3 a = axis.normalized();
    // A quaternion holds half the angle, because rotatedVector applies it on both sides: 90
    // degrees about z gives a scalar and a z of about 0.707 each.
    const float half = degrees / 2 * static_cast<float>(camera_constants::kPi) / 180.0f;
    const float s = std::sin(half);
    return Quaternion(std::cos(half), a.x() * s, a.y() * s, a.z() * s).normalized();
  }
  // The turn that takes the z axis to `direction` and the y axis towards `up`.
  static Quaternion fromDirection(const Vector3& direction, const Vector3& up) {
    const Vector3 z = direction.normalized();
    Vector3 x = Vector3::crossProduct(up, z);
    // With `up` exactly along `direction`, or either of them zero, there is no sideways axis, and
    // the result is no turn at all.
    if (x.length() == 0) return Quaternion();
    x = x.normalized();
    // The y axis is worked out again from z and x, so `up` needn't be square to `direction`.
    return FromAxes(x, Vector3::crossProduct(z, x), z);
  }

  Quaternion normalized() const {
    const double l =
        std::sqrt(double(w_) * w_ + double(x_) * x_ + double(y_) * y_ + double(z_) * z_);
    if (l == 0) return *this;
    const float f = static_cast<float>(l);
    return {w_ / f, x_ / f, y_ / f, z_ / f};
  }
  Vector3 rotatedVector(const Vector3& v) const {
    // The right factor is the conjugate, which is the inverse only at unit length; any other
    // length would scale the vector by its square.
    const Quaternion r = *this * Quaternion(0, v.x(), v.y(), v.z()) * Quaternion(w_, -x_, -y_, -z_);
    return {r.x_, r.y_, r.z_};
  }
  friend Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w_ * b.w_ - a.x_ * b.x_ - a.y_ * b.y_ - a.z_ * b.z_,
            a.w_ * b.x_ + a.x_ * b.w_ + a.y_ * b.z_ - a.z_ * b.y_,
            a.w_ * b.y_ - a.x_ * b.z_ + a.y_ * b.w_ + a.z_ * b.x_,
            a.w_ * b.z_ + a.x_ * b.y_ - a.y_ * b.x_ + a.z_ * b.w_};
  }

 private:
  // From the rotation whose columns are the three axes.
  static Quaternion FromAxes(const Vector3& x, const Vector3& y, const Vector3& z) {
    const float m[3][3] = {{x.x(), y.x(), z.x()}, {x.y(), y.y(), z.y()}, {x.z(), y.z(), z.z()}};
    const float trace = m[0][0] + m[1][1] + m[2][2];
    // For a turn with scalar w the trace is 4 * w * w - 1, so s is 4 * w. This branch needs w
    // above about a half, which keeps the divisions by s well away from zero.
    if (trace > 1e-8f) {
      const float s = 2 * std::sqrt(trace + 1);
      return {0.25f * s, (m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s};
    }
    // The largest diagonal entry keeps the square root away from zero.
    int i = 0;
    if (m[1][1] > m[0][0]) i = 1;
    if (m[2][2] > m[i][i]) i = 2;
    // j and k follow i in cyclic order, which gives the scalar's difference its sign. The axes (1,
    // 0, 0), (0, -1, 0) and (0, 0, -1) have trace -1, so i is 0, s is 4 and the result is (0, 1,
    // 0, 0), a half turn about x.
    const int j = (i + 1) % 3, k = (j + 1) % 3;
    const float s = 2 * std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1);
    float axis[3];
    axis[i] = 0.25f * s;
    axis[j] = (m[j][i] + m[i][j]) / s;
    axis[k] = (m[k][i] + m[i][k]) / s;
    return {(m[k][j] - m[j][k]) / s, axis[0], axis[1], axis[2]};
  }

  float w_ = 1, x_ = 0, y_ = 0, z_ = 0;
};

class Matrix4 {
 public:
  Matrix4() = default;
  explicit Matrix4(const render::Mat4& m) : m_(m) {}
  const render::Mat4& Plain() const { return m_; }

  // Multiplies by the view from `eye` towards `centre`, `up` upwards.
  void lookAt(const Vector3& eye, const Vector3& centre, const Vector3& up) {
    const Vector3 forward = (centre - eye).normalized();
    // `up` may lean, but not lie along the line of sight, or side would have no length and the
    // view would collapse.
    const Vector3 side = Vector3::crossProduct(forward, up).normalized();
    const Vector3 upward = Vector3::crossProduct(side, forward);
    // Only the upper three rows are filled in below; the last one relies on a new Mat4 being the
    // identity.
    render::Mat4 v;
    const Vector3 rows[3] = {side, upward, -forward};
    for (int r = 0; r < 3; ++r) {
      v(r, 0) = rows[r].x(), v(r, 1) = rows[r].y(), v(r, 2) = rows[r].z();
      // Takes the eye to the origin, so that the centre lands on the negative z axis at its
      // distance from the eye.
      v(r, 3) = -Vector3::dotProduct(rows[r], eye);
    }
    m_ = m_ * v;
  }
  // Multiplies by a perspective projection: `field` degrees from bottom to top.
  void perspective(float field, float aspect, float nearPlane, float farPlane) {
    const float half = field / 2 * static_cast<float>(camera_constants::kPi) / 180.0f;
    const float cotan = std::cos(half) / std::sin(half);
    const float clip = farPlane - nearPlane;
    render::Mat4 p;
    p(0, 0) = cotan / aspect;
    p(1, 1) = cotan;
    // After the division by w the near plane falls on -1 and the far one on 1; the two must
    // differ. With planes at 1 and 3 the entries are -2 and -3: z = -1 gives -1 over 1, and z = -3
    // gives 3 over 3.
    p(2, 2) = -(nearPlane + farPlane) / clip;
    p(2, 3) = -(2 * nearPlane * farPlane) / clip;
    // Makes w the distance in front of the eye, zero or less for points beside or behind it, which
    // CameraOf's Shows tests for.
    p(3, 2) = -1;
    p(3, 3) = 0;
    m_ = m_ * p;
  }

  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b) { return Matrix4(a.m_ * b.m_); }
  friend Vector4 operator*(const Matrix4& a, const Vector4& v) {
    float r[4];
    for (int i = 0; i < 4; ++i)
      r[i] = a.m_(i, 0) * v[0] + a.m_(i, 1) * v[1] + a.m_(i, 2) * v[2] + a.m_(i, 3) * v[3];
    return {r[0], r[1], r[2], r[3]};
  }

 private:
  render::Mat4 m_;
};

// The names CameraOf looks up through its Math parameter.
struct CameraMath {
  using Vector3 = plain::Vector3;
  using Vector4 = plain::Vector4;
  using Quaternion = plain::Quaternion;
  using Matrix4 = plain::Matrix4;
};

}  // namespace quillon::viewer::plain
