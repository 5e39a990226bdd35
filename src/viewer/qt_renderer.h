// The renderer as the Qt viewer hands it what it needs: Qt's loader of
// OpenGL functions and the camera's matrices.
#pragma once

#include <QMatrix4x4>

#include "render/renderer.h"
#include "viewing/render_options.h"

namespace quillon::viewer {

using render::kBackground;
using render::Renderer;

// The function of that name in the current context, through Qt.
void* QtGlFunction(const char* name);
// `m` as the renderer takes matrices (both column after column).
render::Mat4 ToRenderMatrix(const QMatrix4x4& m);

}  // namespace quillon::viewer
