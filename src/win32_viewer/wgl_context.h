// An OpenGL 3.3 core context through WGL on a window's device context: the
// viewer's own window, or a hidden one for pictures drawn without a window.
#pragma once

#include <windows.h>

#include <string>

namespace quillon::win32_viewer {

class WglContext {
 public:
  WglContext() = default;
  WglContext(const WglContext&) = delete;
  WglContext& operator=(const WglContext&) = delete;
  ~WglContext();

  // A context on `window` (null: a hidden window of its own), made
  // current; false with `error` set when none of OpenGL 3.3 can be had.
  bool Create(HWND window, std::string& error);
  bool MakeCurrent() const;
  void SwapBuffers() const;

 private:
  HWND ownWindow_ = nullptr;
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
  HGLRC context_ = nullptr;
};

// The OpenGL function of that name in the current context, OpenGL 1.1's
// included (which opengl32.dll exports and wglGetProcAddress does not give).
void* WglFunction(const char* name);

}  // namespace quillon::win32_viewer
