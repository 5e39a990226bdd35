// The Windows main window over the record: its controls and menus shown from
// the models, the notifications of its controls taken to the handlers, the
// output box as a RichEdit control, and the files it writes.
#include <richedit.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "controls/text_search.h"
#include "eventually.h"
#include "shell/chosen_line.h"

#include "win32/find_bar_panel.h"
#include "win32/line_colours.h"
#include "win32/rich_text.h"
#include "win32/text_positions.h"
#include "win32/wide_text.h"
#include "window/main_layout.h"
#include "window_fixture.h"

namespace quillon::win32::testing {
namespace {

namespace fs = std::filesystem;

// Takes the control's screen rectangle and maps both corners, as two points, into the client area
// of its parent, so the result can be compared with pixels made from a layout place. For a control
// inside a frame it counts from that frame, not from the main window.
RECT PlaceInWindow(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The position counts from 0 and includes separators. The text comes back raw, with its ampersand
// and, after a tab, its shortcut; the buffer holds at most 127 characters and the ending null.
std::string MenuText(HMENU menu, UINT position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
  return Narrow(text);
}

// The item is looked up by its command id, which Windows also seeks in the submenus, so callers
// can pass the whole menu bar.
bool MenuChecked(HMENU menu, int id) {
  return (GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, ShowsEveryControlAtItsPlaceWithItsCaption) {
  const TwipsScale& s = window->Scale();
  const std::pair<HWND, Place> placed[] = {{c().OkButton, layout::OkButton},
                                           {c().ExitButton, layout::ExitButton},
                                           {c().Size_TextBox, layout::Size_TextBox},
                                           {c().Divisions_VScroll, layout::Divisions_VScroll}};
  // The wanted rectangle is made with the window's own scale, so the check holds at whatever DPI
  // the test runs.
  for (const auto& [control, place] : placed) {
    const RECT r = PlaceInWindow(control), wanted = s.ToPixels(place);
    EXPECT_TRUE(EqualRect(&r, &wanted))
        << r.left << "," << r.top << " " << r.right << "," << r.bottom;
  }
  // The ampersands are part of the window text; Windows only draws them as underlines.
  EXPECT_EQ(ControlText(c().OkButton), "&OK");
  EXPECT_EQ(ControlText(c().SaveButton), "&Save As...");
  EXPECT_EQ(ControlText(c().Label4), "&Type");
  EXPECT_EQ(ControlText(c().ComboType), form.ComboType.Text());
  EXPECT_EQ(ControlText(c().Size_TextBox), form.Size_TextBox.Text());
  EXPECT_EQ(ControlText(Window()), form.Caption);
  // Nothing has been generated yet, so there is nothing to save; the button becomes enabled after
  // OK.
  EXPECT_FALSE(IsWindowEnabled(c().SaveButton));
  // The output box below the inputs fills the window's width.
  const RECT box = PlaceInWindow(c().RichTextBox);
  // The box has no fixed layout place to compare with: its top and width come from the model,
  // which is resized with the window.
  EXPECT_EQ(box.top, s.ToPixels(form.RichTextBox.Top));
  EXPECT_EQ(box.right - box.left, s.ToPixels(form.RichTextBox.Width));
}

TEST_F(MainWindowTest, MenusHaveTheirItemsShortcutsAndCheckMarks) {
  HMENU bar = window->Menu();
  ASSERT_EQ(GetMenuItemCount(bar), 4);
  EXPECT_EQ(MenuText(bar, 0), "&File");
  EXPECT_EQ(MenuText(bar, 2), "O&ptions");
  HMENU file = GetSubMenu(bar, 0);
  // The tab in the text parts the caption from the shortcut, which Windows draws in a column of
  // its own.
  EXPECT_EQ(MenuText(file, 0), "&New\tCtrl+N");
  EXPECT_EQ(MenuText(file, 3), "Save &As...\tCtrl+Shift+S");
  EXPECT_TRUE(MenuChecked(bar, window->MenuId(form.mnuColourLines)));
  EXPECT_FALSE(MenuChecked(bar, window->MenuId(form.mnuWordWrap)));
  // The check mark is read from the model and from the menu, so a change that reaches only one of
  // them fails here.
  ChooseMenu(form.mnuWordWrap);
  EXPECT_TRUE(form.mnuWordWrap.Checked);
  EXPECT_TRUE(MenuChecked(bar, window->MenuId(form.mnuWordWrap)));
  // A disabled item's shortcut does nothing.
  EXPECT_FALSE(form.FileMenuSaveAs.Enabled);
  EXPECT_EQ(GetMenuState(bar, static_cast<UINT>(window->MenuId(form.FileMenuSaveAs)),
                         MF_BYCOMMAND) &
                MF_GRAYED,
            static_cast<UINT>(MF_GRAYED));
  // The high word 1 marks the command as coming from a shortcut key. Windows does not send it for
  // a grayed item when it translates the key, so sending it directly shows that the window itself
  // drops the command too.
  SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(window->MenuId(form.FileMenuSaveAs), 1), 0);
  Pump();
  // A save dialog would have been recorded here, so an empty list means the command went no
  // further.
  EXPECT_TRUE(shownDialogs.empty());
}

TEST_F(MainWindowTest, OkFillsTheOutputBoxWithWhatQuillonGenWrites) {
  Click(c().OkButton);
  EXPECT_TRUE(messages.empty());
  // The comparison goes in two steps, generator against model and then model against box, so a
  // failure tells whether the making or the showing of the text differs.
  EXPECT_EQ(Output(), GenOutput({}));
  EXPECT_EQ(Shown(), Output());
  EXPECT_TRUE(IsWindowEnabled(c().SaveButton));
  // Larger than its designed size, for the picture: the box fills it; the
  // notes a first start shows are put away.
  if (form.NotesFrame.Visible) ChooseMenu(form.mnuNotes);
  EXPECT_FALSE(IsWindowVisible(c().NotesFrame));
  // SWP_NOMOVE makes Windows ignore the two zeros; 640 by 520 is the outer size, frame included.
  SetWindowPos(Window(), HWND_TOP, 0, 0, 640, 520, SWP_NOMOVE);
  Pump();
  const RECT box = PlaceInWindow(c().RichTextBox);
  // The frame takes some of the 640 pixels, so the bound is a looser 600.
  EXPECT_GT(form.RichTextBox.Width, window->Scale().ToTwips(600));
  EXPECT_EQ(box.right - box.left, window->Scale().ToPixels(form.RichTextBox.Width));
  Screenshot("win32-window-output");
}

TEST_F(MainWindowTest, SaveAsWritesTheFileByteForByteAsQuillonGen) {
  Click(c().OkButton);
  TemporaryFolder folder;
  const std::string path = folder.Path() + "\\" + "1-4edge.dat";
  // The answer has to be queued before the click, because the dialog is asked for while the click
  // is being handled.
  saveAnswers.push_back(path);
  Click(c().SaveButton);
  ASSERT_EQ(shownDialogs.size(), 1u);
  // Masking with the three flags leaves the dialog free to carry others as well.
  EXPECT_EQ(shownDialogs[0].Flags &
                (kSaveFlagOverwritePrompt | kSaveFlagPathMustExist | kSaveFlagExplorer),
            kSaveFlagOverwritePrompt | kSaveFlagPathMustExist | kSaveFlagExplorer);
  EXPECT_EQ(FileBytes(path), GenOutput({"-o", "-"}));
  EXPECT_NE(ControlText(Window()).find("1-4edge.dat"), std::string::npos) << ControlText(Window());
}

TEST_F(MainWindowTest, ListsAndScrollBarsReachTheirModels) {
  const int ring = 1;
  // Choose goes by index, so this stops the test if the list's order changes and the index no
  // longer means a ring.
  ASSERT_EQ(form.ComboType.Entries()[ring], "Ring");
  Choose(c().ComboType, ring);
  EXPECT_EQ(form.ComboType.ListIndex(), ring);
  EXPECT_TRUE(IsWindowEnabled(c().Size_TextBox));
  const int before = form.Divisions_VScroll.Value();
  // With false the arrow raises the value, as the next check shows: one click adds exactly 1.
  ClickArrow(c().Divisions_VScroll, false);
  EXPECT_EQ(form.Divisions_VScroll.Value(), before + 1);
  EXPECT_EQ(ControlText(c().Divisions_TextBox), form.Divisions_TextBox.Text());
  // A scroll bar control does not move its thumb by itself when an arrow is clicked, so the window
  // has to set the new position from the model.
  EXPECT_EQ(GetScrollPos(c().Divisions_VScroll, SB_CTL), form.Divisions_VScroll.Value());
}

TEST_F(MainWindowTest, TypingInTheOutputBoxEditsTheModelInPlace) {
  Click(c().OkButton);
  const std::string before = Output();
  // An empty selection at 0 makes the replacement below an insertion before the first character.
  CHARRANGE start{0, 0};
  SendMessageW(c().RichTextBox, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&start));
  // TRUE makes the replacement undoable, which EM_UNDO further down depends on. The single CR is
  // the box's own line end; the model is expected to hold CR LF in its place.
  SendMessageW(c().RichTextBox, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"0 typed\r"));
  Pump();
  EXPECT_EQ(Output(), "0 typed\r\n" + before);
  EXPECT_EQ(Shown(), Output());
  // The model counts bytes with both line end characters: "0 typed" is 7 and CR LF makes it 9,
  // while the caret in the box stands at 8.
  EXPECT_EQ(form.RichTextBox.SelStart, 9);
  // Undo in the box takes the edit back in the model too.
  SendMessageW(c().RichTextBox, EM_UNDO, 0, 0);
  Pump();
  EXPECT_EQ(Output(), before);
}

TEST_F(MainWindowTest, TheSelectionGoesBothWays) {
  Click(c().OkButton);
  // Characters beyond ASCII and CR LF line ends count as the box counts them.
  form.RichTextBox.SetText("0 \xC3\xA9t\xC3\xA9\r\n1 x\r\n");
  // In bytes the first line takes 0 to 6, since each "é" is two, CR LF takes 7 and 8, "1 " takes 9
  // and 10, and "x" is at 11.
  form.RichTextBox.SelStart = 11;  // after "1 "
  form.RichTextBox.SelLength = 1;
  ChooseMenu(form.mnuColourLines);  // any handler: the box is shown anew
  CHARRANGE shown{};
  SendMessageW(c().RichTextBox, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&shown));
  // The box counts "é" as one character and the line end as one: five characters and a line end
  // put "1" at 6 and "x" at 8.
  EXPECT_EQ(shown.cpMin, 8);
  EXPECT_EQ(shown.cpMax, 9);
  // Characters 2 and 3 of the box are "é" and "t", which are three bytes in the model, starting at
  // byte 2.
  CHARRANGE chosen{2, 4};
  SendMessageW(c().RichTextBox, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&chosen));
  ChooseMenu(form.mnuColourLines);
  EXPECT_EQ(form.RichTextBox.SelStart, 2);
  EXPECT_EQ(form.RichTextBox.SelLength, 3);  // "é" is two bytes
}

TEST_F(MainWindowTest, LinesAreColouredByTheirTypes) {
  Click(c().OkButton);
  const std::string& text = Output();
  const size_t found = text.find("\r\n2 ");
  ASSERT_NE(found, std::string::npos);
  // Skips the CR LF of the match, leaving the offset of the "2" that opens the line.
  const size_t line = found + 2;
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  // The byte offset is turned into the box's count, where a line end is one character; 3 more
  // lands inside the line, past its type number and the space.
  const LONG at = static_cast<LONG>(ControlPosition(text, line, LineEnds::One)) + 3;
  // One character is selected because EM_GETCHARFORMAT reports on the whole selection and gives a
  // definite colour only when all of it has the same one.
  CHARRANGE one{at, at + 1};
  SendMessageW(c().RichTextBox, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&one));
  SendMessageW(c().RichTextBox, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(format.crTextColor, LineTypeColour(2));
  // The output opens with a line of type 0, so its first character shows the other colour.
  const CHARRANGE first{0, 1};
  SendMessageW(c().RichTextBox, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&first));
  SendMessageW(c().RichTextBox, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(format.crTextColor, LineTypeColour(0));
}

TEST_F(MainWindowTest, FindBarFindsAndGoesToALine) {
  Click(c().OkButton);
  ChooseMenu(form.EditMenuFind);
  ASSERT_TRUE(form.FindBar1.Visible);
  EXPECT_TRUE(IsWindowVisible(c().FindBar));
  HWND findWhat = GetDlgItem(c().FindBar, kFindWhat);
  EXPECT_TRUE(IsWindowVisible(findWhat));
  // The text is set from outside, without keys, and still has to reach the bar's model through the
  // control's notification.
  SetWindowTextW(findWhat, L"end of");
  Pump();
  EXPECT_EQ(form.FindBar1.FindWhat.Text(), "end of");
  // Enter in the box, when the window has the keyboard (other tests' windows
  // beside it may take it), else the bar's Next.
  if (GetFocus() == findWhat)
    SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  else
    SendMessageW(c().FindBar, WM_COMMAND, MAKEWPARAM(kNext, BN_CLICKED), 0);
  Pump();
  // The match has to be the first one in the output, so the search is expected to begin at the
  // top.
  EXPECT_EQ(static_cast<size_t>(form.RichTextBox.SelStart), Output().find("end of"));
  EXPECT_EQ(form.RichTextBox.SelLength, 6);
  // The command goes to the main window, not to the bar, and has to hide the bar in the model and
  // on the screen.
  SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);  // Escape
  Pump();
  EXPECT_FALSE(form.FindBar1.Visible);
  EXPECT_FALSE(IsWindowVisible(c().FindBar));
}

TEST_F(MainWindowTest, ExitWritesTheSettingsAFirstStartNamesWindowsProgramsIn) {
  EXPECT_EQ(ControlText(c().CalculatorPath), "calc.exe");
  EXPECT_EQ(ControlText(c().TextEditorPath), "notepad.exe");
  Click(c().ExitButton);
  EXPECT_TRUE(window->Unloaded());
  // The file is read only after the window has unloaded, since leaving is what writes the
  // settings.
  const std::string ini = FileBytes(settings.Path() + "\\LDRAW.INI");
  EXPECT_NE(ini.find("MainWidth="), std::string::npos) << ini;
  EXPECT_NE(ini.find("CalculatorPath=calc.exe"), std::string::npos) << ini;
  EXPECT_NE(ini.find("TextEditorPath=notepad.exe"), std::string::npos) << ini;
}

TEST_F(MainWindowTest, ClosingWithUnsavedEditsAsks) {
  Click(c().OkButton);
  SendMessageW(c().RichTextBox, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
  Pump();
  // Queued before WM_CLOSE, because the question is asked while that message is being handled;
  // Cancel then has to keep the window loaded.
  answers.push_back(kAnswerCancel);
  SendMessageW(Window(), WM_CLOSE, 0, 0);
  Pump();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_FALSE(window->Unloaded());
}

}  // namespace
}  // namespace quillon::win32::testing

namespace quillon::win32::testing {
namespace {

namespace fs = std::filesystem;
using ChosenLineTest = WindowTest;

TEST_F(ChosenLineTest, TheViewersChoiceSelectsItsLine) {
  Click(c().OkButton);
  const std::string text = Output();
  const std::string path = ChosenLineFilePath(form);
  for (const char* number : {"9", "2"}) {
    // As the viewer writes it: whole, by a rename.
    const std::string part = path + ".part";
    { std::ofstream(fs::u8path(part), std::ios::binary) << number << "\n"; }
    // The stream above ended with its block, so the part file is written and closed before it is
    // moved over the old one.
    ASSERT_TRUE(MoveFileExW(Widen(part).c_str(), Widen(path).c_str(), MOVEFILE_REPLACE_EXISTING));
    const size_t start = LineStart(text, static_cast<size_t>(std::stoi(number)));
    // Messages are pumped on every try, so the window can go on working while the test waits for
    // the new selection.
    EXPECT_TRUE(quillon::testing::Eventually([&] {
      Pump();
      return static_cast<size_t>(form.RichTextBox.SelStart) == start;
    })) << number;
    // The whole line is selected without its CR LF.
    EXPECT_EQ(form.RichTextBox.SelLength, static_cast<int>(text.find("\r\n", start) - start));
  }
}

}  // namespace
}  // namespace quillon::win32::testing

namespace quillon::win32::testing {
namespace {

using ToolTipTest = WindowTest;

TEST_F(ToolTipTest, ControlsShowTheirModelsTips) {
  EXPECT_EQ(window->ToolTipOf(c().RenderButton), "Use Scroll bars to change Zoom level");
  EXPECT_EQ(window->ToolTipOf(c().ComboDivisions), form.ComboDivisions.ToolTipText);
  EXPECT_EQ(window->ToolTipOf(c().NotesRichTextBox), "Click to Hide");
  // A tip the logic changes follows it.
  Choose(c().ComboDivisions, 1);
  EXPECT_EQ(window->ToolTipOf(c().ComboDivisions), form.ComboDivisions.ToolTipText);
  // Shows that the choice really changed the tip; otherwise the equality above could hold with the
  // old text on both sides.
  EXPECT_NE(form.ComboDivisions.ToolTipText, "360/16 = 22.5 degrees");
}

}  // namespace
}  // namespace quillon::win32::testing

namespace quillon::win32::testing {
namespace {

using WindowPlaceTest = WindowTest;

TEST_F(WindowPlaceTest, TheWindowsPlaceGoesToTheRecordAndBack) {
  const TwipsScale& s = window->Scale();
  // The sizes are outer pixels. At 96 DPI a pixel is 15 twips, so left 30 is recorded as 450.
  SetWindowPos(Window(), nullptr, 30, 40, 500, 400, SWP_NOZORDER);
  Pump();
  EXPECT_EQ(form.Window.Left, s.ToTwips(30));
  EXPECT_EQ(form.Window.Top, s.ToTwips(40));
  EXPECT_EQ(form.Window.Width, s.ToTwips(500));
  EXPECT_EQ(form.Window.Height, s.ToTwips(400));
  RECT outer{}, inner{};
  GetWindowRect(Window(), &outer);
  GetClientRect(Window(), &inner);
  // A client rectangle starts at 0, so its bottom is the inner height; the rest of the outer
  // height is title bar, menu and frame.
  EXPECT_EQ(form.ChromeHeight, s.ToTwips((outer.bottom - outer.top) - inner.bottom));
  // A place the logic gives is taken by the window, within the screen.
  form.Window = {s.ToTwips(60), s.ToTwips(70), s.ToTwips(520), s.ToTwips(420)};
  ChooseMenu(form.mnuColourLines);  // any handler: the window is refreshed
  GetWindowRect(Window(), &outer);
  EXPECT_EQ(outer.left, 60);
  EXPECT_EQ(outer.top, 70);
  EXPECT_EQ(outer.right - outer.left, 520);
  // Smaller than the least size the window keeps.
  SetWindowPos(Window(), nullptr, 0, 0, 50, 50, SWP_NOZORDER | SWP_NOMOVE);
  Pump();
  // The least width is 4700 twips, which is not a whole number of pixels: at 96 DPI it is 313.3,
  // and 313 pixels read back as 4695. The 15 twips allow for that one pixel.
  EXPECT_GE(form.Window.Width, 4700 - 15);
}

}  // namespace
}  // namespace quillon::win32::testing

namespace quillon::win32::testing {
namespace {

using DpiTest = WindowTest;

TEST_F(DpiTest, AMonitorOfAnotherDpiPlacesEveryControlAtItsTwipsAgain) {
  const TwipsScale twice(2 * window->Scale().Dpi());
  // The suggested rectangle is 6000 by 5000 twips at the new scale; from 96 to 192 DPI the width
  // becomes 800 pixels.
  RECT suggested{10, 10, 10 + twice.ToPixels(6000), 10 + twice.ToPixels(5000)};
  // Sent by hand as Windows sends it when a window changes monitors: the new DPI in both words and
  // the suggested outer rectangle behind the LPARAM.
  SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(twice.Dpi(), twice.Dpi()),
               reinterpret_cast<LPARAM>(&suggested));
  Pump();
  EXPECT_EQ(window->Scale().Dpi(), twice.Dpi());
  for (const auto& [control, place] :
       {std::pair{c().OkButton, layout::OkButton}, {c().Label4, layout::Label4}}) {
    const RECT r = PlaceInWindow(control), wanted = twice.ToPixels(place);
    EXPECT_TRUE(EqualRect(&r, &wanted))
        << r.left << "," << r.top << " " << r.right << "," << r.bottom;
  }
  RECT outer{};
  GetWindowRect(Window(), &outer);
  // The window has to take the suggested rectangle exactly, not a size worked out from its own
  // record.
  EXPECT_TRUE(EqualRect(&outer, &suggested));
  // The window's place in twips is what it was: the same inches.
  EXPECT_EQ(form.Window.Width, 6000);
  const RECT box = PlaceInWindow(c().RichTextBox);
  EXPECT_EQ(box.top, twice.ToPixels(form.RichTextBox.Top));
}

}  // namespace
}  // namespace quillon::win32::testing
