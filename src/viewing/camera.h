// The camera around a model: a point it looks at, a distance and an
// orientation; orbit, pan, zoom, fit and the preset views. Model
// coordinates are LDraw's: -Y is up, the front faces -Z.
//
// One camera for both viewers, over the vector, quaternion and matrix types
// each front end draws with: `Math` names them (Vector3, Vector4, Quaternion,
// Matrix4, with Qt's operations). The Qt viewer hands Qt's own, so that its
// pictures are what they have always been; plain_math.h holds the others.
#pragma once

#include <algorithm>
#include <cmath>

#include "ldraw/mesh.h"
#include "viewing/view_preset.h"

namespace quillon::viewer {

namespace camera_constants {
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr float kFieldOfView = 30.0f;  // degrees, vertical
inline constexpr float kFitMargin =
    0.05f;  // of the view's half width or height, on each side of a fitted model
}  // namespace camera_constants

template <class Math>
class CameraOf {
 public:
  using Vector3 = typename Math::Vector3;
  using Vector4 = typename Math::Vector4;
  using Quaternion = typename Math::Quaternion;
  using Matrix4 = typename Math::Matrix4;

  CameraOf() { SetView(ViewPreset::Iso); }

  // Looks at the whole of `bounds` from its current direction, filling a
  // view of that size but for a small margin.
  void Fit(const ldraw::Bounds& bounds, int width = 1, int height = 1);
  void SetView(ViewPreset preset);

  // Turns the model by a mouse movement of (dx, dy) pixels.
  void Orbit(float dx, float dy);
  // Moves the model with the mouse in a view `height` pixels high.
  void Pan(float dx, float dy, int height);
  // Wheel steps: positive brings the model closer. `x`, `y`: the point
  // of the view (-1 to 1 across, -1 to 1 from bottom to top) that stays
  // where it is; 0, 0 zooms to the middle.
  void Zoom(float steps, float x = 0, float y = 0, int width = 1, int height = 1);
  // The model drawn `scale` times its size about its origin (as a file
  // that places it scaled would), without moving the camera: the picture
  // grows or shrinks.
  void SetModelScale(float scale);
  float ModelScale() const { return scale_; }

  // Whether every corner of `bounds` is in a view of that size.
  bool Shows(const ldraw::Bounds& bounds, int width, int height) const;

  Matrix4 View() const;
  Matrix4 Projection(int width, int height) const;

 private:
  static float HalfField() {
    return camera_constants::kFieldOfView / 2 * static_cast<float>(camera_constants::kPi) / 180.0f;
  }
  // Eye z points backwards: the camera looks along -direction.
  static Quaternion Looking(Vector3 forward, Vector3 up) {
    return Quaternion::fromDirection(-forward.normalized(), up.normalized());
  }
  Vector3 Forward() const { return orientation_.rotatedVector(Vector3(0, 0, -1)); }
  Vector3 Up() const { return orientation_.rotatedVector(Vector3(0, 1, 0)); }
  Vector3 Right() const { return orientation_.rotatedVector(Vector3(1, 0, 0)); }

  // Maps the eye's axes (x right, y up, -z forward) into model coordinates.
  Quaternion orientation_;
  Vector3 target_;
  float radius_ = 1;
  float distance_ = 4;
  float scale_ = 1;  // target_, radius_ and distance_ are in the scaled model's units
};

template <class Math>
void CameraOf<Math>::SetView(ViewPreset preset) {
  switch (preset) {
    // From above the front of the model is at the bottom of the picture.
    case ViewPreset::Top: orientation_ = Looking({0, 1, 0}, {0, 0, 1}); break;
    case ViewPreset::Bottom: orientation_ = Looking({0, -1, 0}, {0, 0, -1}); break;
    case ViewPreset::Front: orientation_ = Looking({0, 0, 1}, {0, -1, 0}); break;
    case ViewPreset::Back: orientation_ = Looking({0, 0, -1}, {0, -1, 0}); break;
    case ViewPreset::Left: orientation_ = Looking({1, 0, 0}, {0, -1, 0}); break;
    case ViewPreset::Right: orientation_ = Looking({-1, 0, 0}, {0, -1, 0}); break;
    case ViewPreset::Iso: {
      // From the front right, 30 degrees above.
      const float e = 30.0f * static_cast<float>(camera_constants::kPi) / 180.0f;
      const Vector3 eye(std::cos(e) * std::sqrt(0.5f), -std::sin(e),
                        -std::cos(e) * std::sqrt(0.5f));
      const Vector3 forward = -eye;
      const Vector3 up = Vector3::crossProduct(Vector3::crossProduct(forward, {0, -1, 0}), forward);
      orientation_ = Looking(forward, up);
      break;
    }
  }
}

template <class Math>
void CameraOf<Math>::Fit(const ldraw::Bounds& bounds, int width, int height) {
  const float half = HalfField();
  if (bounds.empty) {
    target_ = {};
    radius_ = 1;
    distance_ = radius_ / std::sin(half);
    return;
  }
  const Vector3 lo = Vector3(bounds.min.x, bounds.min.y, bounds.min.z) * scale_;
  const Vector3 hi = Vector3(bounds.max.x, bounds.max.y, bounds.max.z) * scale_;
  radius_ = std::max((hi - lo).length() / 2, 1e-3f);
  // The box's corners across and up the view: the picture is centred on
  // their extent, and the eye stands back until every corner is inside.
  Vector3 corners[8];
  for (int i = 0; i < 8; ++i)
    corners[i] = Vector3(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
  float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  for (const Vector3& p : corners) {
    const float x = Vector3::dotProduct(p, Right()), y = Vector3::dotProduct(p, Up());
    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y),
    top = std::max(top, y);
  }
  const float depth = Vector3::dotProduct((lo + hi) / 2, Forward());
  target_ = Right() * ((left + right) / 2) + Up() * ((bottom + top) / 2) + Forward() * depth;
  const float aspect =
      static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
  const float tanUp =
      (aspect >= 1 ? std::tan(half) : std::tan(half) / aspect) * (1 - camera_constants::kFitMargin);
  const float tanAcross = tanUp * aspect;
  // Perspective draws the nearer corners larger: a second round centres
  // the picture on the corners as they are drawn.
  for (int round = 0; round < 2; ++round) {
    distance_ = 0;
    for (const Vector3& corner : corners) {
      const Vector3 p = corner - target_;
      // A corner nearer the eye than the target needs the eye further back.
      const float nearer = -Vector3::dotProduct(p, Forward());
      const float x = std::abs(Vector3::dotProduct(p, Right())),
                  y = std::abs(Vector3::dotProduct(p, Up()));
      distance_ = std::max({distance_, nearer + x / tanAcross, nearer + y / tanUp});
    }
    distance_ = std::max(distance_, radius_ * 1.05f);
    if (round == 1) break;
    // Where the corners fall, as slopes from the eye, and the target moved
    // on its plane to the middle of them.
    float lowX = INFINITY, highX = -INFINITY, lowY = INFINITY, highY = -INFINITY;
    for (const Vector3& corner : corners) {
      const Vector3 p = corner - target_;
      const float away = distance_ + Vector3::dotProduct(p, Forward());
      const float sx = Vector3::dotProduct(p, Right()) / away,
                  sy = Vector3::dotProduct(p, Up()) / away;
      lowX = std::min(lowX, sx), highX = std::max(highX, sx), lowY = std::min(lowY, sy),
      highY = std::max(highY, sy);
    }
    target_ += (Right() * ((lowX + highX) / 2) + Up() * ((lowY + highY) / 2)) * distance_;
  }
}

template <class Math>
void CameraOf<Math>::SetModelScale(float scale) {
  if (!(scale > 0) || !std::isfinite(scale) || scale == scale_) return;
  // The eye stays; the model's units change under it.
  const float change = scale / scale_;
  radius_ *= change;
  scale_ = scale;
}

template <class Math>
void CameraOf<Math>::Orbit(float dx, float dy) {
  constexpr float kDegreesPerPixel = 0.4f;
  // Left-right turns about the model's vertical, up-down about the screen's horizontal.
  const Quaternion yaw = Quaternion::fromAxisAndAngle(Vector3(0, -1, 0), -dx * kDegreesPerPixel);
  const Quaternion pitch = Quaternion::fromAxisAndAngle(Right(), -dy * kDegreesPerPixel);
  orientation_ = (yaw * pitch * orientation_).normalized();
}

template <class Math>
void CameraOf<Math>::Pan(float dx, float dy, int height) {
  const float half = HalfField();
  const float perPixel = 2 * distance_ * std::tan(half) / static_cast<float>(std::max(height, 1));
  target_ += (-Right() * dx + Up() * dy) * perPixel;
}

template <class Math>
void CameraOf<Math>::Zoom(float steps, float x, float y, int width, int height) {
  const float was = distance_;
  distance_ = std::clamp(distance_ * std::pow(0.85f, steps), radius_ * 0.01f, radius_ * 100.0f);
  // The point under (x, y) on the plane through the target stays there.
  const float half = HalfField();
  const float aspect =
      static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
  const float tanUp = aspect >= 1 ? std::tan(half) : std::tan(half) / aspect;
  const Vector3 offset = Right() * (x * tanUp * aspect * was) + Up() * (y * tanUp * was);
  target_ += offset * (1 - distance_ / was);
}

template <class Math>
typename Math::Matrix4 CameraOf<Math>::View() const {
  Matrix4 view;
  // The scaled model seen from here is the model seen from a point that
  // many times nearer its origin.
  view.lookAt((target_ - Forward() * distance_) / scale_, target_ / scale_, Up());
  return view;
}

template <class Math>
typename Math::Matrix4 CameraOf<Math>::Projection(int width, int height) const {
  Matrix4 projection;
  const float nearPlane = std::max(distance_ - 2 * radius_, distance_ * 0.01f);
  const float aspect =
      static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
  // A view taller than wide keeps the field across, so a fitted model
  // fits both ways.
  const float half = HalfField();
  const float field = aspect >= 1 ? camera_constants::kFieldOfView
                                  : 2 * std::atan(std::tan(half) / aspect) * 180.0f /
                                        static_cast<float>(camera_constants::kPi);
  projection.perspective(field, aspect, nearPlane / scale_, (distance_ + 2 * radius_) / scale_);
  return projection;
}

template <class Math>
bool CameraOf<Math>::Shows(const ldraw::Bounds& bounds, int width, int height) const {
  if (bounds.empty) return true;
  const Matrix4 clip = Projection(width, height) * View();
  for (int corner = 0; corner < 8; ++corner) {
    const Vector4 p = clip * Vector4(corner & 1 ? bounds.max.x : bounds.min.x,
                                     corner & 2 ? bounds.max.y : bounds.min.y,
                                     corner & 4 ? bounds.max.z : bounds.min.z, 1.0f);
    if (p.w() <= 0 || std::abs(p.x()) > p.w() || std::abs(p.y()) > p.w()) return false;
  }
  return true;
}

// Whether a reload that changes the model's bounds from `before` to
// `after` fits the view again: the camera stays while the model stays
// about where it was, and fits when the model moves by more than a quarter
// of its size, its middle leaves the view, or it grows or shrinks by more
// than twice.
template <class Math>
bool RefitsAfterReload(const CameraOf<Math>& camera, const ldraw::Bounds& before,
                       const ldraw::Bounds& after, int width, int height) {
  if (after.empty) return false;
  if (before.empty) return true;
  auto size = [](const ldraw::Bounds& b) {
    const ldraw::Vec3 d = b.max - b.min;
    return std::sqrt(ldraw::Dot(d, d));
  };
  constexpr float kMaxGrowth = 2.0f;
  // Points have no size: a tiny floor keeps the ratio finite.
  const float was = std::max(size(before), 1e-3f), is = std::max(size(after), 1e-3f);
  if (is > was * kMaxGrowth || was > is * kMaxGrowth) return true;
  // Moved by more than a quarter of its size, or its middle out of sight.
  constexpr float kMaxMove = 0.25f;
  const ldraw::Vec3 moved = (after.min + after.max) * 0.5f - (before.min + before.max) * 0.5f;
  if (std::sqrt(ldraw::Dot(moved, moved)) > was * kMaxMove) return true;
  const ldraw::Vec3 middle = (after.min + after.max) * 0.5f;
  return !camera.Shows({middle, middle, false}, width, height);
}

}  // namespace quillon::viewer
