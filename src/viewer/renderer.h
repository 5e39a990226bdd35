// Draws a mesh with OpenGL 3.3 core: lit faces, edge lines on top of them,
// conditional lines tested on screen in the vertex shader. Used by the
// window and by headless snapshots; needs a current context.
#pragma once

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <memory>

#include "ldraw/mesh.h"
#include "viewer/render_options.h"

namespace quillon::viewer {

struct LineVertex;  // one end of a line as the buffers hold it

inline constexpr float kBackground[3] = {0.96f, 0.965f, 0.97f};

class Renderer : protected QOpenGLExtraFunctions {
 public:
  Renderer();
  ~Renderer();

  // Compiles the shaders; false with `error` set when the context cannot.
  bool Initialise(QString& error);
  // Replaces what is drawn.
  void Upload(const ldraw::Mesh& mesh);
  void Draw(const QMatrix4x4& view, const QMatrix4x4& projection, const RenderOptions& options);

 private:
  struct Batch {
    QOpenGLVertexArrayObject vao;
    QOpenGLBuffer buffer{QOpenGLBuffer::VertexBuffer};
    int vertices = 0;
  };
  void UploadFaces(const ldraw::Mesh& mesh);
  void UploadLines(const ldraw::Mesh& mesh);
  void UploadConditionalLines(const ldraw::Mesh& mesh);
  void UploadWireframe();
  void UploadLineBatch(Batch& batch, const std::vector<LineVertex>& vertices);
  void DrawFaces(const QMatrix4x4& view, const QMatrix4x4& projection, bool bfcView);

  QOpenGLShaderProgram faces_, lines_, conditional_;
  Batch faceBatch_, lineBatch_, conditionalBatch_, wireBatch_;
  QOpenGLBuffer faceIndices_{QOpenGLBuffer::IndexBuffer};  // faceBatch_ draws by index
  // The triangles, kept for the wireframe built on first use.
  std::vector<ldraw::Triangle> triangles_;
  bool wireUploaded_ = false;
};

}  // namespace quillon::viewer
