// The Windows services' own boxes, answered as a user answers them: the text
// question, the message box, and the save dialog's filter.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "win32/save_file_dialog.h"
#include "win32/wide_text.h"
#include "win32/win32_services.h"

namespace quillon::win32::testing {
namespace {

// What the timer does to the box that opens next: the text to type, or
// nothing to press Cancel.
struct Answer {
  std::wstring text;
  bool cancel = false;
  std::wstring seen;  // the box's texts
};
Answer* pending = nullptr;

BOOL CALLBACK Collect(HWND child, LPARAM) {
  wchar_t text[256] = {};
  GetWindowTextW(child, text, 256);
  pending->seen += text;
  pending->seen += L"|";
  return TRUE;
}

// This thread's box (other programs' boxes may be open beside it).
HWND OwnBox() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) {
        wchar_t cls[16] = {};
        GetClassNameW(window, cls, 16);
        if (std::wstring(cls) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(data) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Runs inside the box's own message loop.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = OwnBox();
  if (!box || !pending) return;
  KillTimer(nullptr, timer);
  EnumChildWindows(box, Collect, 0);
  if (HWND edit = FindWindowExW(box, nullptr, L"Edit", nullptr))
    SetWindowTextW(edit, pending->text.c_str());
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(pending->cancel ? IDCANCEL : IDOK, BN_CLICKED), 0);
}

TEST(Win32Services, AskTextGivesTheTypedLineAndNothingForCancel) {
  Win32Services services;
  Answer typed{L"48\\1-4con109.dat", false, {}};
  pending = &typed;
  SetTimer(nullptr, 0, 10, AnswerBox);
  const std::optional<std::string> answer = services.AskText("Which file?", "New from Name");
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, "48\\1-4con109.dat");
  EXPECT_NE(typed.seen.find(L"Which file?"), std::wstring::npos) << Narrow(typed.seen);

  Answer cancelled{L"x", true, {}};
  pending = &cancelled;
  SetTimer(nullptr, 0, 10, AnswerBox);
  EXPECT_FALSE(services.AskText("Which file?", ""));
  pending = nullptr;
}

TEST(Win32Services, MessageBoxShowsItsTextAndTitle) {
  Win32Services services;
  Answer ok;
  pending = &ok;
  SetTimer(nullptr, 0, 10, AnswerBox);
  services.ShowMessage("Line one\r\nline \xC3\xA9", {}, MessageIcon::Exclamation);
  EXPECT_NE(ok.seen.find(L"Line one\r\nline \u00E9"), std::wstring::npos) << Narrow(ok.seen);
  pending = nullptr;
}

TEST(Win32Services, TheSaveDialogsFilterEndsEachPartWithANul) {
  EXPECT_EQ(DialogFilter("DAT Files (*.dat)|*.dat|All Files|*.*"),
            std::wstring(L"DAT Files (*.dat)\0*.dat\0All Files\0*.*\0\0", 39));
  EXPECT_EQ(DialogFilter(""), L"");
}

TEST(Win32Services, TheClipboardKeepsCrLfAndMakesLoneLfsCrLf) {
  Win32Services services;
  services.SetClipboardText("a\r\nb\xC3\xA9");
  EXPECT_EQ(services.ClipboardText(), "a\r\nb\xC3\xA9");
  services.SetClipboardText("a\nb");
  EXPECT_EQ(services.ClipboardText(), "a\r\nb");
  services.ClearClipboard();
  EXPECT_THROW(services.ClipboardText(), std::exception);
}

}  // namespace
}  // namespace quillon::win32::testing
