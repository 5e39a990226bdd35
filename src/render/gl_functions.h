// The OpenGL 3.3 core functions the renderer calls, as a table of pointers
// filled at run time by the front end's loader (the Qt viewer hands Qt's,
// a Windows viewer would hand WGL's). No OpenGL header is needed: the
// types and the few constants used are declared here, as the OpenGL
// registry defines them (named kCamelCase here, beside any OpenGL header
// of the front end, whose GL_ names are macros).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillon::render {

#if defined(_WIN32)
#define QUILLON_GL_CALL __stdcall
#else
#define QUILLON_GL_CALL
#endif

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLfloat = float;
using GLboolean = unsigned char;
using GLbitfield = unsigned int;
using GLchar = char;
using GLsizeiptr = std::ptrdiff_t;

inline constexpr GLboolean kFalse = 0, kTrue = 1;
inline constexpr GLenum kLines = 0x0001, kTriangles = 0x0004;
inline constexpr GLbitfield kDepthBufferBit = 0x0100, kColorBufferBit = 0x4000;
inline constexpr GLenum kLequal = 0x0203, kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303;
inline constexpr GLenum kFrontAndBack = 0x0408, kCullFace = 0x0B44, kDepthTest = 0x0B71;
inline constexpr GLenum kViewport = 0x0BA2, kBlend = 0x0BE2;
inline constexpr GLenum kUnsignedByte = 0x1401, kUnsignedInt = 0x1405, kFloat = 0x1406;
inline constexpr GLenum kLine = 0x1B01, kFill = 0x1B02, kPolygonOffsetFill = 0x8037;
inline constexpr GLenum kAliasedLineWidthRange = 0x846E;
inline constexpr GLenum kArrayBuffer = 0x8892, kElementArrayBuffer = 0x8893, kStaticDraw = 0x88E4;
inline constexpr GLenum kFragmentShader = 0x8B30, kVertexShader = 0x8B31;
inline constexpr GLenum kCompileStatus = 0x8B81, kLinkStatus = 0x8B82, kInfoLogLength = 0x8B84;
inline constexpr GLenum kInt2101010Rev = 0x8D9F;

// Each function as X(return type, name without "gl", parameters).
#define QUILLON_GL_FUNCTIONS(X)                                                              \
  X(void, Enable, (GLenum cap))                                                              \
  X(void, Disable, (GLenum cap))                                                             \
  X(void, Clear, (GLbitfield mask))                                                          \
  X(void, ClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha))             \
  X(void, DepthFunc, (GLenum func))                                                          \
  X(void, DepthMask, (GLboolean flag))                                                       \
  X(void, BlendFunc, (GLenum sfactor, GLenum dfactor))                                       \
  X(void, LineWidth, (GLfloat width))                                                        \
  X(void, PolygonMode, (GLenum face, GLenum mode))                                           \
  X(void, PolygonOffset, (GLfloat factor, GLfloat units))                                    \
  X(void, GetFloatv, (GLenum pname, GLfloat * data))                                         \
  X(void, GetIntegerv, (GLenum pname, GLint * data))                                         \
  X(void, DrawArrays, (GLenum mode, GLint first, GLsizei count))                             \
  X(void, DrawArraysInstanced, (GLenum mode, GLint first, GLsizei count, GLsizei instances)) \
  X(void, DrawElementsInstanced,                                                             \
    (GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances))       \
  X(void, GenVertexArrays, (GLsizei n, GLuint * arrays))                                     \
  X(void, BindVertexArray, (GLuint array))                                                   \
  X(void, DeleteVertexArrays, (GLsizei n, const GLuint* arrays))                             \
  X(void, GenBuffers, (GLsizei n, GLuint * buffers))                                         \
  X(void, BindBuffer, (GLenum target, GLuint buffer))                                        \
  X(void, BufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage))      \
  X(void, DeleteBuffers, (GLsizei n, const GLuint* buffers))                                 \
  X(void, EnableVertexAttribArray, (GLuint index))                                           \
  X(void, VertexAttribPointer,                                                               \
    (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,            \
     const void* pointer))                                                                   \
  X(void, VertexAttribIPointer,                                                              \
    (GLuint index, GLint size, GLenum type, GLsizei stride, const void* pointer))            \
  X(void, VertexAttribDivisor, (GLuint index, GLuint divisor))                               \
  X(void, VertexAttrib4fv, (GLuint index, const GLfloat* v))                                 \
  X(void, VertexAttribI4ui, (GLuint index, GLuint x, GLuint y, GLuint z, GLuint w))          \
  X(GLuint, CreateShader, (GLenum type))                                                     \
  X(void, ShaderSource,                                                                      \
    (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length))        \
  X(void, CompileShader, (GLuint shader))                                                    \
  X(void, GetShaderiv, (GLuint shader, GLenum pname, GLint * params))                        \
  X(void, GetShaderInfoLog, (GLuint shader, GLsizei size, GLsizei * length, GLchar * log))   \
  X(void, DeleteShader, (GLuint shader))                                                     \
  X(GLuint, CreateProgram, ())                                                               \
  X(void, AttachShader, (GLuint program, GLuint shader))                                     \
  X(void, LinkProgram, (GLuint program))                                                     \
  X(void, GetProgramiv, (GLuint program, GLenum pname, GLint * params))                      \
  X(void, GetProgramInfoLog, (GLuint program, GLsizei size, GLsizei * length, GLchar * log)) \
  X(void, DeleteProgram, (GLuint program))                                                   \
  X(void, UseProgram, (GLuint program))                                                      \
  X(GLint, GetUniformLocation, (GLuint program, const GLchar* name))                         \
  X(void, Uniform1i, (GLint location, GLint v0))

// The address of the OpenGL function of that name in the current context,
// or null. It must give OpenGL 1.1's functions too (glEnable, glClear...),
// which wglGetProcAddress alone does not.
using GlLoader = void* (*)(const char* name);

struct GlFunctions {
#define QUILLON_GL_MEMBER(result, name, parameters) \
  result(QUILLON_GL_CALL* name) parameters = nullptr;
  QUILLON_GL_FUNCTIONS(QUILLON_GL_MEMBER)
#undef QUILLON_GL_MEMBER
};

// Fills `gl` through `loader`; false with `error` naming the first function
// the context does not have (and `gl` left as it was).
bool LoadGlFunctions(GlLoader loader, GlFunctions& gl, std::string& error);

}  // namespace quillon::render
