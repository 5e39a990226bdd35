// Draws a scene with OpenGL 3.3 core: each piece uploaded once and drawn
// for all its placements at once (instanced); lit faces, smooth or flat;
// edge lines on top of them, conditional lines tested on screen in the
// vertex shader; transparent faces last. It knows no window system: the
// front end hands it a loader of the OpenGL functions and a scene prepared
// for drawing (ldraw::PrepareDrawing: smooth normals and coarse levels),
// and keeps the context current while it uploads, draws and goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ldraw/diagnostic_marks.h"
#include "ldraw/scene.h"
#include "render/gl_functions.h"
#include "render/matrix.h"
#include "render/render_options.h"
#include "render/shader_program.h"

namespace quillon::render {

struct PlacementVertex;  // a placement as the shaders take it

inline constexpr float kBackground[3] = {0.96f, 0.965f, 0.97f};

class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Loads the OpenGL functions and compiles the shaders; false with `error`
  // set when the context cannot.
  bool Initialise(GlLoader loader, std::string& error);
  // Replaces what is drawn. Nothing of `scene` is kept; a piece that was
  // not prepared is prepared on a copy first.
  void Upload(const ldraw::Scene& scene);
  // Draws `mark` (segments) over everything, or nothing when empty.
  void SetMark(const ldraw::Mark& mark);
  void Draw(const Mat4& view, const Mat4& projection, const RenderOptions& options);

 private:
  struct GpuMesh;
  struct GpuPiece;
  void UploadPiece(const ldraw::Piece& piece, GpuPiece& gpu);
  void UploadMesh(const ldraw::ShadedFaces& faces, const std::vector<ldraw::EdgeLine>& lines,
                  const std::vector<ldraw::ConditionalLine>& conditionalLines, GpuMesh& gpu);
  void PlaceMesh(GpuMesh& gpu, const std::vector<PlacementVertex>& placements);
  void UploadFaces(const ldraw::ShadedFaces& faces, GpuMesh& gpu);
  void UploadLines(const std::vector<ldraw::EdgeLine>& lines, GpuMesh& gpu);
  void UploadConditionalLines(const std::vector<ldraw::ConditionalLine>& lines, GpuMesh& gpu);
  void BindPlacements(GpuMesh& gpu, GLuint vao);
  // A new vertex array, bound; a new buffer bound to `target`, holding `data`.
  GLuint NewVertexArray();
  GLuint NewBuffer(GLenum target, const void* data, size_t bytes);
  // Deletes every piece's OpenGL objects at once.
  void ReleasePieces();
  // Makes the placements for this view, each piece's shared out among its
  // levels by their size on screen.
  void PlacePieces(const Mat4& view, const Mat4& projection);
  size_t LevelOf(const GpuPiece& gpu, const ldraw::Placement& p, const Mat4& view,
                 float pixelsPerUnit) const;
  std::vector<GpuMesh*> Meshes() const;
  void DrawFaces(const RenderOptions& options, bool transparent);
  void DrawLines(const ShaderProgram& program, bool conditional);
  void DrawMark(const Mat4& viewProjection);

  GlFunctions gl_;
  bool loaded_ = false;
  ShaderProgram faces_, lines_, conditional_;
  std::vector<std::unique_ptr<GpuPiece>> pieces_;
  GLuint markVao_ = 0, markBuffer_ = 0;
  int markVertices_ = 0;
  float maxLineWidth_ = 1;
};

}  // namespace quillon::render
