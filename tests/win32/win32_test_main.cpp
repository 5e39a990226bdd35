// The Windows window's tests: settings in a folder of the process's own, the
// common controls of version 6 as quillon.exe has them.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "window_fixture.h"

int main(int argc, char** argv) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  const quillon::win32::testing::SettingsFolder settings;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
