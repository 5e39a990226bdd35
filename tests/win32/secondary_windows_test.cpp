// The Windows window's Options, help and about windows under Wine: each
// opened modeless over a main window record, its controls checked at their
// twips places, then closed by OK, Cancel, Enter, Esc or the close box and
// the record checked; and each run modally as the main window runs it,
// closed from a timer. With QUILLON_SCREENSHOT_DIR set, ImageMagick's
// import also takes a picture of each window there (NAME.png); in Wine's
// virtual desktop, which draws the frames Xvfb has no window manager for:
//   QUILLON_SCREENSHOT_DIR=$PWD xvfb-run -a wine explorer
//     /desktop=shots,1280x1024 quillon_win32_tests.exe --gtest_filter='*Shows*'
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scripted_services.h"
#include "shell/form_resize.h"
#include "thread_dialogs.h"
#include "win32/about_window.h"
#include "win32/help_window.h"
#include "win32/options_window.h"
#include "win32/secondary_windows.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

using quillon::testing::ScriptedServices;
using testing::OnceFromTheLoop;
using testing::ShownDialog;

// The main window's place in twips: 600 by 450 pixels at 96 DPI.
constexpr WindowPlace kMainPlace{1500, 1200, 9000, 6750};

// Gives each test a fresh record with known settings and a plain STATIC window as owner, so the
// secondary windows run without the real main window. Places are kept in twips and compared
// through the owner's scale.
class SecondaryWindowsTest : public ::testing::Test {
 protected:
  // The steps depend on each other: the owner is created with no size, the scale is read from it,
  // and only then can it be placed from the record's twips. The texts are the ones the tests later
  // expect to find unchanged or replaced.
  SecondaryWindowsTest() : form(services) {
    services.programFolder = QUILLON_HELP_DIR;
    form.Window = kMainPlace;
    form.Author.SetText("Quillon");
    form.CalculatorPath.SetText("calc.exe");
    form.TextEditorPath.SetText("notepad.exe");
    form.RenderPath.SetText("quillon-view.exe");
    form.DecimalSymbol.SetText(".");
    owner = CreateWindowExW(0, L"STATIC", L"Quillon", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
    scale = ScaleOf(owner);
    PlaceOuter(owner, form.Window, scale);
    ShowWindow(owner, SW_SHOWNOACTIVATE);
  }
  // The dialogs are locals of the test bodies, so they are gone before their owner is destroyed
  // here.
  ~SecondaryWindowsTest() override { DestroyWindow(owner); }

  // Each control at its twips place (left, top, width, height) in the
  // window's inner area.
  void ExpectPlace(HWND window, int id, Place twips) {
    HWND control = GetDlgItem(window, id);
    // In a helper this leaves only the helper; the calling test goes on to its next check.
    ASSERT_NE(control, nullptr) << id;
    const RECT place = PlaceInParent(control);
    EXPECT_EQ(place.left, scale.ToPixels(twips.Left)) << id;
    EXPECT_EQ(place.top, scale.ToPixels(twips.Top)) << id;
    // Width and height are scaled on their own, not as the difference of two scaled edges, so 3135
    // twips at 96 DPI have to give 209 pixels wherever the control stands.
    EXPECT_EQ(place.right - place.left, scale.ToPixels(twips.Width)) << id;
    EXPECT_EQ(place.bottom - place.top, scale.ToPixels(twips.Height)) << id;
  }

  // Compares the rectangle with its frame, in screen coordinates, whereas ExpectPlace counts from
  // the parent's inner area.
  void ExpectOuterPlace(HWND window, const WindowPlace& place) {
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, scale.ToPixels(place.Left));
    EXPECT_EQ(outer.top, scale.ToPixels(place.Top));
    EXPECT_EQ(outer.right - outer.left, scale.ToPixels(place.Width));
    EXPECT_EQ(outer.bottom - outer.top, scale.ToPixels(place.Height));
  }

  static std::string Text(HWND window, int id) { return WindowText(GetDlgItem(window, id)); }
  // Replaces the whole text at once; no key messages are involved, so characters a key would not
  // enter can be set too.
  static void Type(HWND window, int id, const std::string& text) {
    SetWindowTextW(GetDlgItem(window, id), Widen(text).c_str());
  }
  // A key pressed in the control that has the focus, as the modal loop
  // hands it to the dialog.
  static void PressKey(HWND window, WPARAM key) {
    // Without a focused control in this thread the key goes to the dialog window itself.
    HWND focus = GetFocus();
    MSG message{focus ? focus : window, WM_KEYDOWN, key, 0, 0, {}};
    // IsDialogMessageW turns Enter into the default button's command and Esc into IDCANCEL; a
    // message it does not take is dispatched as usual.
    if (!IsDialogMessageW(window, &message)) DispatchMessageW(&message);
  }
  // The click is sent, not posted, so its handler has run, and may have destroyed the window, by
  // the time this returns.
  static void Click(HWND window, int id) { SendMessageW(GetDlgItem(window, id), BM_CLICK, 0, 0); }

  // The window as the screen shows it, into QUILLON_SCREENSHOT_DIR/NAME.bmp.
  static void Screenshot(HWND window, const char* name);

  // Declared before the form because the form is constructed with it, and members are made in the
  // order of their declaration.
  ScriptedServices services;
  Form1 form;
  HWND owner = nullptr;
  TwipsScale scale;
};

// Does nothing unless the variable names a folder, so ordinary runs start no other program.
void SecondaryWindowsTest::Screenshot(HWND window, const char* name) {
  const char* folder = std::getenv("QUILLON_SCREENSHOT_DIR");
  if (!folder || !*folder) return;
  ShowWindow(window, SW_SHOW);
  // The picture is cut from the root window, so the window has to be on top or others would cover
  // it.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  UpdateWindow(window);
  // The outer rectangle becomes the crop argument; for the main window's place at 96 DPI it reads
  // 600x450+100+80.
  RECT outer{};
  GetWindowRect(window, &outer);
  // The X server's picture of the window's place, taken by ImageMagick's
  // import while this thread goes on drawing.
  std::wstring command =
      L"/usr/bin/import -window root -crop " + std::to_wstring(outer.right - outer.left) + L"x" +
      std::to_wstring(outer.bottom - outer.top) + L"+" + std::to_wstring(outer.left) + L"+" +
      std::to_wstring(outer.top) + L" +repage " + Widen(folder) + L"/" + Widen(name) + L".png";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, which is why it gets the string's own buffer
  // and not a constant.
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    ADD_FAILURE() << "import does not start";
    return;
  }
  // With one handle waited for, WAIT_OBJECT_0 + 1 means that messages have arrived and
  // WAIT_OBJECT_0 that the process has ended. The loop handles the messages and waits again, and
  // leaves on the other result.
  while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, INFINITE, QS_ALLINPUT) ==
         WAIT_OBJECT_0 + 1) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// Options

TEST_F(SecondaryWindowsTest, OptionsShowsTheSettingsAtTheirPlaces) {
  OptionsWindow dialog(form, owner);
  HWND window = dialog.Handle();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WindowText(window), "Options");
  // A window without WS_THICKFRAME has no border that can be dragged.
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & WS_THICKFRAME, 0) << "fixed size";
  ExpectOuterPlace(window, dialog.Record().Place);
  EXPECT_EQ(dialog.Record().Place.Width, 4740);
  EXPECT_EQ(dialog.Record().Place.Height, 2740);

  struct Box {
    int id;
    const char* text;
    Place twips;
  };
  // The boxes stand 400 twips apart, from 100 to 1700; only the decimal symbol's box is narrower
  // and a little taller.
  for (const Box& box : {Box{kCalculatorPathBox, "calc.exe", {1455, 100, 3135, 330}},
                         Box{kTextEditorPathBox, "notepad.exe", {1455, 500, 3135, 330}},
                         Box{kAuthorBox, "Quillon", {1455, 900, 3135, 330}},
                         Box{kRenderPathBox, "quillon-view.exe", {1455, 1300, 3135, 330}},
                         Box{kDecimalSymbolBox, ".", {1455, 1700, 495, 350}}}) {
    EXPECT_EQ(Text(window, box.id), box.text) << box.id;
    ExpectPlace(window, box.id, box.twips);
  }
  // The limit is set in the edit control itself, which then stops typed text at 65 characters.
  EXPECT_EQ(SendMessageW(GetDlgItem(window, kAuthorBox), EM_GETLIMITTEXT, 0, 0), 65);
  const std::vector<std::string> labels{"Calculator Path", "Text Editor Path", "Author", "Render",
                                        "Decimal"};
  const std::vector<Place> labelPlaces{{120, 105, 1260, 465},
                                       {120, 480, 1260, 465},
                                       {135, 900, 1095, 255},
                                       {135, 1300, 1095, 255},
                                       {135, 1700, 855, 345}};
  // The labels' ids run on from kOptionsFirstLabel in the order of the two lists, so both lists
  // have to stay in step with the window.
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(Text(window, kOptionsFirstLabel + static_cast<int>(i)), labels[i]);
    ExpectPlace(window, kOptionsFirstLabel + static_cast<int>(i), labelPlaces[i]);
  }
  EXPECT_EQ(Text(window, IDOK), "&OK");
  EXPECT_EQ(Text(window, IDCANCEL), "&Cancel");
  ExpectPlace(window, IDOK, {2160, 1900, 1095, 375});
  ExpectPlace(window, IDCANCEL, {3480, 1900, 1095, 375});
  // The low word of the answer is the default button's id, the one that Enter presses.
  EXPECT_EQ(LOWORD(SendMessageW(window, DM_GETDEFID, 0, 0)), IDOK);
  Screenshot(window, "options");
}

TEST_F(SecondaryWindowsTest, OptionsOkAndEnterTakeTheEditedSettings) {
  for (const bool byEnter : {false, true}) {
    // The round before has changed the author, so it is put back for the check that typing alone
    // changes nothing.
    form.Author.SetText("Quillon");
    OptionsWindow dialog(form, owner);
    HWND window = dialog.Handle();
    ShowWindow(window, SW_SHOW);
    // Each round types its own name, so the second cannot pass on what the first left behind.
    Type(window, kAuthorBox, byEnter ? "Jane Doe" : "John Doe");
    Type(window, kRenderPathBox, "viewer --poll");
    Type(window, kDecimalSymbolBox, ",");
    EXPECT_EQ(form.Author.Text(), "Quillon") << "copied only by OK";
    if (byEnter) {
      // Enter has to work from within an edit box, where the dialog handling passes it on to the
      // default button.
      SetFocus(GetDlgItem(window, kAuthorBox));
      PressKey(window, VK_RETURN);
    } else {
      Click(window, IDOK);
    }
    // The record belongs to the dialog object and can still be read after its window has been
    // destroyed.
    EXPECT_TRUE(dialog.Record().Closed) << byEnter;
    EXPECT_FALSE(IsWindow(window)) << byEnter;
    EXPECT_EQ(form.Author.Text(), byEnter ? "Jane Doe" : "John Doe");
    EXPECT_EQ(form.RenderPath.Text(), "viewer --poll");
    EXPECT_EQ(form.DecimalSymbol.Text(), ",");
    // A box nobody edited has to give back the value it was filled with.
    EXPECT_EQ(form.CalculatorPath.Text(), "calc.exe");
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(SecondaryWindowsTest, OptionsOkRefusesAnAuthorWithAControlCharacterAndStaysOpen) {
  OptionsWindow dialog(form, owner);
  HWND window = dialog.Handle();
  // The tab is the control character; OK has to refuse the whole record, report it through the
  // services and leave the window open for a correction.
  Type(window, kAuthorBox, "Jane\tDoe");
  Click(window, IDOK);
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"The author may hold no control characters."});
  EXPECT_TRUE(IsWindow(window));
  EXPECT_FALSE(dialog.Record().Closed);
  EXPECT_EQ(form.Author.Text(), "Quillon");
}

TEST_F(SecondaryWindowsTest, OptionsCancelEscAndTheCloseBoxLeaveTheSettings) {
  enum Way { kCancel, kEsc, kCloseBox };
  // All three ways have to end alike: record closed, window destroyed, and the typed values
  // dropped.
  for (const Way way : {kCancel, kEsc, kCloseBox}) {
    OptionsWindow dialog(form, owner);
    HWND window = dialog.Handle();
    ShowWindow(window, SW_SHOW);
    Type(window, kAuthorBox, "Jane Doe");
    Type(window, kDecimalSymbolBox, ",");
    switch (way) {
      case kCancel: Click(window, IDCANCEL); break;
      case kEsc:
        SetFocus(GetDlgItem(window, kDecimalSymbolBox));
        // Esc reaches the dialog as the IDCANCEL command, so it shares the way of the Cancel
        // button.
        PressKey(window, VK_ESCAPE);
        break;
      case kCloseBox: SendMessageW(window, WM_CLOSE, 0, 0); break;
    }
    EXPECT_TRUE(dialog.Record().Closed) << way;
    EXPECT_FALSE(IsWindow(window)) << way;
    EXPECT_EQ(form.Author.Text(), "Quillon") << way;
    EXPECT_EQ(form.DecimalSymbol.Text(), ".") << way;
  }
}

TEST_F(SecondaryWindowsTest, RunOptionsDialogIsModalOverItsOwner) {
  bool ownerDisabled = false;
  // Set up before the dialog is run, because RunOptionsDialog returns only when the dialog has
  // closed; the steps run from within its modal loop.
  OnceFromTheLoop act([&] {
    HWND window = ShownDialog(L"Options");
    ASSERT_NE(window, nullptr);
    // Noted while the dialog is open and checked afterwards, since the owner is enabled again by
    // then.
    ownerDisabled = !IsWindowEnabled(owner);
    Type(window, kAuthorBox, "Jane Doe");
    // This ends the modal loop and lets the call below return.
    Click(window, IDOK);
  });
  RunOptionsDialog(form, owner);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(form.Author.Text(), "Jane Doe");
  EXPECT_EQ(ShownDialog(L"Options"), nullptr);
}

// Help

TEST_F(SecondaryWindowsTest, HelpShowsTheHelpFileInTheMainWindowsPlace) {
  HelpWindow help(form, owner);
  HWND window = help.Handle();
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_SHOW);
  EXPECT_EQ(WindowText(window), "Quillon Help");
  EXPECT_NE(GetWindowLongPtrW(window, GWL_STYLE) & WS_THICKFRAME, 0) << "resizable";
  ExpectOuterPlace(window, kMainPlace);
  ASSERT_FALSE(help.Record().HelpRichTextBox.RtfText.empty());

  HWND text = GetDlgItem(window, kHelpTextBox);
  wchar_t className[64]{};
  GetClassNameW(text, className, 64);
  // Window class names are matched without regard to case, so the comparison ignores it too.
  EXPECT_EQ(_wcsicmp(className, L"RichEdit50W"), 0) << Narrow(className);
  const std::string shown = WindowText(text);
  EXPECT_NE(shown.find("Quillon writes LDraw primitive files"), std::string::npos)
      << shown.substr(0, 200);
  EXPECT_EQ(shown.find("\\par"), std::string::npos) << "the RTF is read, not shown";
  EXPECT_NE(GetWindowLongPtrW(text, GWL_STYLE) & ES_READONLY, 0);

  // The box fills the inner area, 20 twips short of its right and bottom.
  const HelpTextBox& box = help.Record().HelpRichTextBox;
  ExpectPlace(window, kHelpTextBox, {box.Left, box.Top, box.Width, box.Height});
  RECT inner{};
  GetClientRect(window, &inner);
  // The sum of the two twips values and the margin are rounded separately, so the edges may differ
  // by one pixel.
  EXPECT_NEAR(scale.ToPixels(box.Left + box.Width), inner.right - scale.ToPixels(20), 1);
  EXPECT_NEAR(scale.ToPixels(box.Top + box.Height), inner.bottom - scale.ToPixels(20), 1);
  Screenshot(window, "help");
}

TEST_F(SecondaryWindowsTest, HelpFollowsItsSizeAndKeepsTheMainWindowsMinimum) {
  HelpWindow help(form, owner);
  HWND window = help.Handle();
  ShowWindow(window, SW_SHOW);
  MINMAXINFO limits{};
  // Windows sends this message before a size change; sent by hand, it shows the limits the window
  // fills in, in pixels.
  SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, scale.ToPixels(kMinimumWindowWidth));
  EXPECT_EQ(limits.ptMinTrackSize.y, scale.ToPixels(kMinimumWindowHeight));

  const int boxWidth = help.Record().HelpRichTextBox.Width;
  RECT outer{};
  GetWindowRect(window, &outer);
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + 150, outer.bottom - outer.top + 90,
               SWP_NOMOVE | SWP_NOZORDER);
  // SetWindowPos delivers the size messages before it returns, so the record can be checked
  // without pumping. At 96 DPI the 150 pixels are 2250 twips.
  EXPECT_EQ(help.Record().Place.Width, scale.ToTwips(outer.right - outer.left + 150));
  // The margins stay fixed, so the box gains the same width as the window.
  EXPECT_EQ(help.Record().HelpRichTextBox.Width, boxWidth + scale.ToTwips(150));
  const HelpTextBox& box = help.Record().HelpRichTextBox;
  ExpectPlace(window, kHelpTextBox, {box.Left, box.Top, box.Width, box.Height});
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(SecondaryWindowsTest, HelpClosesByEscAndTheCloseBoxButNotByEnter) {
  for (const bool byEsc : {true, false}) {
    HelpWindow help(form, owner);
    HWND window = help.Handle();
    ShowWindow(window, SW_SHOW);
    SetFocus(GetDlgItem(window, kHelpTextBox));
    // Enter is tried first in both rounds: the window has no button to press and has to stay open
    // until Esc or the close box ends it.
    PressKey(window, VK_RETURN);
    EXPECT_TRUE(IsWindow(window));
    if (byEsc) {
      PressKey(window, VK_ESCAPE);
    } else {
      SendMessageW(window, WM_CLOSE, 0, 0);
    }
    EXPECT_FALSE(IsWindow(window)) << byEsc;
  }
}

TEST_F(SecondaryWindowsTest, RunHelpWindowIsModalOverItsOwner) {
  bool ownerDisabled = false;
  OnceFromTheLoop act([&] {
    HWND window = ShownDialog(L"Quillon Help");
    ASSERT_NE(window, nullptr);
    ownerDisabled = !IsWindowEnabled(owner);
    // Posted, not sent, so the modal loop closes the window after this function has returned.
    PostMessageW(window, WM_CLOSE, 0, 0);
  });
  RunHelpWindow(form, owner);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(ShownDialog(L"Quillon Help"), nullptr);
}

// About

TEST_F(SecondaryWindowsTest, AboutShowsTitleVersionAndTextsAtTheirPlaces) {
  AboutWindow box(form, owner);
  HWND window = box.Handle();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WindowText(window), "About Quillon");
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & WS_THICKFRAME, 0) << "fixed size";
  ExpectOuterPlace(window, box.Record().Place);
  EXPECT_EQ(box.Record().Place.Width, 5850);
  EXPECT_EQ(box.Record().Place.Height, 3960);
  EXPECT_EQ(Text(window, kAboutTitle), "Quillon");
  EXPECT_EQ(Text(window, kAboutVersion), "Version 1.9.54");
  EXPECT_EQ(Text(window, kAboutDescription), box.Record().lblDescription.Caption);
  EXPECT_EQ(Text(window, kAboutDisclaimer), box.Record().lblDisclaimer.Caption);
  EXPECT_EQ(Text(window, kAboutSysInfo), "&System Info...");
  EXPECT_EQ(Text(window, IDOK), "OK");
  ExpectPlace(window, kAboutIcon, {240, 180, 540, 540});
  ExpectPlace(window, kAboutTitle, {1050, 180, 4560, 420});
  ExpectPlace(window, kAboutVersion, {1050, 600, 4560, 270});
  ExpectPlace(window, kAboutDescription, {1050, 900, 4560, 1710});
  // The texts and the OK button end on one right edge: 240 + 5370, 1050 + 4560 and 4365 + 1245 are
  // all 5610 twips.
  ExpectPlace(window, kAboutDisclaimer, {240, 2640, 5370, 420});
  ExpectPlace(window, kAboutSysInfo, {2880, 3150, 1245, 330});
  ExpectPlace(window, IDOK, {4365, 3150, 1245, 330});
  EXPECT_EQ(LOWORD(SendMessageW(window, DM_GETDEFID, 0, 0)), IDOK);

  // The title in 12-point bold.
  LOGFONTW title{};
  const auto font =
      reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(window, kAboutTitle), WM_GETFONT, 0, 0));
  // GetObjectW gives the number of bytes it copied, and 0 when the control has no font of its own
  // to describe.
  ASSERT_NE(GetObjectW(font, sizeof title, &title), 0);
  EXPECT_EQ(title.lfWeight, FW_BOLD);
  // A negative height means the height of the characters without their internal leading; 12 points
  // at 96 DPI are 12 * 96 / 72 = 16, so -16.
  EXPECT_EQ(title.lfHeight, -MulDiv(12, scale.Dpi(), 72));
  Screenshot(window, "about");
}

TEST_F(SecondaryWindowsTest, AboutSystemInfoSaysSoAndOkEnterAndEscClose) {
  enum Way { kOk, kEnter, kEsc };
  for (const Way way : {kOk, kEnter, kEsc}) {
    // The services outlive the rounds and the check below compares the whole list, so the message
    // of the round before has to go.
    services.messages.clear();
    AboutWindow box(form, owner);
    HWND window = box.Handle();
    ShowWindow(window, SW_SHOW);
    Click(window, kAboutSysInfo);
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"System Information Is Unavailable At This Time"});
    // The system information button only reports; it must not close the window, which the ways
    // below still need.
    EXPECT_TRUE(IsWindow(window));
    switch (way) {
      case kOk: Click(window, IDOK); break;
      case kEnter:
        SetFocus(GetDlgItem(window, IDOK));
        PressKey(window, VK_RETURN);
        break;
      case kEsc: PressKey(window, VK_ESCAPE); break;
    }
    EXPECT_TRUE(box.Record().Closed) << way;
    EXPECT_FALSE(IsWindow(window)) << way;
  }
}

TEST_F(SecondaryWindowsTest, RunAboutBoxIsModalOverItsOwner) {
  bool ownerDisabled = false;
  // As with the options, the steps are set up first and run inside the modal loop, where the OK
  // click ends it.
  OnceFromTheLoop act([&] {
    HWND window = ShownDialog(L"About Quillon");
    ASSERT_NE(window, nullptr);
    ownerDisabled = !IsWindowEnabled(owner);
    Click(window, IDOK);
  });
  RunAboutBox(form, owner);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(ShownDialog(L"About Quillon"), nullptr);
}

}  // namespace
}  // namespace quillon::win32
