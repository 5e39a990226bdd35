// The camera of a front end without Qt: the camera over plain_math.h.
#pragma once

#include "viewing/camera.h"
#include "viewing/plain_math.h"

namespace quillon::viewer {

using PlainCamera = CameraOf<plain::CameraMath>;

}  // namespace quillon::viewer
