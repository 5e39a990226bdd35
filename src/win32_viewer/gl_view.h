// The 3D view of quillon-view.exe: a child window showing the picture the
// model is drawn into, in a multisampled framebuffer of a hidden window's
// WGL context (as -o draws it), copied to the window by GDI, which then
// numbers the corners of a finding zoomed in on.
// Orbit with the left button or the arrow keys, pan with the right or
// middle button or Shift and the arrow keys, zoom with the wheel (towards
// the cursor) or + and -, fit with Home or a double click: as on Linux.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ldraw/diagnostic_marks.h"
#include "ldraw/scene.h"
#include "render/renderer.h"
#include "viewing/plain_math.h"
#include "viewing/render_options.h"
#include "win32_viewer/frame_buffer.h"
#include "win32_viewer/wgl_context.h"

namespace quillon::win32_viewer {

class GlView {
 public:
  GlView() = default;
  GlView(const GlView&) = delete;
  GlView& operator=(const GlView&) = delete;
  ~GlView();

  // The child window in `parent`; false with `error` set when it or its
  // drawing cannot be had (the window stays, and draws nothing).
  bool Create(HWND parent, int samples, std::string& error);
  HWND Handle() const { return window_; }

  enum class Framing { Fit, Follow };
  // Shows `scene`, kept only until it is uploaded; clears the mark.
  void SetScene(ldraw::Scene scene, Framing framing);
  // Draws `mark` over the model and brings it into sight; `zoom`: the view
  // closes in on it.
  void ShowMark(const ldraw::Mark& mark, bool zoom);
  void SetModelScale(float scale);
  void SetOptions(const viewer::RenderOptions& options);
  const viewer::RenderOptions& Options() const { return options_; }
  void SetView(viewer::ViewPreset preset);
  void Fit();
  viewer::PlainCamera& ViewCamera() { return camera_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void Paint();
  // The corners numbered now, in the view's pixels, first to last.
  std::vector<POINT> NumberedCorners() const;
  void DrawCornerNumbers(HDC dc) const;
  void Update() const { InvalidateRect(window_, nullptr, FALSE); }
  bool Key(WPARAM key);
  int Width() const { return width_; }
  int Height() const { return height_; }

  HWND window_ = nullptr;
  WglContext context_;
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<FrameBuffer> frame_;
  ldraw::Scene scene_;
  ldraw::Bounds bounds_;
  bool sceneChanged_ = false;
  ldraw::Mark mark_;
  bool markChanged_ = false;
  bool numbered_ = false;  // the mark's corners are numbered
  viewer::PlainCamera camera_;
  viewer::RenderOptions options_;
  int width_ = 1, height_ = 1;
  POINT lastMouse_ = {};
};

}  // namespace quillon::win32_viewer
