// quillon.exe: the window on Windows. The logic lives in the core library;
// this starts it in a native Win32 window.
#include <windows.h>

#include <commctrl.h>

#include <exception>

#include "shell/window_events.h"
#include "win32/information_options.h"
#include "win32/main_window.h"
#include "win32/win32_services.h"
#include "window/form1.h"

namespace {

int RunMessageLoop(quillon::win32::MainWindow& window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  // --help and --version answer on the console that started the program.
  if (const std::optional<int> answered = quillon::win32::AnswerInformationOption())
    return *answered;
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  try {
    quillon::win32::Win32Services services;
    quillon::Form1 form(services);
    quillon::WireWindowEvents(form);
    quillon::win32::MainWindow window(form, services);
    window.Load();
    window.Show(show);
    return RunMessageLoop(window);
  } catch (const std::exception& e) {
    MessageBoxA(nullptr, e.what(), "Quillon", MB_OK | MB_ICONERROR);
    return 1;
  }
}
