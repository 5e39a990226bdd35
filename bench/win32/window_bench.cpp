// The Windows window's figures, under Wine or on Windows:
//   - OK to the whole text shown for the 360-division 4-4 Tube torus (or
//     the divisions given second), the window made in-process (median of
//     5), as bench/gui measures the Qt one; then the box's whole text read
//     back once, as an edit does; the window stays for the seconds given
//     third (for a picture);
//   - quillon.exe's start until its window is shown, whole process (median
//     of 7).
// Fails when it did no work: the torus text not shown, or no window.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "panel/divisions_panel.h"
#include "shell/window_events.h"
#include "win32/main_window.h"
#include "win32/rich_text.h"
#include "win32/wide_text.h"
#include "win32/win32_services.h"
#include "window/form1.h"

namespace {

using namespace quillon;
using namespace quillon::win32;

double Now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Notify(HWND window, HWND control, int code) {
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

void Choose(HWND window, HWND list, int index) {
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  Notify(window, list, CBN_SELENDOK);
}

// OK on the torus until the box has painted the new text; the text's size.
bool OkToShownTorus(int divisions, double holdSeconds, std::vector<double>& times, size_t& bytes,
                    double& readBack) {
  Win32Services services;
  Win32Services::Hooks hooks;
  hooks.message = [](const std::string&, const std::string&) {};
  hooks.question = [](const std::string&, const std::string&) { return kAnswerNo; };
  services.SetHooks(hooks);
  Form1 form(services);
  WireWindowEvents(form);
  MainWindow window(form, services);
  window.Load();
  window.Show(SW_SHOWNORMAL);
  Pump();
  const MainControls& c = window.Controls();
  HWND w = window.Handle();
  Choose(w, c.ComboType, 3);
  SendMessageW(w, WM_VSCROLL,
               MAKEWPARAM(SB_THUMBPOSITION, BarPosition(form.Divisions_VScroll, divisions)),
               reinterpret_cast<LPARAM>(c.Divisions_VScroll));
  Choose(w, c.ComboSegments, 3);
  Choose(w, c.ComboTorusType, 2);
  for (int run = 0; run < 5; ++run) {
    const double start = Now();
    Notify(w, c.OkButton, BN_CLICKED);
    UpdateWindow(c.RichTextBox);
    times.push_back(Now() - start);
    Pump();
  }
  bytes = form.RichTextBox.Text().size();
  // What each typed key costs on top of the control's own work: the whole
  // text read back to find the edit.
  Pump();
  const double read = Now();
  const size_t shownBytes = RichText(c.RichTextBox).size();
  readBack = Now() - read;
  const bool shown = IsWindowVisible(c.RichTextBox) && shownBytes == bytes;
  if (!shown) std::fprintf(stderr, "the box shows %zu bytes of %zu\n", shownBytes, bytes);
  // For a picture of the window: it stays, larger and without the notes,
  // its messages handled, for the seconds asked.
  if (holdSeconds > 0) {
    SetWindowPos(w, nullptr, 0, 0, 1000, 800, SWP_NOZORDER);
    window.Dispatch([&] { form.NotesFrame.Visible = false; });
  }
  for (const double until = Now() + holdSeconds; Now() < until; Sleep(20)) Pump();
  Notify(w, c.ExitButton, BN_CLICKED);
  return shown && bytes > 0;
}

HWND ShownWindowOf(DWORD process) {
  struct Search {
    DWORD process;
    HWND found = nullptr;
  } search{process};
  EnumWindows(
      [](HWND window, LPARAM data) {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t cls[32] = {};
        GetClassNameW(window, cls, 32);
        if (owner != s->process || !IsWindowVisible(window) ||
            std::wstring(cls) != L"QuillonMainWindow")
          return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// One whole process: started until its window shows, then closed.
bool StartToShown(const std::wstring& program, double& seconds) {
  std::wstring line = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  const double start = Now();
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started))
    return false;
  HWND shown = nullptr;
  while (!(shown = ShownWindowOf(started.dwProcessId)) &&
         WaitForSingleObject(started.hProcess, 1) == WAIT_TIMEOUT) {
  }
  seconds = Now() - start;
  if (shown) PostMessageW(shown, WM_CLOSE, 0, 0);
  WaitForSingleObject(started.hProcess, 30000);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return shown != nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  std::vector<double> ok;
  size_t bytes = 0;
  const int divisions = argc >= 3 ? _wtoi(argv[2]) : 360;
  const double hold = argc >= 4 ? _wtof(argv[3]) : 0;
  double readBack = 0;
  if (!OkToShownTorus(divisions, hold, ok, bytes, readBack)) {
    std::fprintf(stderr, "OK did not show the torus text\n");
    return 1;
  }
  std::printf("OK to shown, %d-division 4-4 Tube torus (%zu bytes): median of %zu %.3f s\n",
              divisions, bytes, ok.size(), Median(ok));
  std::printf("the whole text read back (as after each typed key): %.3f s\n", readBack);
  if (argc < 2 || std::wstring(argv[1]) == L"-") return 0;
  std::vector<double> starts;
  for (int run = 0; run < 7; ++run) {
    double seconds = 0;
    if (!StartToShown(argv[1], seconds)) {
      std::fprintf(stderr, "quillon.exe showed no window\n");
      return 1;
    }
    starts.push_back(seconds);
  }
  std::printf("start to window shown, whole process: median of %zu %.3f s\n", starts.size(),
              Median(starts));
  return 0;
}
