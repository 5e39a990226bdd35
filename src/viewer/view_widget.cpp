#include "viewer/view_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "viewer/offscreen_view.h"
#include "viewing/mark_view.h"
#include "viewing/view_menu.h"

namespace quillon::viewer {

ViewWidget::ViewWidget(QWidget* parent, int samples) : QOpenGLWidget(parent) {
  setFormat(ViewerSurfaceFormat(samples));
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(200, 150);
}

ViewWidget::~ViewWidget() {
  makeCurrent();
  renderer_.reset();
  doneCurrent();
}

void ViewWidget::SetScene(ldraw::Scene scene, Framing framing) {
  const ldraw::Bounds before = bounds_;
  scene_ = std::move(scene);
  bounds_ = ldraw::SceneBounds(scene_);
  sceneChanged_ = true;
  if (framing == Framing::Fit || RefitsAfterReload(camera_, before, bounds_, width(), height()))
    camera_.Fit(bounds_, width(), height());
  ShowMark({});
  update();
}

void ViewWidget::ShowMark(const ldraw::Mark& mark, bool zoom) {
  mark_ = mark;
  markChanged_ = true;
  numbered_ = zoom;
  // Drawn over everything, the mark shows once the view holds its place.
  if (!mark.empty() && zoom)
    camera_.Fit(AroundMark(mark, bounds_), width(), height());
  else if (!mark.empty() && !camera_.Shows(MarkBounds(mark), width(), height()))
    camera_.Fit(bounds_, width(), height());
  update();
}

void ViewWidget::SetModelScale(float scale) {
  camera_.SetModelScale(scale);
  update();
}

std::vector<QPointF> ViewWidget::NumberedCorners() const {
  std::vector<QPointF> points;
  if (!numbered_) return points;
  const QMatrix4x4 clip = camera_.Projection(width(), height()) * camera_.View();
  for (const ldraw::Vec3& c : MarkCorners(mark_)) {
    const QVector4D p = clip * QVector4D(c.x, c.y, c.z, 1.0f);
    if (p.w() <= 0) continue;
    points.emplace_back((p.x() / p.w() + 1) / 2 * width(), (1 - p.y() / p.w()) / 2 * height());
  }
  return points;
}

void ViewWidget::DrawCornerNumbers() {
  const std::vector<QPointF> corners = NumberedCorners();
  if (corners.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  for (size_t i = 0; i < corners.size(); ++i) {
    const QString number = QString::number(i + 1);
    const int side = std::max(metrics.horizontalAdvance(number), metrics.height()) + 4;
    // Beside the corner, on a dark disc that reads on any colour.
    const QRectF disc(corners[i] + QPointF(4, -side - 4), QSizeF(side, side));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 0, 60, 220));
    painter.drawEllipse(disc);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, number);
  }
}

void ViewWidget::SetOptions(const RenderOptions& options) {
  options_ = options;
  update();
}

void ViewWidget::SetView(ViewPreset preset) {
  camera_.SetView(preset);
  camera_.Fit(bounds_, width(), height());
  update();
}

void ViewWidget::Fit() {
  camera_.Fit(bounds_, width(), height());
  update();
}

void ViewWidget::initializeGL() {
  renderer_ = std::make_unique<Renderer>();
  std::string error;
  if (!renderer_->Initialise(QtGlFunction, error)) {
    renderer_.reset();
    emit RenderFailed(QString::fromStdString(error));
    return;
  }
  sceneChanged_ = true;
  markChanged_ = true;
}

void ViewWidget::paintGL() {
  if (!renderer_) return;
  if (sceneChanged_) {
    renderer_->Upload(scene_);
    // The GPU holds it now; a new context gets it on the next reload.
    scene_ = {};
    sceneChanged_ = false;
  }
  if (markChanged_) {
    renderer_->SetMark(mark_);
    markChanged_ = false;
  }
  const qreal ratio = devicePixelRatioF();
  glViewport(0, 0, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
  renderer_->Draw(ToRenderMatrix(camera_.View()),
                  ToRenderMatrix(camera_.Projection(width(), height())), options_);
  DrawCornerNumbers();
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
  const QPointF at = event->position();
  const float x = static_cast<float>(2 * at.x() / std::max(width(), 1) - 1);
  const float y = static_cast<float>(1 - 2 * at.y() / std::max(height(), 1));
  camera_.Zoom(static_cast<float>(event->angleDelta().y()) / 120.0f, x, y, width(), height());
  update();
}

void ViewWidget::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const float pan = kKeyPan * static_cast<float>(height());
  switch (event->key()) {
    case Qt::Key_Home: return Fit();
    case Qt::Key_Plus:
    case Qt::Key_Equal: camera_.Zoom(1); break;
    case Qt::Key_Minus: camera_.Zoom(-1); break;
    case Qt::Key_Left: shift ? camera_.Pan(-pan, 0, height()) : camera_.Orbit(-kKeyTurn, 0); break;
    case Qt::Key_Right: shift ? camera_.Pan(pan, 0, height()) : camera_.Orbit(kKeyTurn, 0); break;
    case Qt::Key_Up: shift ? camera_.Pan(0, -pan, height()) : camera_.Orbit(0, -kKeyTurn); break;
    case Qt::Key_Down: shift ? camera_.Pan(0, pan, height()) : camera_.Orbit(0, kKeyTurn); break;
    default: return QOpenGLWidget::keyPressEvent(event);
  }
  update();
}

}  // namespace quillon::viewer
