/*
 * Opens stdout and stderr on the parent's console, each only if its handle is missing.
 */
#include "win32_viewer/console_streams.h"

#include <windows.h>

#include <cstdio>

namespace quillon::win32_viewer {

void ConnectConsoleStreams() {
  auto missing = [](DWORD which) {
    const HANDLE h = GetStdHandle(which);
    return h == nullptr || h == INVALID_HANDLE_VALUE;
  };
  // Looked up before attaching, which can itself set the standard handles.
  const bool out = missing(STD_OUTPUT_HANDLE), err = missing(STD_ERROR_HANDLE);
  if (!(out || err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (out) std::freopen("CONOUT$", "w", stdout);
  if (err) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace quillon::win32_viewer
