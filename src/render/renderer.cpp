#include "render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "render/shaders.h"

namespace quillon::render {

// A placement for one frame; column-major, as GLSL reads matrices.
struct PlacementVertex {
  float modelViewProjection[16];
  float modelView[16];
  float normal[9];      // in eye space
  uint32_t colours[2];  // the main and edge colours it gives, as RGBA bytes
};

namespace {

constexpr GLuint kPlacedLocation = 4, kModelViewLocation = 8, kNormalMatrixLocation = 12,
                 kControl2Location = 8;
constexpr GLuint kSourceLocation = 3, kConditionalSourceLocation = 9, kPlacedColoursLocation = 15;
constexpr float kMarkColour[4] = {1.0f, 0.0f, 0.85f, 1.0f};
constexpr float kMarkWidth = 3.0f;

struct FaceVertex {
  float position[3];
  uint32_t normal;  // 10 bits each of x, y, z; w (2 bits) 1 when certified
  uint32_t colour;
  uint32_t source;  // an ldraw::ColourSource
};

struct LineVertex {
  float position[3];
  uint32_t colour;
  uint32_t source;
};

struct ConditionalVertex {
  float position[3];
  float other[3];
  uint32_t colour;
  float control1[3];
  float control2[3];
  uint32_t source;
};

// RGBA as the four bytes R, G, B, A in memory.
uint32_t ColourBytes(ldraw::Rgba rgba) {
  const unsigned char b[4] = {static_cast<unsigned char>(rgba >> 24),
                              static_cast<unsigned char>(rgba >> 16),
                              static_cast<unsigned char>(rgba >> 8),
                              static_cast<unsigned char>(rgba)};
  uint32_t v;
  std::memcpy(&v, b, 4);
  return v;
}

uint32_t PackNormal(const ldraw::Vec3& n, bool certified) {
  auto bits = [](float v) {
    return static_cast<uint32_t>(
               static_cast<int32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f))) &
           0x3FF;
  };
  return bits(n.x) | bits(n.y) << 10 | bits(n.z) << 20 | (certified ? 1u : 0u) << 30;
}

void Copy(float* to, const ldraw::Vec3& p) {
  to[0] = p.x;
  to[1] = p.y;
  to[2] = p.z;
}

Mat4 ModelMatrix(const ldraw::Placement& p) {
  Mat4 m;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) m(row, col) = static_cast<float>(p.m[row * 3 + col]);
    m(row, 3) = static_cast<float>(p.t[row]);
  }
  return m;
}

// The inverse transpose of the placement's matrix, as the cofactors over the
// determinant (row-major); a flat matrix keeps its own (its faces have no
// side to light).
std::array<double, 9> NormalMatrix(const ldraw::Placement& p) {
  const auto& m = p.m;
  const double det = p.Determinant();
  if (std::abs(det) <= 1e-12) return m;
  std::array<double, 9> n = {m[4] * m[8] - m[5] * m[7], m[5] * m[6] - m[3] * m[8],
                             m[3] * m[7] - m[4] * m[6], m[2] * m[7] - m[1] * m[8],
                             m[0] * m[8] - m[2] * m[6], m[1] * m[6] - m[0] * m[7],
                             m[1] * m[5] - m[2] * m[4], m[2] * m[3] - m[0] * m[5],
                             m[0] * m[4] - m[1] * m[3]};
  for (double& v : n) v /= det;
  return n;
}

PlacementVertex PlacementVertexOf(const ldraw::Placement& p, const Mat4& view,
                                  const Mat4& viewProjection) {
  PlacementVertex v{};
  const Mat4 model = ModelMatrix(p);
  std::memcpy(v.modelViewProjection, (viewProjection * model).m.data(),
              sizeof(v.modelViewProjection));
  std::memcpy(v.modelView, (view * model).m.data(), sizeof(v.modelView));
  const std::array<double, 9> n = NormalMatrix(p);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += view(row, k) * n[k * 3 + col];
      v.normal[col * 3 + row] = static_cast<float>(sum);
    }
  return v;
}

void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

}  // namespace

// One mesh on the GPU: its faces (opaque, then transparent), lines and
// conditional lines, and the placements it is drawn at. Plain names of
// OpenGL objects, released all at once with the others (an object that
// releases itself costs a search of every other one: quadratic for many).
struct Renderer::GpuMesh {
  GLuint faceVao = 0, lineVao = 0, conditionalVao = 0;
  GLuint faces = 0, indices = 0, lines = 0, conditionals = 0, placements = 0;
  int opaqueIndices = 0, transparentIndices = 0, lineVertices = 0, conditionalVertices = 0,
      instances = 0;
  bool backFacesSpare = false;  // every face is certified or there twice, one a side
};

// A piece: its mesh, then coarser ones; with those, its placements, shared
// out among them by their size on screen at every frame.
struct Renderer::GpuPiece {
  std::vector<std::unique_ptr<GpuMesh>> levels;
  std::vector<ldraw::Placement> placements;
  std::vector<std::array<uint32_t, 2>> colours;  // main and edge, a placement's
  std::vector<bool> mayCoarsen;                  // a placement's copies may use the coarser levels
  std::vector<float> belowPixels;  // a coarse level's, drawn for copies narrower on screen
  ldraw::Vec3 centre;
  float radius = 0;
};

Renderer::Renderer() = default;
Renderer::~Renderer() {
  if (!loaded_) return;
  ReleasePieces();
  if (markVao_) gl_.DeleteVertexArrays(1, &markVao_);
  if (markBuffer_) gl_.DeleteBuffers(1, &markBuffer_);
}

void Renderer::ReleasePieces() {
  std::vector<GLuint> vaos, buffers;
  for (GpuMesh* gpu : Meshes()) {
    vaos.insert(vaos.end(), {gpu->faceVao, gpu->lineVao, gpu->conditionalVao});
    buffers.insert(buffers.end(),
                   {gpu->faces, gpu->indices, gpu->lines, gpu->conditionals, gpu->placements});
  }
  if (!vaos.empty()) gl_.DeleteVertexArrays(static_cast<GLsizei>(vaos.size()), vaos.data());
  if (!buffers.empty()) gl_.DeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
  pieces_.clear();
}

GLuint Renderer::NewVertexArray() {
  GLuint vao = 0;
  gl_.GenVertexArrays(1, &vao);
  gl_.BindVertexArray(vao);
  return vao;
}

GLuint Renderer::NewBuffer(GLenum target, const void* data, size_t bytes) {
  GLuint buffer = 0;
  gl_.GenBuffers(1, &buffer);
  gl_.BindBuffer(target, buffer);
  gl_.BufferData(target, static_cast<GLsizeiptr>(bytes), data, kStaticDraw);
  return buffer;
}

bool Renderer::Initialise(GlLoader loader, std::string& error) {
  if (!LoadGlFunctions(loader, gl_, error)) return false;
  loaded_ = true;
  if (!faces_.Build(gl_, kFaceVertex, kFaceFragment, error) ||
      !lines_.Build(gl_, kLineVertex, kLineFragment, error) ||
      !conditional_.Build(gl_, kConditionalVertex, kLineFragment, error))
    return false;
  gl_.GenVertexArrays(1, &markVao_);
  gl_.GenBuffers(1, &markBuffer_);
  GLfloat range[2] = {1, 1};
  gl_.GetFloatv(kAliasedLineWidthRange, range);
  maxLineWidth_ = std::max(1.0f, range[1]);
  return true;
}

void Renderer::BindPlacements(GpuMesh& gpu, GLuint vao) {
  gl_.BindVertexArray(vao);
  gl_.BindBuffer(kArrayBuffer, gpu.placements);
  const auto stride = static_cast<GLsizei>(sizeof(PlacementVertex));
  auto matrix = [&](GLuint location, int columns, int rows, size_t offset) {
    for (int i = 0; i < columns; ++i) {
      const GLuint at = location + static_cast<GLuint>(i);
      gl_.EnableVertexAttribArray(at);
      gl_.VertexAttribPointer(at, rows, kFloat, kFalse, stride,
                              Offset(offset + i * rows * sizeof(float)));
      gl_.VertexAttribDivisor(at, 1);
    }
  };
  matrix(kPlacedLocation, 4, 4, offsetof(PlacementVertex, modelViewProjection));
  gl_.EnableVertexAttribArray(kPlacedColoursLocation);
  gl_.VertexAttribIPointer(kPlacedColoursLocation, 2, kUnsignedInt, stride,
                           Offset(offsetof(PlacementVertex, colours)));
  gl_.VertexAttribDivisor(kPlacedColoursLocation, 1);
  if (vao == gpu.faceVao) {
    matrix(kModelViewLocation, 4, 4, offsetof(PlacementVertex, modelView));
    matrix(kNormalMatrixLocation, 3, 3, offsetof(PlacementVertex, normal));
  }
  gl_.BindVertexArray(0);
}

void Renderer::UploadFaces(const ldraw::ShadedFaces& shaded, GpuMesh& gpu) {
  std::vector<FaceVertex> vertices;
  vertices.reserve(shaded.corners.size());
  for (const ldraw::ShadedCorner& c : shaded.corners) {
    FaceVertex v;
    Copy(v.position, c.position);
    v.normal = PackNormal(c.normal, c.certified);
    v.colour = ColourBytes(c.colour);
    v.source = static_cast<uint32_t>(c.source);
    vertices.push_back(v);
  }
  gpu.faceVao = NewVertexArray();
  gpu.faces = NewBuffer(kArrayBuffer, vertices.data(), vertices.size() * sizeof(FaceVertex));
  gpu.indices = NewBuffer(kElementArrayBuffer, shaded.indices.data(),
                          shaded.indices.size() * sizeof(uint32_t));
  gpu.opaqueIndices = static_cast<int>(shaded.opaqueIndices);
  gpu.transparentIndices = static_cast<int>(shaded.indices.size() - shaded.opaqueIndices);
  const auto stride = static_cast<GLsizei>(sizeof(FaceVertex));
  gl_.EnableVertexAttribArray(0);
  gl_.EnableVertexAttribArray(1);
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(0, 3, kFloat, kFalse, stride, Offset(offsetof(FaceVertex, position)));
  gl_.VertexAttribPointer(1, 4, kInt2101010Rev, kTrue, stride,
                          Offset(offsetof(FaceVertex, normal)));
  gl_.VertexAttribPointer(2, 4, kUnsignedByte, kTrue, stride, Offset(offsetof(FaceVertex, colour)));
  gl_.EnableVertexAttribArray(kSourceLocation);
  gl_.VertexAttribIPointer(kSourceLocation, 1, kUnsignedInt, stride,
                           Offset(offsetof(FaceVertex, source)));
  gl_.BindVertexArray(0);
}

void Renderer::UploadLines(const std::vector<ldraw::EdgeLine>& lines, GpuMesh& gpu) {
  std::vector<LineVertex> vertices;
  vertices.reserve(lines.size() * 2);
  for (const ldraw::EdgeLine& l : lines)
    for (const ldraw::Vec3& p : l.p) {
      LineVertex v;
      Copy(v.position, p);
      v.colour = ColourBytes(l.colour);
      v.source = static_cast<uint32_t>(l.source);
      vertices.push_back(v);
    }
  gpu.lineVao = NewVertexArray();
  gpu.lines = NewBuffer(kArrayBuffer, vertices.data(), vertices.size() * sizeof(LineVertex));
  gpu.lineVertices = static_cast<int>(vertices.size());
  gl_.EnableVertexAttribArray(0);
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(0, 3, kFloat, kFalse, sizeof(LineVertex),
                          Offset(offsetof(LineVertex, position)));
  gl_.VertexAttribPointer(2, 4, kUnsignedByte, kTrue, sizeof(LineVertex),
                          Offset(offsetof(LineVertex, colour)));
  gl_.EnableVertexAttribArray(kSourceLocation);
  gl_.VertexAttribIPointer(kSourceLocation, 1, kUnsignedInt, sizeof(LineVertex),
                           Offset(offsetof(LineVertex, source)));
  gl_.BindVertexArray(0);
}

void Renderer::UploadConditionalLines(const std::vector<ldraw::ConditionalLine>& lines,
                                      GpuMesh& gpu) {
  std::vector<ConditionalVertex> vertices;
  vertices.reserve(lines.size() * 2);
  for (const ldraw::ConditionalLine& l : lines)
    for (int end = 0; end < 2; ++end) {
      ConditionalVertex v;
      Copy(v.position, l.p[end]);
      Copy(v.other, l.p[1 - end]);
      Copy(v.control1, l.control[0]);
      Copy(v.control2, l.control[1]);
      v.colour = ColourBytes(l.colour);
      v.source = static_cast<uint32_t>(l.source);
      vertices.push_back(v);
    }
  gpu.conditionalVao = NewVertexArray();
  gpu.conditionals =
      NewBuffer(kArrayBuffer, vertices.data(), vertices.size() * sizeof(ConditionalVertex));
  gpu.conditionalVertices = static_cast<int>(vertices.size());
  const auto stride = static_cast<GLsizei>(sizeof(ConditionalVertex));
  for (GLuint i : {0u, 1u, 2u, 3u, kControl2Location}) gl_.EnableVertexAttribArray(i);
  gl_.VertexAttribPointer(0, 3, kFloat, kFalse, stride,
                          Offset(offsetof(ConditionalVertex, position)));
  gl_.VertexAttribPointer(1, 3, kFloat, kFalse, stride, Offset(offsetof(ConditionalVertex, other)));
  gl_.VertexAttribPointer(2, 4, kUnsignedByte, kTrue, stride,
                          Offset(offsetof(ConditionalVertex, colour)));
  gl_.VertexAttribPointer(3, 3, kFloat, kFalse, stride,
                          Offset(offsetof(ConditionalVertex, control1)));
  gl_.VertexAttribPointer(kControl2Location, 3, kFloat, kFalse, stride,
                          Offset(offsetof(ConditionalVertex, control2)));
  gl_.EnableVertexAttribArray(kConditionalSourceLocation);
  gl_.VertexAttribIPointer(kConditionalSourceLocation, 1, kUnsignedInt, stride,
                           Offset(offsetof(ConditionalVertex, source)));
  gl_.BindVertexArray(0);
}

void Renderer::UploadMesh(const ldraw::ShadedFaces& faces,
                          const std::vector<ldraw::EdgeLine>& lines,
                          const std::vector<ldraw::ConditionalLine>& conditionalLines,
                          GpuMesh& gpu) {
  gl_.GenBuffers(1, &gpu.placements);
  UploadFaces(faces, gpu);
  UploadLines(lines, gpu);
  UploadConditionalLines(conditionalLines, gpu);
  for (GLuint vao : {gpu.faceVao, gpu.lineVao, gpu.conditionalVao}) BindPlacements(gpu, vao);
}

void Renderer::PlaceMesh(GpuMesh& gpu, const std::vector<PlacementVertex>& placements) {
  gl_.BindBuffer(kArrayBuffer, gpu.placements);
  gl_.BufferData(kArrayBuffer, static_cast<GLsizeiptr>(placements.size() * sizeof(PlacementVertex)),
                 placements.data(), kStaticDraw);
  gpu.instances = static_cast<int>(placements.size());
}

void Renderer::UploadPiece(const ldraw::Piece& piece, GpuPiece& gpu) {
  const ldraw::PieceDrawing& drawing = piece.drawing;
  gpu.levels.push_back(std::make_unique<GpuMesh>());
  UploadMesh(drawing.faces, piece.mesh.lines, piece.mesh.conditionalLines, *gpu.levels[0]);
  gpu.placements = piece.placements;
  gpu.colours.reserve(piece.colours.size());
  for (const ldraw::ColourEntry& c : piece.colours)
    gpu.colours.push_back({ColourBytes(c.face), ColourBytes(c.edge)});
  if (drawing.coarse.empty()) return;
  gpu.mayCoarsen = drawing.mayCoarsen;
  for (const ldraw::CoarseLevel& level : drawing.coarse) {
    gpu.levels.push_back(std::make_unique<GpuMesh>());
    UploadMesh(level.faces, level.lines, {}, *gpu.levels.back());
    gpu.levels.back()->backFacesSpare = true;
    gpu.belowPixels.push_back(level.belowPixels);
  }
  gpu.centre = drawing.centre;
  gpu.radius = drawing.radius;
}

size_t Renderer::LevelOf(const GpuPiece& gpu, const ldraw::Placement& p, const Mat4& view,
                         float pixelsPerUnit) const {
  if (gpu.levels.size() < 2) return 0;
  const float depth = -Map(view, p.Apply(gpu.centre)).z;
  if (depth <= 0) return 0;
  double scale = 0;
  for (int col = 0; col < 3; ++col)
    scale = std::max(scale, std::sqrt(p.m[col] * p.m[col] + p.m[3 + col] * p.m[3 + col] +
                                      p.m[6 + col] * p.m[6 + col]));
  const float pixels = 2 * gpu.radius * static_cast<float>(scale) / depth * pixelsPerUnit;
  size_t level = 0;
  for (size_t i = 0; i < gpu.belowPixels.size(); ++i)
    if (pixels < gpu.belowPixels[i]) level = i + 1;
  return level;
}

void Renderer::PlacePieces(const Mat4& view, const Mat4& projection) {
  GLint viewport[4] = {0, 0, 1, 1};
  gl_.GetIntegerv(kViewport, viewport);
  // Pixels across the view for one unit across at a distance of one.
  const float pixelsPerUnit = projection(1, 1) * static_cast<float>(viewport[3]) / 2;
  const Mat4 viewProjection = projection * view;
  std::vector<std::vector<PlacementVertex>> shared;
  for (const auto& gpu : pieces_) {
    shared.resize(std::max(shared.size(), gpu->levels.size()));
    for (auto& list : shared) list.clear();
    for (size_t k = 0; k < gpu->placements.size(); ++k) {
      const ldraw::Placement& p = gpu->placements[k];
      PlacementVertex v = PlacementVertexOf(p, view, viewProjection);
      if (k < gpu->colours.size()) std::memcpy(v.colours, gpu->colours[k].data(), sizeof v.colours);
      const bool coarse = k < gpu->mayCoarsen.size() && gpu->mayCoarsen[k];
      shared[coarse ? LevelOf(*gpu, p, view, pixelsPerUnit) : 0].push_back(v);
    }
    for (size_t i = 0; i < gpu->levels.size(); ++i) PlaceMesh(*gpu->levels[i], shared[i]);
  }
}

void Renderer::Upload(const ldraw::Scene& scene) {
  ReleasePieces();
  for (const ldraw::Piece& piece : scene.pieces) {
    if (piece.placements.empty()) continue;
    auto gpu = std::make_unique<GpuPiece>();
    if (piece.drawing.prepared) {
      UploadPiece(piece, *gpu);
    } else {
      ldraw::Piece prepared = piece;
      ldraw::PrepareDrawing(prepared);
      UploadPiece(prepared, *gpu);
    }
    pieces_.push_back(std::move(gpu));
  }
}

void Renderer::SetMark(const ldraw::Mark& mark) {
  std::vector<LineVertex> vertices;
  for (const ldraw::Vec3& p : mark) {
    LineVertex v;
    Copy(v.position, p);
    v.colour = ColourBytes(0xFF00D9FF);
    vertices.push_back(v);
  }
  gl_.BindVertexArray(markVao_);
  gl_.BindBuffer(kArrayBuffer, markBuffer_);
  gl_.BufferData(kArrayBuffer, static_cast<GLsizeiptr>(vertices.size() * sizeof(LineVertex)),
                 vertices.data(), kStaticDraw);
  markVertices_ = static_cast<int>(vertices.size());
  gl_.EnableVertexAttribArray(0);
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(0, 3, kFloat, kFalse, sizeof(LineVertex),
                          Offset(offsetof(LineVertex, position)));
  gl_.VertexAttribPointer(2, 4, kUnsignedByte, kTrue, sizeof(LineVertex),
                          Offset(offsetof(LineVertex, colour)));
  gl_.BindVertexArray(0);
}

std::vector<Renderer::GpuMesh*> Renderer::Meshes() const {
  std::vector<GpuMesh*> all;
  for (const auto& piece : pieces_)
    for (const auto& level : piece->levels) all.push_back(level.get());
  return all;
}

void Renderer::DrawFaces(const RenderOptions& options, bool transparent) {
  faces_.Use();
  faces_.Set("bfcView", options.bfc);
  faces_.Set("smoothShading", options.smooth);
  faces_.Set("unlit", options.wireframe);
  for (GpuMesh* gpu : Meshes()) {
    // The BFC view and the wireframe draw every face in the first pass.
    const bool all = options.bfc || options.wireframe;
    const int first = transparent ? gpu->opaqueIndices : 0;
    const int count = transparent ? gpu->transparentIndices
                                  : gpu->opaqueIndices + (all ? gpu->transparentIndices : 0);
    if (count == 0 || gpu->instances == 0) continue;
    // A coarse mesh has both sides of every face that is not certified, so
    // its back faces can go (half the work of a copy), but for the BFC view.
    if (gpu->backFacesSpare && !options.bfc) gl_.Enable(kCullFace);
    gl_.BindVertexArray(gpu->faceVao);
    // Both sides of every face show: the BFC view tells them apart.
    gl_.DrawElementsInstanced(kTriangles, count, kUnsignedInt, Offset(first * sizeof(uint32_t)),
                              gpu->instances);
    gl_.BindVertexArray(0);
    gl_.Disable(kCullFace);
  }
}

void Renderer::DrawLines(const ShaderProgram& program, bool conditional) {
  program.Use();
  for (GpuMesh* gpu : Meshes()) {
    const int vertices = conditional ? gpu->conditionalVertices : gpu->lineVertices;
    if (vertices == 0 || gpu->instances == 0) continue;
    gl_.BindVertexArray(conditional ? gpu->conditionalVao : gpu->lineVao);
    gl_.DrawArraysInstanced(kLines, 0, vertices, gpu->instances);
    gl_.BindVertexArray(0);
  }
}

void Renderer::DrawMark(const Mat4& viewProjection) {
  if (markVertices_ == 0) return;
  gl_.Disable(kDepthTest);
  gl_.LineWidth(std::min(kMarkWidth, maxLineWidth_));
  lines_.Use();
  gl_.BindVertexArray(markVao_);
  // The mark is placed once, where it is: the placement attributes' constant
  // values are the view's.
  for (GLuint i = 0; i < 4; ++i)
    gl_.VertexAttrib4fv(kPlacedLocation + i, viewProjection.Column(static_cast<int>(i)));
  gl_.VertexAttribI4ui(kSourceLocation, 0, 0, 0, 0);  // its own colour
  gl_.DrawArrays(kLines, 0, markVertices_);
  gl_.BindVertexArray(0);
  gl_.Enable(kDepthTest);
}

void Renderer::Draw(const Mat4& view, const Mat4& projection, const RenderOptions& options) {
  gl_.ClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0f);
  gl_.Clear(kColorBufferBit | kDepthBufferBit);
  gl_.Enable(kDepthTest);
  gl_.DepthFunc(kLequal);
  gl_.DepthMask(kTrue);
  gl_.Disable(kCullFace);
  gl_.Enable(kBlend);
  gl_.BlendFunc(kSrcAlpha, kOneMinusSrcAlpha);
  gl_.LineWidth(std::clamp(options.lineWidth, 1.0f, maxLineWidth_));
  const Mat4 viewProjection = projection * view;
  PlacePieces(view, projection);

  if (options.wireframe) {
    // The faces' own buffers drawn as outlines: no copy of them is made.
    gl_.PolygonMode(kFrontAndBack, kLine);
    DrawFaces(options, false);
    gl_.PolygonMode(kFrontAndBack, kFill);
  } else {
    // Faces a little behind, so that lines on them always win.
    gl_.Enable(kPolygonOffsetFill);
    gl_.PolygonOffset(1.0f, 1.0f);
    DrawFaces(options, false);
    gl_.Disable(kPolygonOffsetFill);
  }
  if (options.edges) DrawLines(lines_, false);
  if (options.conditionalLines != ConditionalLines::Off) {
    conditional_.Use();
    conditional_.Set("showAll", options.conditionalLines == ConditionalLines::All);
    DrawLines(conditional_, true);
  }
  if (!options.wireframe && !options.bfc) {
    // What lies behind a transparent face shows through it: drawn last,
    // tested against the depth of the rest but not hiding one another.
    gl_.DepthMask(kFalse);
    gl_.Enable(kPolygonOffsetFill);
    gl_.PolygonOffset(1.0f, 1.0f);
    DrawFaces(options, true);
    gl_.Disable(kPolygonOffsetFill);
    gl_.DepthMask(kTrue);
  }
  DrawMark(viewProjection);
}

}  // namespace quillon::render
