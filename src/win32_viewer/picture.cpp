/*
 * Draws one picture without showing a window and saves it. The model is read first; then a context
 * is created, and in an inner block the renderer and framebuffer are started, the model is
 * uploaded and drawn through a fitted camera, and the pixels are read back. The PNG is written
 * after that block, when the GL objects are gone. A stage that fails ends the run early with its
 * exit code.
 */
#include "win32_viewer/picture.h"

#include <ostream>

#include "render/renderer.h"
#include "viewing/plain_camera.h"
#include "viewing/png_file.h"
#include "viewing/view_commands.h"
#include "win32_viewer/frame_buffer.h"
#include "win32_viewer/wgl_context.h"

namespace quillon::win32_viewer {

using namespace viewer;

int RenderPicture(const ViewRequest& request, std::ostream& err) {
  int exitCode = kExitClean;
  std::optional<ldraw::Model> model = ModelToDraw(request, err, exitCode);
  if (!model) return exitCode;
  WglContext context;
  std::string error;
  auto fail = [&err](const std::string& why) {
    err << "quillon-view: " << why << " (without a display, run it under xvfb-run)\n";
    return kExitFindings;
  };
  if (!context.Create(nullptr, error)) return fail(error);
  // Declared outside the block so that the pixels outlive the framebuffer.
  std::vector<uint8_t> rgb;
  {
    // The renderer and the framebuffer go while their context is current.
    render::Renderer renderer;
    FrameBuffer frame;
    if (!renderer.Initialise(WglFunction, error) ||
        !frame.Start(WglFunction, request.samples, error))
      return fail(error);
    // Taken now because the model is released before the camera is fitted to these bounds.
    const ldraw::Bounds bounds = ldraw::SceneBounds(model->scene);
    renderer.Upload(model->scene);
    // The GPU holds the drawing now: the model's memory goes before the picture's.
    model.reset();
    PlainCamera camera;
    camera.SetView(request.view);
    camera.Fit(bounds, request.width, request.height);
    if (!frame.Bind(request.width, request.height))
      return fail("no framebuffer of that size could be made");
    renderer.Draw(camera.View().Plain(), camera.Projection(request.width, request.height).Plain(),
                  request.options);
    frame.Finish();
    rgb = frame.ReadRgb();
  }
  if (!WritePng(*request.output, request.width, request.height, rgb, error)) {
    err << "quillon-view: cannot write " << *request.output << '\n';
    return kExitFindings;
  }
  return kExitClean;
}

}  // namespace quillon::win32_viewer
