#include "viewer/renderer.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

namespace quillon::viewer {

struct LineVertex {
  float position[3];
  uint32_t colour;
};

namespace {

const char* kFaceVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 colour;
layout(location = 3) in float certified;
uniform mat4 view;
uniform mat4 viewProjection;
out vec3 eyePosition;
out vec4 baseColour;
flat out float isCertified;
void main() {
  eyePosition = (view * vec4(position, 1.0)).xyz;
  baseColour = colour;
  isCertified = certified;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Faces are flat: the normal comes from the slopes of the position across
// the face, so that corners can be shared. The light comes from just above
// and left of the camera and turns with it; both sides are lit alike.
const char* kFaceFragment = R"(#version 330 core
in vec3 eyePosition;
in vec4 baseColour;
flat in float isCertified;
uniform bool bfcView;
out vec4 fragColour;
void main() {
  vec4 colour = baseColour;
  if (bfcView) {
    if (isCertified < 0.5) colour = vec4(0.25, 0.42, 0.9, 1.0);
    else if (gl_FrontFacing) colour = vec4(0.2, 0.75, 0.25, 1.0);
    else colour = vec4(0.85, 0.2, 0.2, 1.0);
  }
  vec3 light = normalize(vec3(-0.3, 0.4, 1.0));
  vec3 normal = cross(dFdx(eyePosition), dFdy(eyePosition));
  float len = length(normal);
  float diffuse = len > 0.0 ? abs(dot(normal / len, light)) : 0.5;
  fragColour = vec4(colour.rgb * (0.35 + 0.65 * diffuse), colour.a);
}
)";

const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 colour;
uniform mat4 viewProjection;
out vec4 lineColour;
void main() {
  lineColour = colour;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// A conditional line shows only where its two control points lie on the
// same side of it on screen. Both ends reach the same verdict (swapping the
// ends flips both signs); a hidden line is moved outside the clip volume.
const char* kConditionalVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 other;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec3 control1;
layout(location = 4) in vec3 control2;
uniform mat4 viewProjection;
uniform bool showAll;
out vec4 lineColour;
vec2 Screen(vec4 c) { return c.xy / c.w; }
void main() {
  lineColour = colour;
  gl_Position = viewProjection * vec4(position, 1.0);
  if (!showAll) {
    vec2 a = Screen(gl_Position), b = Screen(viewProjection * vec4(other, 1.0));
    vec2 p = Screen(viewProjection * vec4(control1, 1.0)), q = Screen(viewProjection * vec4(control2, 1.0));
    vec2 d = b - a;
    float s = d.x * (p.y - a.y) - d.y * (p.x - a.x);
    float t = d.x * (q.y - a.y) - d.y * (q.x - a.x);
    if (s * t < 0.0) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
  }
}
)";

const char* kLineFragment = R"(#version 330 core
in vec4 lineColour;
out vec4 fragColour;
void main() { fragColour = lineColour; }
)";

struct FaceVertex {
  float position[3];
  uint32_t colour;
  float certified;

  bool operator==(const FaceVertex& o) const { return std::memcmp(this, &o, sizeof(FaceVertex)) == 0; }
};

struct FaceVertexHash {
  size_t operator()(const FaceVertex& v) const {
    uint32_t w[5];
    std::memcpy(w, &v, sizeof(w));
    size_t h = 1469598103934665603ull;
    for (uint32_t x : w) h = (h ^ x) * 1099511628211ull;
    return h;
  }
};


struct ConditionalVertex {
  float position[3];
  float other[3];
  uint32_t colour;
  float control1[3];
  float control2[3];
};

// RGBA as the four bytes R, G, B, A in memory.
uint32_t ColourBytes(ldraw::Rgba rgba) {
  const unsigned char b[4] = {static_cast<unsigned char>(rgba >> 24), static_cast<unsigned char>(rgba >> 16),
                              static_cast<unsigned char>(rgba >> 8), static_cast<unsigned char>(rgba)};
  uint32_t v;
  std::memcpy(&v, b, 4);
  return v;
}

void Copy(float* to, const ldraw::Vec3& p) {
  to[0] = p.x;
  to[1] = p.y;
  to[2] = p.z;
}

LineVertex LineVertexOf(const ldraw::Vec3& p, ldraw::Rgba colour) {
  LineVertex v;
  Copy(v.position, p);
  v.colour = ColourBytes(colour);
  return v;
}

bool Build(QOpenGLShaderProgram& program, const char* vertex, const char* fragment, QString& error) {
  if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
      !program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program.link()) {
    error = program.log();
    return false;
  }
  return true;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::Initialise(QString& error) {
  initializeOpenGLFunctions();
  if (!Build(faces_, kFaceVertex, kFaceFragment, error) || !Build(lines_, kLineVertex, kLineFragment, error) ||
      !Build(conditional_, kConditionalVertex, kLineFragment, error))
    return false;
  for (Batch* batch : {&faceBatch_, &lineBatch_, &conditionalBatch_, &wireBatch_}) {
    batch->vao.create();
    batch->buffer.create();
  }
  faceIndices_.create();
  return true;
}

template <typename Vertex>
static void Fill(QOpenGLBuffer& buffer, const std::vector<Vertex>& vertices) {
  buffer.bind();
  buffer.allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(Vertex)));
}

void Renderer::UploadFaces(const ldraw::Mesh& mesh) {
  // Corners shared by neighbouring faces are shaded once.
  std::vector<FaceVertex> vertices;
  std::vector<uint32_t> indices;
  indices.reserve(mesh.triangles.size() * 3);
  std::unordered_map<FaceVertex, uint32_t, FaceVertexHash> seen;
  seen.reserve(mesh.triangles.size());
  for (const ldraw::Triangle& t : mesh.triangles) {
    for (const ldraw::Vec3& p : t.p) {
      FaceVertex v{};
      Copy(v.position, p);
      v.colour = ColourBytes(t.colour);
      v.certified = t.bfc == ldraw::FaceBfc::Certified ? 1.0f : 0.0f;
      auto [it, added] = seen.emplace(v, static_cast<uint32_t>(vertices.size()));
      if (added) vertices.push_back(v);
      indices.push_back(it->second);
    }
  }
  faceBatch_.vao.bind();
  Fill(faceBatch_.buffer, vertices);
  faceIndices_.bind();
  faceIndices_.allocate(indices.data(), static_cast<int>(indices.size() * sizeof(uint32_t)));
  faceBatch_.vertices = static_cast<int>(indices.size());
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FaceVertex), reinterpret_cast<void*>(offsetof(FaceVertex, position)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FaceVertex), reinterpret_cast<void*>(offsetof(FaceVertex, colour)));
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(FaceVertex), reinterpret_cast<void*>(offsetof(FaceVertex, certified)));
  faceBatch_.vao.release();
}

void Renderer::UploadLineBatch(Batch& batch, const std::vector<LineVertex>& vertices) {
  batch.vao.bind();
  Fill(batch.buffer, vertices);
  batch.vertices = static_cast<int>(vertices.size());
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<void*>(offsetof(LineVertex, position)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(LineVertex), reinterpret_cast<void*>(offsetof(LineVertex, colour)));
  batch.vao.release();
}

void Renderer::UploadLines(const ldraw::Mesh& mesh) {
  std::vector<LineVertex> vertices;
  vertices.reserve(mesh.lines.size() * 2);
  for (const ldraw::EdgeLine& l : mesh.lines)
    for (const ldraw::Vec3& p : l.p) vertices.push_back(LineVertexOf(p, l.colour));
  UploadLineBatch(lineBatch_, vertices);
}

void Renderer::UploadConditionalLines(const ldraw::Mesh& mesh) {
  std::vector<ConditionalVertex> vertices;
  vertices.reserve(mesh.conditionalLines.size() * 2);
  for (const ldraw::ConditionalLine& l : mesh.conditionalLines)
    for (int end = 0; end < 2; ++end) {
      ConditionalVertex v;
      Copy(v.position, l.p[end]);
      Copy(v.other, l.p[1 - end]);
      Copy(v.control1, l.control[0]);
      Copy(v.control2, l.control[1]);
      v.colour = ColourBytes(l.colour);
      vertices.push_back(v);
    }
  conditionalBatch_.vao.bind();
  Fill(conditionalBatch_.buffer, vertices);
  conditionalBatch_.vertices = static_cast<int>(vertices.size());
  for (GLuint i = 0; i < 5; ++i) glEnableVertexAttribArray(i);
  const auto stride = static_cast<GLsizei>(sizeof(ConditionalVertex));
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ConditionalVertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ConditionalVertex, other)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(ConditionalVertex, colour)));
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ConditionalVertex, control1)));
  glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ConditionalVertex, control2)));
  conditionalBatch_.vao.release();
}

void Renderer::UploadWireframe() {
  std::vector<LineVertex> vertices;
  vertices.reserve(triangles_.size() * 6);
  for (const ldraw::Triangle& t : triangles_)
    for (int i = 0; i < 3; ++i)
      for (int k : {i, (i + 1) % 3}) vertices.push_back(LineVertexOf(t.p[k], t.colour));
  UploadLineBatch(wireBatch_, vertices);
  wireUploaded_ = true;
}

void Renderer::Upload(const ldraw::Mesh& mesh) {
  UploadFaces(mesh);
  UploadLines(mesh);
  UploadConditionalLines(mesh);
  triangles_ = mesh.triangles;
  wireUploaded_ = false;
}

void Renderer::DrawFaces(const QMatrix4x4& view, const QMatrix4x4& projection, bool bfcView) {
  if (faceBatch_.vertices == 0) return;
  faces_.bind();
  faces_.setUniformValue("bfcView", bfcView);
  faces_.setUniformValue("view", view);
  faces_.setUniformValue("viewProjection", projection * view);
  faceBatch_.vao.bind();
  // Both sides of every face show: the BFC view tells them apart.
  glDrawElements(GL_TRIANGLES, faceBatch_.vertices, GL_UNSIGNED_INT, nullptr);
  faceBatch_.vao.release();
}

void Renderer::Draw(const QMatrix4x4& view, const QMatrix4x4& projection, const RenderOptions& options) {
  glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  auto draw = [&](QOpenGLShaderProgram& program, Batch& batch, GLenum mode) {
    if (batch.vertices == 0) return;
    program.bind();
    program.setUniformValue("view", view);
    program.setUniformValue("viewProjection", projection * view);
    batch.vao.bind();
    glDrawArrays(mode, 0, batch.vertices);
    batch.vao.release();
  };
  if (options.wireframe) {
    if (!wireUploaded_) UploadWireframe();
    draw(lines_, wireBatch_, GL_LINES);
  } else {
    // Faces a little behind, so that lines on them always win.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    DrawFaces(view, projection, options.bfc);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  if (options.edges) draw(lines_, lineBatch_, GL_LINES);
  if (options.conditionalLines != ConditionalLines::Off) {
    conditional_.bind();
    conditional_.setUniformValue("showAll", options.conditionalLines == ConditionalLines::All);
    draw(conditional_, conditionalBatch_, GL_LINES);
  }
}

}  // namespace quillon::viewer
