// A started Windows main window over the real Win32 services, its boxes and
// dialogs answered by scripts, its settings and preview files in folders of
// its own. The tests drive it as the system does: with the notifications its
// controls send (WM_COMMAND, WM_VSCROLL) and the messages a user's keys make.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scripted_dialogs.h"
#include "win32/main_window.h"
#include "win32/win32_services.h"
#include "window/form1.h"

namespace quillon::win32::testing {

// A fresh folder under the temporary folder, removed with its files.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Sets QUILLON_CONFIG_DIR before anything reads it.
class SettingsFolder {
 public:
  SettingsFolder();
  std::string Path() const { return folder_.Path(); }

 private:
  TemporaryFolder folder_;
};

class WindowTest : public ::testing::Test, public quillon::testing::ScriptedDialogs {
 protected:
  WindowTest();
  ~WindowTest() override;

  const MainControls& c() const { return window->Controls(); }
  HWND Window() const { return window->Handle(); }

  // A button clicked, as the button tells its window.
  void Click(HWND button);
  // A list entry chosen from the open list.
  void Choose(HWND list, int index);
  // The up (or down) arrow of a scroll bar clicked.
  void ClickArrow(HWND bar, bool up);
  // A menu item chosen (or its shortcut pressed).
  void ChooseMenu(const MenuItem& item);
  // Handles the messages waiting (posted ones among them).
  static void Pump();

  // The output text as the model holds it, and as the control shows it.
  std::string Output() const { return form.RichTextBox.Text(); }
  std::string Shown() const;
  // Writes the window as a PNG into the screenshots folder.
  void Screenshot(const char* name);

  SettingsFolder settings;
  TemporaryFolder previewFolder;
  Win32Services services;
  Form1 form{services};
  std::unique_ptr<MainWindow> window;
};

// The whole text that quillon-gen prints for `args` (its standard output).
std::string GenOutput(const std::vector<std::string>& args);

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path);

}  // namespace quillon::win32::testing
