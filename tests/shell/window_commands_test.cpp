/*
 * Drives the form of the FormTest fixture the way a front end would, by raising handlers and
 * pressing buttons and menu items, then judges each command by the state it leaves: visibility,
 * sizes, marks, text or dialogs shown. Steps within a test build on one another, so their order
 * matters. Where a test relies on the form's starting state, it asserts that state first, so that
 * a changed default is not mistaken for a broken command.
 */
#include "shell/window_commands.h"

#include <gtest/gtest.h>

#include "form_fixture.h"

namespace quillon::testing {
namespace {

using WindowCommandsTest = FormTest;

TEST_F(WindowCommandsTest, DoubleClicksShowAndHideTheSettingsFrame) {
  ASSERT_FALSE(form.SettingsFrame.Visible);
  // Both handlers toggle the same frame. Each pass ends with the frame hidden again, so the second
  // handler starts from the state the first one had.
  for (const Handler* doubleClick : {&form.DblClick, &form.SettingsFrame.DblClick}) {
    Raise(*doubleClick);
    EXPECT_TRUE(form.SettingsFrame.Visible);
    Raise(*doubleClick);
    EXPECT_FALSE(form.SettingsFrame.Visible);
  }
}

// What a front end raises reaches a handler: none has to know which.
TEST_F(WindowCommandsTest, EveryControlEventIsWired) {
  // Converting a handler to bool asks whether one is set, without running it. The name beside it
  // is what a failure prints, since the bool alone would not tell which control is unwired.
  const std::pair<const char*, bool> events[] = {
      {"OkButton", bool(form.OkButton.Click)},
      {"SaveButton", bool(form.SaveButton.Click)},
      {"ExitButton", bool(form.ExitButton.Click)},
      {"RenderButton", bool(form.RenderButton.Click)},
      {"RenderButton.MouseUp", bool(form.RenderButton.MouseUp)},
      {"Form1.DblClick", bool(form.DblClick)},
      {"SettingsFrame.DblClick", bool(form.SettingsFrame.DblClick)},
      {"NotesFrame", bool(form.NotesFrame.Click)},
      {"NotesRichTextBox", bool(form.NotesRichTextBox.Click)},
      {"RichTextBox", bool(form.RichTextBox.Click)},
      {"RichTextBox.Change", bool(form.RichTextBox.Change)},
  };
  for (const auto& [name, wired] : events) EXPECT_TRUE(wired) << name;
  // The list is kept by hand: a new menu item is checked only once it is added here.
  for (const MenuItem* item : {&form.FileMenuNew,
                               &form.FileMenuNewFromName,
                               &form.FileMenuSaveAs,
                               &form.FileMenuExit,
                               &form.EditMenuCut,
                               &form.EditMenuCopy,
                               &form.EditMenuPaste,
                               &form.EditMenuSelectAll,
                               &form.NotepadTempFile,
                               &form.NotepadTempFile2,
                               &form.OptionsMenuRender,
                               &form.OptionMenuCalculator,
                               &form.OptionsMenuSetpath,
                               &form.mnuHelpContents,
                               &form.mnuNotes,
                               &form.HelpMenuAbout,
                               &form.mnuWordWrap,
                               &form.mnuRLZ,
                               &form.mnuErrorCapture,
                               &form.mnuOldStyleCyli,
                               &form.OptionsMenuPOV,
                               &form.OptionsMenuDisplayOrigin,
                               &form.mnuCLinesRef,
                               &form.OptionsMenuAutoReduce,
                               &form.OptionsMenuNoReduce,
                               &form.OptionsMenuFolderReminder,
                               &form.OptionsMenuDeleteRegistrySettings})
    EXPECT_TRUE(item->Click) << item->Caption;
}

TEST_F(WindowCommandsTest, TheCommandButtonsRunTheirCommands) {
  form.ComboType.Select(1);
  form.OkButton.Press();
  // The 17 characters are the 16 of "0 Ring  1 x 0.25" and the CR that ends the line, so extra
  // text after the size fails too.
  EXPECT_EQ(form.RichTextBox.Text().substr(0, 17), "0 Ring  1 x 0.25\r");
  // The queued empty answer cancels the save dialog. One recorded dialog is then enough to show
  // that the button reached its command, with no file name chosen.
  services.saveAnswers.push_back(std::nullopt);
  form.SaveButton.Press();
  EXPECT_EQ(services.shownDialogs.size(), 1u);
  form.ExitButton.Press();
  EXPECT_TRUE(form.UnloadRequested);
}

TEST_F(WindowCommandsTest, ShowingTheSettingsFrameAppliesTheLayoutRule) {
  // Starts smaller than the layout allows in both directions, so that both sizes have to grow:
  // 2000 to 4700 wide and 2000 to 3500 high. The text box follows the new width, 20 less than the
  // window.
  form.Window.Width = 2000;
  form.Window.Height = 2000;
  Form1_DblClick(form);
  EXPECT_EQ(form.Window.Width, 4700);
  EXPECT_EQ(form.Window.Height, 3500);
  EXPECT_EQ(form.RichTextBox.Width, 4680);
}

TEST_F(WindowCommandsTest, NotesHideOnAClickAndToggleFromTheHelpMenu) {
  ASSERT_TRUE(form.NotesFrame.Visible);
  Raise(form.NotesFrame.Click);
  EXPECT_FALSE(form.NotesFrame.Visible);
  Raise(form.NotesFrame.Click);
  EXPECT_FALSE(form.NotesFrame.Visible);  // a click only hides

  // The frame is hidden at this point, so one press has to show it again before the click on the
  // text inside it can be seen to hide it.
  form.mnuNotes.Press();
  EXPECT_TRUE(form.NotesFrame.Visible);
  Raise(form.NotesRichTextBox.Click);
  EXPECT_FALSE(form.NotesFrame.Visible);

  // From hidden, the first press shows the frame and the second hides it; a command that could
  // only show would leave it visible.
  form.mnuNotes.Press();
  form.mnuNotes.Press();
  EXPECT_FALSE(form.NotesFrame.Visible);
}

TEST_F(WindowCommandsTest, MenuItemsOpenTheWindowsModalWindows) {
  std::vector<std::string> opened;
  for (MenuItem* item : {&form.OptionsMenuSetpath, &form.mnuHelpContents, &form.HelpMenuAbout})
    item->Press();  // nothing to open yet: no effect, no failure
  // Each opener adds its own word, so the final comparison catches a missing call, a repeated one
  // and two items wired to each other's window.
  form.OpenOptionsDialog = [&] { opened.push_back("options"); };
  form.OpenHelpWindow = [&] { opened.push_back("help"); };
  form.OpenAboutBox = [&] { opened.push_back("about"); };
  form.OptionsMenuSetpath.Press();
  form.mnuHelpContents.Press();
  form.HelpMenuAbout.Press();
  EXPECT_EQ(opened, (std::vector<std::string>{"options", "help", "about"}));
}

TEST_F(WindowCommandsTest, FolderReminderIsAPlainMark) {
  ASSERT_TRUE(form.OptionsMenuFolderReminder.Checked);
  form.OptionsMenuFolderReminder.Press();
  EXPECT_FALSE(form.OptionsMenuFolderReminder.Checked);
  form.OptionsMenuFolderReminder.Press();
  EXPECT_TRUE(form.OptionsMenuFolderReminder.Checked);
}

}  // namespace
}  // namespace quillon::testing
