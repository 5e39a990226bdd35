#include "viewer/view_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "viewer/offscreen_view.h"

namespace quillon::viewer {

ViewWidget::ViewWidget(QWidget* parent) : QOpenGLWidget(parent) {
  setFormat(ViewerSurfaceFormat());
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(200, 150);
}

ViewWidget::~ViewWidget() {
  makeCurrent();
  renderer_.reset();
  doneCurrent();
}

void ViewWidget::SetMesh(ldraw::Mesh mesh, bool fit) {
  mesh_ = std::move(mesh);
  meshChanged_ = true;
  if (fit) camera_.Fit(ldraw::MeshBounds(mesh_));
  update();
}

void ViewWidget::SetOptions(const RenderOptions& options) {
  options_ = options;
  update();
}

void ViewWidget::SetView(ViewPreset preset) {
  camera_.SetView(preset);
  camera_.Fit(ldraw::MeshBounds(mesh_));
  update();
}

void ViewWidget::Fit() {
  camera_.Fit(ldraw::MeshBounds(mesh_));
  update();
}

void ViewWidget::initializeGL() {
  renderer_ = std::make_unique<Renderer>();
  QString error;
  if (!renderer_->Initialise(error)) {
    renderer_.reset();
    emit RenderFailed(error);
    return;
  }
  meshChanged_ = true;
}

void ViewWidget::paintGL() {
  if (!renderer_) return;
  if (meshChanged_) {
    renderer_->Upload(mesh_);
    meshChanged_ = false;
  }
  const qreal ratio = devicePixelRatioF();
  glViewport(0, 0, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
  renderer_->Draw(camera_.View(), camera_.Projection(width(), height()), options_);
  emit Drawn();
}

void ViewWidget::mousePressEvent(QMouseEvent* event) { lastMouse_ = event->position().toPoint(); }

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const QPoint d = p - lastMouse_;
  lastMouse_ = p;
  if (event->buttons() & Qt::LeftButton)
    camera_.Orbit(static_cast<float>(d.x()), static_cast<float>(d.y()));
  else if (event->buttons() & (Qt::RightButton | Qt::MiddleButton))
    camera_.Pan(static_cast<float>(d.x()), static_cast<float>(d.y()), height());
  else
    return;
  update();
}

void ViewWidget::mouseDoubleClickEvent(QMouseEvent*) { Fit(); }

void ViewWidget::wheelEvent(QWheelEvent* event) {
  camera_.Zoom(static_cast<float>(event->angleDelta().y()) / 120.0f);
  update();
}

void ViewWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Home) return Fit();
  QOpenGLWidget::keyPressEvent(event);
}

}  // namespace quillon::viewer
