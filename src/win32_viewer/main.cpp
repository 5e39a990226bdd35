// quillon-view.exe: shows an LDraw file in a window and follows its changes,
// or renders one picture of it (-o), or reports what it read (--check); the
// Windows program of the viewer, on WGL and the Win32 API.
#include <iostream>
#include <new>

#include "toolkit/program_start.h"
#include "viewing/view_commands.h"
#include "win32_viewer/console_streams.h"
#include "win32_viewer/picture.h"
#include "win32_viewer/viewer_window.h"

int main(int argc, char** argv) {
  using namespace quillon::viewer;
  quillon::win32_viewer::ConnectConsoleStreams();
  quillon::ProgramStart start(argc, argv);
  ViewRequest request;
  if (const std::optional<int> code = ParseViewRequest(start.argc(), start.argv(), request))
    return *code;
  try {
    if (request.check) return CheckCommand(request, std::cout, std::cerr);
    if (request.output) return quillon::win32_viewer::RenderPicture(request, std::cerr);
    return quillon::win32_viewer::RunViewerWindow(request, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "quillon-view: " << request.file
              << ": not enough memory to read or draw it (--max-faces limits the drawing)\n";
    return kExitFindings;
  } catch (const std::exception& e) {
    std::cerr << "quillon-view: " << e.what() << '\n';
    return kExitFindings;
  }
}
