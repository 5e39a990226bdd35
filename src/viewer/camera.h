// The viewers' camera over Qt's vectors, quaternions and matrices.
#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>
#include <QVector4D>

#include "viewing/camera.h"

namespace quillon::viewer {

struct QtCameraMath {
  using Vector3 = QVector3D;
  using Vector4 = QVector4D;
  using Quaternion = QQuaternion;
  using Matrix4 = QMatrix4x4;
};

using Camera = CameraOf<QtCameraMath>;

}  // namespace quillon::viewer
