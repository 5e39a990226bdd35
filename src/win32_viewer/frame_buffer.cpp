/*
 * Keeps a picture off screen in renderbuffers until its pixels are fetched. Start comes first and
 * loads the OpenGL functions; then each picture takes a Bind, the caller's drawing and a read.
 * With multisampling the drawing lands in frame_, and Resolve copies its colour into resolved_,
 * because samples cannot be read directly; without it resolved_ stays 0 and frame_ is read itself.
 * Both reads leave framebuffer 0 bound, so the next picture must begin with Bind again. The ids
 * belong to the context, which must be current for all of this.
 */
#include "win32_viewer/frame_buffer.h"

#include <algorithm>

namespace quillon::win32_viewer {

using render::GLbitfield;
using render::GLsizei;

namespace {

constexpr GLenum kFramebuffer = 0x8D40, kReadFramebuffer = 0x8CA8, kDrawFramebuffer = 0x8CA9;
constexpr GLenum kRenderbuffer = 0x8D41, kColorAttachment0 = 0x8CE0, kDepthAttachment = 0x8D00;
constexpr GLenum kRgba8 = 0x8058, kDepthComponent24 = 0x81A6, kFramebufferComplete = 0x8CD5;
constexpr GLenum kMaxSamplesQuery = 0x8D57, kRgba = 0x1908, kUnsignedByte = 0x1401,
                 kNearest = 0x2600;
constexpr GLenum kPackAlignment = 0x0D05, kBgra = 0x80E1;
constexpr GLbitfield kColorBufferBit = 0x4000;

}  // namespace

// One list expanded twice, into the members of Functions and into their loading in Start, so a
// function added here is both declared and loaded. The names lack the "gl" prefix, which the
// loading puts in front.
#define QUILLON_FRAME_FUNCTIONS(X)                                                             \
  X(void, GenFramebuffers, (GLsizei n, GLuint * ids))                                          \
  X(void, DeleteFramebuffers, (GLsizei n, const GLuint* ids))                                  \
  X(void, BindFramebuffer, (GLenum target, GLuint id))                                         \
  X(GLenum, CheckFramebufferStatus, (GLenum target))                                           \
  X(void, FramebufferRenderbuffer,                                                             \
    (GLenum target, GLenum attachment, GLenum renderTarget, GLuint buffer))                    \
  X(void, GenRenderbuffers, (GLsizei n, GLuint * ids))                                         \
  X(void, DeleteRenderbuffers, (GLsizei n, const GLuint* ids))                                 \
  X(void, BindRenderbuffer, (GLenum target, GLuint id))                                        \
  X(void, RenderbufferStorageMultisample,                                                      \
    (GLenum target, GLsizei samples, GLenum format, GLsizei width, GLsizei height))            \
  X(void, BlitFramebuffer,                                                                     \
    (GLint x0, GLint y0, GLint x1, GLint y1, GLint u0, GLint v0, GLint u1, GLint v1,           \
     GLbitfield mask, GLenum filter))                                                          \
  X(void, ReadPixels,                                                                          \
    (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* data)) \
  X(void, PixelStorei, (GLenum name, GLint value))                                             \
  X(void, GetIntegerv, (GLenum name, GLint * value))                                           \
  X(void, Viewport, (GLint x, GLint y, GLsizei width, GLsizei height))                         \
  X(void, Finish, ())

struct FrameBuffer::Functions {
#define QUILLON_FRAME_MEMBER(result, name, parameters) \
  result(QUILLON_GL_CALL* name) parameters = nullptr;
  QUILLON_FRAME_FUNCTIONS(QUILLON_FRAME_MEMBER)
#undef QUILLON_FRAME_MEMBER
};

FrameBuffer::~FrameBuffer() {
  // Release calls through gl_, so it must come before the delete; without a successful Start there
  // is nothing to release.
  if (gl_) Release();
  delete gl_;
}

bool FrameBuffer::Start(render::GlLoader loader, int samples, std::string& error) {
  // Filled apart from gl_, so a failed Start leaves the functions loaded earlier in place.
  auto* gl = new Functions;
// The first function the loader does not find ends Start itself, with the function's name in
// `error`.
#define QUILLON_FRAME_LOAD(result, name, parameters)                   \
  gl->name = reinterpret_cast<decltype(gl->name)>(loader("gl" #name)); \
  if (!gl->name) {                                                     \
    error = "the OpenGL context has no gl" #name;                      \
    delete gl;                                                         \
    return false;                                                      \
  }
  QUILLON_FRAME_FUNCTIONS(QUILLON_FRAME_LOAD)
#undef QUILLON_FRAME_LOAD
  delete gl_;
  gl_ = gl;
  GLint most = 0;
  gl_->GetIntegerv(kMaxSamplesQuery, &most);
  // Asking for 8 where the driver allows 4 gives 4; a negative number gives 0, a plain frame.
  samples_ = std::clamp(samples, 0, static_cast<int>(most));
  return true;
}

void FrameBuffer::Release() {
  const GLuint frames[] = {frame_, resolved_}, buffers[] = {colour_, depth_, resolvedColour_};
  // OpenGL ignores ids of 0 here, so this also serves a frame that was never made, half made or
  // has no resolved copy.
  gl_->DeleteFramebuffers(2, frames);
  gl_->DeleteRenderbuffers(3, buffers);
  frame_ = resolved_ = colour_ = depth_ = resolvedColour_ = 0;
  // A size of 0 makes the next Bind of a real size build everything anew.
  width_ = height_ = 0;
}

bool FrameBuffer::Bind(int width, int height) {
  // The storage has a fixed size, so another size means new buffers; for the same size only the
  // binding and viewport below are repeated.
  if (width != width_ || height != height_) {
    Release();
    // Leaves the new renderbuffer bound and its id in `id` for the attachment that follows. Zero
    // samples give plain storage. Colour and depth must have the same number of samples, or the
    // frame is not complete.
    auto buffer = [&](GLuint& id, int samples, GLenum format) {
      gl_->GenRenderbuffers(1, &id);
      gl_->BindRenderbuffer(kRenderbuffer, id);
      gl_->RenderbufferStorageMultisample(kRenderbuffer, samples, format, width, height);
    };
    gl_->GenFramebuffers(1, &frame_);
    gl_->BindFramebuffer(kFramebuffer, frame_);
    buffer(colour_, samples_, kRgba8);
    gl_->FramebufferRenderbuffer(kFramebuffer, kColorAttachment0, kRenderbuffer, colour_);
    buffer(depth_, samples_, kDepthComponent24);
    gl_->FramebufferRenderbuffer(kFramebuffer, kDepthAttachment, kRenderbuffer, depth_);
    bool complete = gl_->CheckFramebufferStatus(kFramebuffer) == kFramebufferComplete;
    // The second frame gets no depth, since only colour is copied and read.
    if (samples_ > 0) {
      gl_->GenFramebuffers(1, &resolved_);
      gl_->BindFramebuffer(kFramebuffer, resolved_);
      buffer(resolvedColour_, 0, kRgba8);
      gl_->FramebufferRenderbuffer(kFramebuffer, kColorAttachment0, kRenderbuffer, resolvedColour_);
      complete = complete && gl_->CheckFramebufferStatus(kFramebuffer) == kFramebufferComplete;
    }
    // Release has set the size back to 0, so the next call tries again instead of binding a broken
    // frame.
    if (!complete) {
      Release();
      gl_->BindFramebuffer(kFramebuffer, 0);
      return false;
    }
    width_ = width, height_ = height;
  }
  // Needed even when nothing was rebuilt: the reads bind framebuffer 0, and building may have left
  // resolved_ bound.
  gl_->BindFramebuffer(kFramebuffer, frame_);
  gl_->Viewport(0, 0, width, height);
  return true;
}

// Blocks until OpenGL has carried out the commands given so far.
void FrameBuffer::Finish() { gl_->Finish(); }

void FrameBuffer::Resolve() {
  if (!resolved_) return;
  gl_->BindFramebuffer(kReadFramebuffer, frame_);
  gl_->BindFramebuffer(kDrawFramebuffer, resolved_);
  // Resolving samples by a blit requires source and target of the same size, so nothing is scaled.
  gl_->BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, kColorBufferBit, kNearest);
}

std::vector<uint8_t> FrameBuffer::ReadRgb() {
  Resolve();
  gl_->BindFramebuffer(kReadFramebuffer, resolved_ ? resolved_ : frame_);
  gl_->PixelStorei(kPackAlignment, 1);
  const size_t w = static_cast<size_t>(width_), h = static_cast<size_t>(height_);
  std::vector<uint8_t> rgba(w * h * 4);
  gl_->ReadPixels(0, 0, width_, height_, kRgba, kUnsignedByte, rgba.data());
  gl_->BindFramebuffer(kFramebuffer, 0);
  // OpenGL's rows go up from the bottom.
  std::vector<uint8_t> rgb(w * h * 3);
  for (size_t y = 0; y < h; ++y) {
    // The rows are turned over: with a height of 3, output row 0 comes from row 2 and row 2 from
    // row 0. The fourth byte of each pixel is dropped.
    const uint8_t* from = rgba.data() + (h - 1 - y) * w * 4;
    uint8_t* to = rgb.data() + y * w * 3;
    for (size_t x = 0; x < w; ++x)
      to[x * 3] = from[x * 4], to[x * 3 + 1] = from[x * 4 + 1], to[x * 3 + 2] = from[x * 4 + 2];
  }
  return rgb;
}

void FrameBuffer::ReadBgra(void* pixels) {
  Resolve();
  gl_->BindFramebuffer(kReadFramebuffer, resolved_ ? resolved_ : frame_);
  gl_->PixelStorei(kPackAlignment, 1);
  // Four bytes a pixel leave no padding between rows, so the result fits a 32-bit bitmap as it
  // stands, without the copying and turning ReadRgb does.
  gl_->ReadPixels(0, 0, width_, height_, kBgra, kUnsignedByte, pixels);
  gl_->BindFramebuffer(kFramebuffer, 0);
}

}  // namespace quillon::win32_viewer
