#include "viewer/qt_renderer.h"

#include <QOpenGLContext>

namespace quillon::viewer {

void* QtGlFunction(const char* name) {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

render::Mat4 ToRenderMatrix(const QMatrix4x4& m) {
  return render::Mat4::FromColumns(m.constData());
}

}  // namespace quillon::viewer
