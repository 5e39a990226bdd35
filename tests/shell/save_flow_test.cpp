/*
 * Presses the save button over a real temporary folder and checks the file written, the folder,
 * name and caption the form keeps, and the messages shown. The fixture generates a text first;
 * SaveAs then queues one scripted dialog answer and clicks, so the whole save runs inside that
 * call. What the user would have seen is read back from the dialogs and messages recorded in
 * services. The folder reminder is on at the start and adds a message of its own, so tests of
 * other messages switch it off first.
 */
#include "saving/save_flow.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "file_attributes.h"
#include "form_fixture.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

class SaveFlowTest : public FormTest {
 protected:
  SaveFlowTest() {
    form.State.DataDir = folder.Path();
    Generate();  // a 1-4edge.dat, as every save follows a run
  }

  // The answer is queued before the click because the dialog is shown and answered inside
  // SaveButton_Click. A path stands for a chosen file, nullopt for Cancel.
  void SaveAs(std::optional<std::string> answer) {
    services.saveAnswers.push_back(std::move(answer));
    SaveButton_Click(form);
  }

  TempFolder folder;
};

TEST_F(SaveFlowTest, SavesTheTextWithOneLineBreakAndKeepsFolderAndName) {
  const std::string path = folder / "ring.dat";
  SaveAs(path);

  EXPECT_EQ(FileText(path), form.RichTextBox.Text() + "\r\n");
  EXPECT_EQ(form.State.DataDir, folder.Path());
  EXPECT_EQ(form.dlgCommon.InitDir, folder.Path());
  EXPECT_EQ(form.PrimFileName, "ring.dat");
  EXPECT_EQ(form.dlgCommon.FileName, "ring.dat");
  EXPECT_EQ(form.Caption, path + " - Quillon");
}

TEST_F(SaveFlowTest, TheDialogOffersTheDerivedNameInTheDataFolder) {
  SaveAs(std::nullopt);
  ASSERT_EQ(services.shownDialogs.size(), 1u);
  const SaveDialog& shown = services.shownDialogs[0];
  EXPECT_EQ(shown.InitDir, folder.Path());
  EXPECT_EQ(shown.FileName, "1-4edge.dat");
  EXPECT_EQ(shown.Filter, "DAT Files (*.dat)|*.dat|All files (*.*)|*.*");
  EXPECT_EQ(shown.FilterIndex, 1);
  EXPECT_EQ(shown.Flags, 0x80802);
}

// The data folder is set to another place first, so a cancel that touched it would show. The
// caption gets the bare proposed name, while a finished save puts the full path there.
TEST_F(SaveFlowTest, CancelWritesNothingAndShowsTheProposedName) {
  form.State.DataDir = "/elsewhere";
  SaveAs(std::nullopt);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_EQ(form.State.DataDir, "/elsewhere");
  EXPECT_EQ(form.Caption, "1-4edge.dat - Quillon");
}

// A failed save leaves its full path as the name the next dialog offers. Creating the folder in
// between makes that path writable, so a cancel that went on with the remembered name would leave
// a file behind.
TEST_F(SaveFlowTest, CancelAfterAFailedSaveWritesNothing) {
  form.OptionsMenuFolderReminder.Press();
  const std::string failed = folder / "missing/a.dat";
  SaveAs(failed);
  ASSERT_EQ(services.messages.size(), 1u);
  ::mkdir((folder / "missing").c_str(), 0700);  // the path could now be written
  SaveAs(std::nullopt);
  EXPECT_EQ(services.shownDialogs.back().FileName, failed);
  EXPECT_FALSE(Exists(failed));
  EXPECT_EQ(services.messages.size(), 1u);
}

// Each successful save moves both the folder and the name for the next dialog. The third,
// cancelled one is there only to show what the second save left.
TEST_F(SaveFlowTest, SavingTwiceOffersTheSavedNameInTheSavedFolderBothTimes) {
  TempFolder other;
  SaveAs(other / "first.dat");
  SaveAs(other / "second.dat");
  ASSERT_EQ(services.shownDialogs.size(), 2u);
  EXPECT_EQ(services.shownDialogs[1].InitDir, other.Path());
  EXPECT_EQ(services.shownDialogs[1].FileName, "first.dat");
  SaveAs(std::nullopt);
  EXPECT_EQ(services.shownDialogs[2].InitDir, other.Path());
  EXPECT_EQ(services.shownDialogs[2].FileName, "second.dat");
  EXPECT_EQ(form.State.DataDir, other.Path());
}

TEST_F(SaveFlowTest, ANameTypedWithoutExtensionIsWrittenAsTyped) {
  SaveAs(folder / "noext");
  EXPECT_TRUE(Exists(folder / "noext"));
  EXPECT_FALSE(Exists(folder / "noext.dat"));
}

struct ReminderCase {
  const char* firstLine;
  const char* kind;
};

class ReminderTest : public SaveFlowTest, public ::testing::WithParamInterface<ReminderCase> {};

// The text is replaced after the run, so the kind has to come from its first line and not from the
// form's settings. The reminder appears even though the dialog is cancelled.
TEST_P(ReminderTest, NamesTheResolutionOfTheText) {
  form.RichTextBox.SetText(std::string(GetParam().firstLine) + "\r\n0 Name: x.dat\r\n");
  SaveAs(std::nullopt);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], std::string("This is a ") + GetParam().kind +
                                      " primitive.\rput it in the appropriate folder");
  EXPECT_EQ(services.titles[0], "Reminder!");
}

// A first line that names no known resolution, such as "edited by hand", counts as Normal.
INSTANTIATE_TEST_SUITE_P(Kinds, ReminderTest,
                         ::testing::Values(ReminderCase{"0 Hi-Res Circle 0.25", "Hi-Res (48th)"},
                                           ReminderCase{"0 Custom Circle 0.25", "Custom made"},
                                           ReminderCase{"0 Circle 0.25", "Normal (16th)"},
                                           ReminderCase{"edited by hand", "Normal (16th)"}));

TEST_F(SaveFlowTest, NoReminderWhenTheOptionIsOff) {
  form.OptionsMenuFolderReminder.Press();
  SaveAs(folder / "a.dat");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(Exists(folder / "a.dat"));
}

// The missing folder makes the write fail. Folder and name may change only after a write succeeds,
// or the next dialog would start from a place where nothing was saved.
TEST_F(SaveFlowTest, AFailedWriteShowsTheMessageAndKeepsTheOldState) {
  form.OptionsMenuFolderReminder.Press();
  SaveAs(folder / "missing/a.dat");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Error, file not saved correctly"});
  EXPECT_EQ(form.State.DataDir, folder.Path());
  EXPECT_EQ(form.PrimFileName, "1-4edge.dat");
}

TEST_F(SaveFlowTest, AFailedWriteLeavesAnExistingFileWhole) {
  form.OptionsMenuFolderReminder.Press();
  const std::string path = folder / "old.dat";
  WriteText(path, "old content\r\n");
  // A file size limit makes the write fail, as a full disk does.
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  // The default action of SIGXFSZ ends the process. Ignored, the write that passes the limit fails
  // with an error the save can handle.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = previous;
  // Only the soft limit is lowered, so it can be raised again without privileges. It holds for the
  // whole process and is therefore put back before anything is checked.
  tiny.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  SaveAs(path);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(services.messages, std::vector<std::string>{"Error, file not saved correctly"});
  EXPECT_EQ(FileText(path), "old content\r\n");
}

TEST_F(SaveFlowTest, AWritableFileInAReadOnlyFolderIsSavedInPlace) {
  if (RunningAsRoot()) GTEST_SKIP() << "root may write into a read-only folder";
  form.OptionsMenuFolderReminder.Press();
  const std::string path = folder / "old.dat";
  WriteText(path, "old content\r\n");
  ::chmod(folder.Path().c_str(), 0500);
  // Without write permission on the folder no file can be created or renamed in it, so the save
  // has to write into the existing file. The permission is restored right after, before the
  // checks.
  SaveAs(path);
  ::chmod(folder.Path().c_str(), 0700);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(FileText(path), form.RichTextBox.Text() + "\r\n");
}

// A new file put in the old one's place has none of its attributes unless they are copied over, so
// both kinds are read back after the save.
TEST_F(SaveFlowTest, ReplacingAFileKeepsItsAclAndExtendedAttributes) {
  const std::string path = folder / "shared.dat";
  WriteText(path, "old");
  const std::string acl = WritingUserAcl(65534);
  if (!SetAttribute(path, kAccessAcl, acl) || !SetAttribute(path, "user.origin", "kept"))
    GTEST_SKIP() << "no ACLs or extended attributes here: " << std::strerror(errno);
  SaveAs(path);
  EXPECT_EQ(FileText(path), form.RichTextBox.Text() + "\r\n");
  EXPECT_EQ(Attribute(path, kAccessAcl), acl);
  EXPECT_EQ(Attribute(path, "user.origin"), "kept");
}

TEST_F(SaveFlowTest, AReadOnlyFileIsNotReplaced) {
  // Also not by root.
  form.OptionsMenuFolderReminder.Press();
  const std::string path = folder / "old.dat";
  WriteText(path, "old content\r\n");
  ::chmod(path.c_str(), 0444);
  // The folder is still writable, so renaming a new file over this one would be allowed. The
  // refusal has to come from the mode of the file itself.
  SaveAs(path);
  EXPECT_EQ(services.messages, std::vector<std::string>{"Error, file not saved correctly"});
  EXPECT_EQ(FileText(path), "old content\r\n");
}

TEST_F(SaveFlowTest, ReplacingAFileKeepsItsPermissions) {
  const std::string path = folder / "old.dat";
  WriteText(path, "old");
  ::chmod(path.c_str(), 0640);
  SaveAs(path);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits: a regular file with mode 0100640 gives 0640.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(FileText(path), form.RichTextBox.Text() + "\r\n");
}

TEST_F(SaveFlowTest, ADialogThatCannotBeShownStopsTheSave) {
  form.OptionsMenuFolderReminder.Press();
  services.failDialog = true;
  SaveButton_Click(form);
  EXPECT_EQ(services.messages, std::vector<std::string>{"Error in the showsave dialog area"});
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// With capture switched off the exception passes through the click handler, and no message may be
// shown as well.
TEST_F(SaveFlowTest, WithErrorsNotCapturedAFailedWriteReachesTheCaller) {
  form.OptionsMenuFolderReminder.Press();
  form.mnuErrorCapture.Press();
  services.saveAnswers.push_back(folder / "missing/a.dat");
  EXPECT_ANY_THROW(SaveButton_Click(form));
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace quillon::testing
