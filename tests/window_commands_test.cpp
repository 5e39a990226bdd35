#include "shell/window_commands.h"

#include <gtest/gtest.h>

#include "form_fixture.h"

namespace quillon::testing {
namespace {

using WindowCommandsTest = FormTest;

TEST_F(WindowCommandsTest, DoubleClicksShowAndHideTheSettingsFrame) {
  ASSERT_FALSE(form.SettingsFrame.Visible);
  for (void (*doubleClick)(Form1&) : {Form1_DblClick, SettingsFrame_DblClick}) {
    doubleClick(form);
    EXPECT_TRUE(form.SettingsFrame.Visible);
    doubleClick(form);
    EXPECT_FALSE(form.SettingsFrame.Visible);
  }
}

TEST_F(WindowCommandsTest, ShowingTheSettingsFrameAppliesTheLayoutRule) {
  form.Window.Width = 2000;
  form.Window.Height = 2000;
  Form1_DblClick(form);
  EXPECT_EQ(form.Window.Width, 4700);
  EXPECT_EQ(form.Window.Height, 3500);
  EXPECT_EQ(form.RichTextBox.Width, 4680);
}

TEST_F(WindowCommandsTest, NotesHideOnAClickAndToggleFromTheHelpMenu) {
  ASSERT_TRUE(form.NotesFrame.Visible);
  NotesFrame_Click(form);
  EXPECT_FALSE(form.NotesFrame.Visible);
  NotesFrame_Click(form);
  EXPECT_FALSE(form.NotesFrame.Visible);  // a click only hides

  form.mnuNotes.Press();
  EXPECT_TRUE(form.NotesFrame.Visible);
  NotesRichTextBox_Click(form);
  EXPECT_FALSE(form.NotesFrame.Visible);

  form.mnuNotes.Press();
  form.mnuNotes.Press();
  EXPECT_FALSE(form.NotesFrame.Visible);
}

TEST_F(WindowCommandsTest, MenuItemsOpenTheWindowsModalWindows) {
  std::vector<std::string> opened;
  for (MenuItem* item : {&form.OptionsMenuSetpath, &form.mnuHelpContents, &form.HelpMenuAbout})
    item->Press();  // nothing to open yet: no effect, no failure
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
