// A program of the Windows subsystem starts without standard streams when
// nothing redirects them: started from a console, it writes to that one.
#pragma once

namespace quillon::win32_viewer {

// Streams that have no handle go to the console of the parent process, if
// it has one; redirected streams stay as they are.
void ConnectConsoleStreams();

}  // namespace quillon::win32_viewer
