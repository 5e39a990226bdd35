#include "render/shader_program.h"

#include <vector>

namespace quillon::render {
namespace {

template <typename GetLength, typename GetLog>
std::string Log(GLuint object, GetLength getLength, GetLog getLog) {
  GLint length = 0;
  getLength(object, kInfoLogLength, &length);
  if (length <= 1) return "";
  std::vector<GLchar> text(static_cast<size_t>(length));
  GLsizei written = 0;
  getLog(object, length, &written, text.data());
  return std::string(text.data(), static_cast<size_t>(written));
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) gl_->DeleteProgram(program_);
}

GLuint ShaderProgram::Compile(GLenum type, const char* source, std::string& error) const {
  const GLuint shader = gl_->CreateShader(type);
  gl_->ShaderSource(shader, 1, &source, nullptr);
  gl_->CompileShader(shader);
  GLint compiled = kFalse;
  gl_->GetShaderiv(shader, kCompileStatus, &compiled);
  if (compiled) return shader;
  error = Log(shader, gl_->GetShaderiv, gl_->GetShaderInfoLog);
  gl_->DeleteShader(shader);
  return 0;
}

bool ShaderProgram::Build(const GlFunctions& gl, const char* vertex, const char* fragment,
                          std::string& error) {
  gl_ = &gl;
  const GLuint vertexShader = Compile(kVertexShader, vertex, error);
  if (!vertexShader) return false;
  const GLuint fragmentShader = Compile(kFragmentShader, fragment, error);
  if (!fragmentShader) {
    gl.DeleteShader(vertexShader);
    return false;
  }
  program_ = gl.CreateProgram();
  gl.AttachShader(program_, vertexShader);
  gl.AttachShader(program_, fragmentShader);
  gl.LinkProgram(program_);
  // The program keeps them while it lives.
  gl.DeleteShader(vertexShader);
  gl.DeleteShader(fragmentShader);
  GLint linked = kFalse;
  gl.GetProgramiv(program_, kLinkStatus, &linked);
  if (linked) return true;
  error = Log(program_, gl.GetProgramiv, gl.GetProgramInfoLog);
  return false;
}

void ShaderProgram::Use() const { gl_->UseProgram(program_); }

void ShaderProgram::Set(const char* uniform, bool value) const {
  gl_->Uniform1i(gl_->GetUniformLocation(program_, uniform), value ? 1 : 0);
}

}  // namespace quillon::render
