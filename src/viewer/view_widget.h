// The 3D view: orbit with the left button, pan with the right or middle
// button, zoom with the wheel, fit with Home or a double click.
#pragma once

#include <QOpenGLWidget>
#include <QPoint>
#include <memory>

#include "ldraw/mesh.h"
#include "viewer/camera.h"
#include "viewer/renderer.h"

namespace quillon::viewer {

class ViewWidget : public QOpenGLWidget {
  Q_OBJECT
 public:
  explicit ViewWidget(QWidget* parent = nullptr);
  ~ViewWidget() override;

  // Shows `mesh`; `fit` also places the camera around it.
  void SetMesh(ldraw::Mesh mesh, bool fit);
  void SetOptions(const RenderOptions& options);
  const RenderOptions& Options() const { return options_; }
  void SetView(ViewPreset preset);
  void Fit();
  Camera& ViewCamera() { return camera_; }

 signals:
  // A picture was drawn (with the mesh of the last SetMesh).
  void Drawn();
  void RenderFailed(const QString& error);

 protected:
  void initializeGL() override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<Renderer> renderer_;
  ldraw::Mesh mesh_;
  bool meshChanged_ = false;
  Camera camera_;
  RenderOptions options_;
  QPoint lastMouse_;
};

}  // namespace quillon::viewer
