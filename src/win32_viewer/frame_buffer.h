// A framebuffer of the current context to draw a picture into: colour and
// depth, multisampled when asked, resolved into a plain one to be read back
// or copied to a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/gl_functions.h"

namespace quillon::win32_viewer {

using render::GLenum;
using render::GLint;
using render::GLuint;

class FrameBuffer {
 public:
  FrameBuffer() = default;
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;
  // The context must be current when it goes.
  ~FrameBuffer();

  // Loads the functions it needs; `samples`: multisampling, 0 for none (as
  // many as the driver allows at most). False with `error` set.
  bool Start(render::GlLoader loader, int samples, std::string& error);
  // Makes it `width` x `height` (if it is not) and binds it to draw into,
  // with the viewport over all of it.
  bool Bind(int width, int height);
  // What was drawn, resolved: rows of RGB bytes, top row first.
  std::vector<uint8_t> ReadRgb();
  // What was drawn, resolved: rows of BGRA bytes, bottom row first, as a
  // device-independent bitmap holds them, into `pixels` (width x height x 4).
  void ReadBgra(void* pixels);
  void Finish();

 private:
  void Release();
  void Resolve();

  struct Functions;
  Functions* gl_ = nullptr;
  int samples_ = 0;
  int width_ = 0, height_ = 0;
  GLuint frame_ = 0, colour_ = 0, depth_ = 0;
  GLuint resolved_ = 0, resolvedColour_ = 0;  // the plain copy of a multisampled frame
};

}  // namespace quillon::win32_viewer
