/*
 * Builds a main window inside the test's own process and feeds it the notifications its controls
 * would send. Each action is sent, so its handler has finished on return, and Pump then handles
 * what was posted meanwhile. The settings folder is a member declared before the services and the
 * form, so its variable is set before they are constructed.
 */
#include "window_fixture.h"

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform_support.h"
#include "screenshot.h"
#include "shell/window_events.h"
#include "toolkit/termination.h"
#include "win32/rich_text.h"
#include "win32/wide_text.h"

namespace fs = std::filesystem;

namespace quillon::win32::testing {

TemporaryFolder::TemporaryFolder() {
  const std::string file = quillon::testing::FreshTemporaryName("quillon-win32-");
  // Removes whatever already has the fresh name, so that a folder can take its place.
  fs::remove(fs::u8path(file));
  fs::create_directory(fs::u8path(file));
  path_ = file;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal is ignored and doesn't throw from the destructor.
  std::error_code error;
  fs::remove_all(fs::u8path(path_), error);
}

SettingsFolder::SettingsFolder() {
  _wputenv_s(L"QUILLON_CONFIG_DIR", Widen(folder_.Path()).c_str());
}

WindowTest::WindowTest() {
  WireWindowEvents(form);
  ForgetTermination();  // an earlier test's signal
  // The hooks and the preview folder are in place before the window is made and loaded.
  services.SetHooks(Hooks());
  services.SetPreviewFolder(previewFolder.Path());
  window = std::make_unique<MainWindow>(form, services);
  window->Load();
  window->Show(SW_SHOWNORMAL);
  SetForegroundWindow(window->Handle());
  Pump();
}

// Destroys the window while the form, the services and both folders still exist.
WindowTest::~WindowTest() { window.reset(); }

void WindowTest::Pump() {
  MSG message;
  // Returns once the queue is empty, without waiting for later messages.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void WindowTest::Click(HWND button) {
  SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  Pump();
}

void WindowTest::Choose(HWND list, int index) {
  // CB_SETCURSEL sends the parent no notification, so the next line sends it.
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELENDOK),
               reinterpret_cast<LPARAM>(list));
  Pump();
}

void WindowTest::ClickArrow(HWND bar, bool up) {
  SendMessageW(Window(), WM_VSCROLL, MAKEWPARAM(up ? SB_LINEUP : SB_LINEDOWN, 0),
               reinterpret_cast<LPARAM>(bar));
  Pump();
}

void WindowTest::ChooseMenu(const MenuItem& item) {
  SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(window->MenuId(item), 0), 0);
  Pump();
}

std::string WindowTest::Shown() const { return RichText(c().RichTextBox); }

void WindowTest::Screenshot(const char* name) {
  fs::create_directories(QUILLON_SCREENSHOT_DIR);
  const std::string path = std::string(QUILLON_SCREENSHOT_DIR) + "/" + name + ".png";
  EXPECT_TRUE(SaveWindowPicture(Window(), path)) << path;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(fs::u8path(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string GenOutput(const std::vector<std::string>& args) {
  TemporaryFolder folder;
  const std::string out = folder.Path() + "\\out.txt", err = folder.Path() + "\\err.txt";
  const int status = quillon::testing::RunAndWait(QUILLON_GEN_PATH, args, "", out, err);
  // A failed run is recorded with its error text, and the output is still returned. Both files are
  // read before the folder is removed.
  EXPECT_EQ(status, 0) << FileBytes(err);
  return FileBytes(out);
}

}  // namespace quillon::win32::testing
