// The main window opens its Options, help and about windows from its menus,
// modally over itself: each found among the window's own, its record taken
// where it applies, closed, and the main window enabled again.
#include <gtest/gtest.h>
#include <windows.h>

#include "thread_dialogs.h"
#include "win32/options_window.h"
#include "window_fixture.h"

namespace quillon::win32::testing {
namespace {

using SecondaryWindowsMenuTest = WindowTest;

TEST_F(SecondaryWindowsMenuTest, EachMenuItemOpensItsWindowOverTheMainWindow) {
  struct Case {
    const MenuItem& item;
    const wchar_t* caption;
  };
  for (const Case& entry :
       {Case{form.OptionsMenuSetpath, L"Options"}, Case{form.mnuHelpContents, L"Quillon Help"},
        Case{form.HelpMenuAbout, L"About Quillon"}}) {
    bool shown = false, mainDisabled = false;
    OnceFromTheLoop act([&] {
      HWND dialog = ShownDialog(entry.caption);
      shown = dialog != nullptr;
      if (!dialog) return;
      mainDisabled = !IsWindowEnabled(Window());
      if (entry.caption == std::wstring(L"Options")) {
        SetWindowTextW(GetDlgItem(dialog, kAuthorBox), L"Jane Doe");
        SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
      } else {
        PostMessageW(dialog, WM_CLOSE, 0, 0);
      }
    });
    ChooseMenu(entry.item);
    EXPECT_TRUE(shown) << Narrow(entry.caption);
    EXPECT_TRUE(mainDisabled) << Narrow(entry.caption);
    EXPECT_TRUE(IsWindowEnabled(Window())) << Narrow(entry.caption);
    EXPECT_EQ(ShownDialog(entry.caption), nullptr) << Narrow(entry.caption);
  }
  EXPECT_EQ(form.Author.Text(), "Jane Doe");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace quillon::win32::testing
