#include "viewer/offscreen_view.h"

#include <QOpenGLFunctions>

namespace quillon::viewer {

QSurfaceFormat ViewerSurfaceFormat(int samples) {
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  // Not forward-compatible: that would allow lines one pixel wide only.
  format.setOption(QSurfaceFormat::DeprecatedFunctions);
  format.setDepthBufferSize(24);
  format.setSamples(samples);
  return format;
}

OffscreenView::OffscreenView(int samples) : samples_(samples) {}

OffscreenView::~OffscreenView() {
  if (context_.isValid() && context_.makeCurrent(&surface_)) {
    renderer_.reset();
    frame_.reset();
    context_.doneCurrent();
  }
}

bool OffscreenView::Start(QString& error) {
  // The picture is multisampled in its framebuffer, not the surface.
  const QSurfaceFormat format = ViewerSurfaceFormat(0);
  context_.setFormat(format);
  surface_.setFormat(format);
  surface_.create();
  if (!context_.create() || !context_.makeCurrent(&surface_)) {
    error = "no OpenGL context could be created";
    return false;
  }
  const QSurfaceFormat got = context_.format();
  if (got.majorVersion() * 10 + got.minorVersion() < 33) {
    error = QString("OpenGL 3.3 is needed, the display offers %1.%2")
                .arg(got.majorVersion())
                .arg(got.minorVersion());
    return false;
  }
  renderer_ = std::make_unique<Renderer>();
  std::string failure;
  if (renderer_->Initialise(QtGlFunction, failure)) return true;
  error = QString::fromStdString(failure);
  return false;
}

void OffscreenView::Upload(const ldraw::Scene& scene) {
  context_.makeCurrent(&surface_);
  renderer_->Upload(scene);
}

void OffscreenView::Draw(const Camera& camera, const RenderOptions& options, int width,
                         int height) {
  context_.makeCurrent(&surface_);
  if (!frame_ || frame_->width() != width || frame_->height() != height) {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setSamples(samples_);
    frame_ = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
  }
  frame_->bind();
  context_.functions()->glViewport(0, 0, width, height);
  renderer_->Draw(ToRenderMatrix(camera.View()), ToRenderMatrix(camera.Projection(width, height)),
                  options);
  context_.functions()->glFinish();
  frame_->release();
}

QImage OffscreenView::Picture(const Camera& camera, const RenderOptions& options, int width,
                              int height) {
  Draw(camera, options, width, height);
  context_.makeCurrent(&surface_);
  return frame_->toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace quillon::viewer
