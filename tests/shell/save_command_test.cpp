// Saving as in editors: File > Save writes the saved file again, the caption
// marks unsaved hand edits, Exit and New ask before they throw them away, and
// the dialog offers the folder the text's Name line implies.
#include "saving/save_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "form_fixture.h"
#include "saving/caption.h"
#include "saving/save_folder.h"
#include "shell/startup.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

// Runs the Save, Exit and New commands on a form that holds a freshly generated text, with files
// going to a temporary folder. The tests queue the user's replies beforehand, file dialog results
// in saveAnswers and question results in answers, then call a command and check the caption, the
// files and the record of dialogs, questions and messages. The final test needs no form: it calls
// the path and Name line functions directly on strings.
class SaveCommandTest : public FormTest {
 protected:
  SaveCommandTest() {
    form.State.DataDir = folder.Path();
    // With the reminder off, a message in the list can be taken for an error; the first test turns
    // it on again and counts it.
    form.OptionsMenuFolderReminder.Checked = false;
    Generate();  // a 1-4edge.dat
  }

  // No value stands for a cancelled dialog.
  void SaveAs(std::optional<std::string> answer) {
    services.saveAnswers.push_back(std::move(answer));
    SaveButton_Click(form);
  }
  // Replacing an empty range at the start inserts the text there, which counts as a hand edit and
  // marks the caption.
  void Type(const std::string& text) { form.RichTextBox.Replace(0, 0, text); }

  TempFolder folder;
};

TEST_F(SaveCommandTest, SaveWritesTheSavedFileAgainWithoutTheDialog) {
  // Not saved yet: Save is Save As, reminder and all.
  form.OptionsMenuFolderReminder.Checked = true;
  const std::string path = folder / "edge.dat";
  services.saveAnswers.push_back(path);
  FileMenuSave_Click(form);
  ASSERT_EQ(services.shownDialogs.size(), 1u);
  // This one message is the reminder. The same counts after the second save show that it brought
  // up neither the dialog nor the reminder.
  EXPECT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(form.Caption, path + " - Quillon");

  Type("0 // mine\r\n");
  EXPECT_EQ(form.Caption, "*" + path + " - Quillon");
  FileMenuSave_Click(form);
  EXPECT_EQ(services.shownDialogs.size(), 1u);
  EXPECT_EQ(services.messages.size(), 1u);
  // The file holds one line break more than the box, added after the last line.
  EXPECT_EQ(FileText(path), form.RichTextBox.Text() + "\r\n");
  EXPECT_EQ(form.Caption, path + " - Quillon");

  // A new run's text has no file of its own: Save asks where again.
  Generate();
  EXPECT_EQ(form.Caption, "Quillon");
  FileMenuSave_Click(form);
  EXPECT_EQ(services.shownDialogs.size(), 2u);
}

TEST_F(SaveCommandTest, AFailedSaveKeepsTheMark) {
  const std::string path = folder / "edge.dat";
  SaveAs(path);
  Type("x");
  std::filesystem::remove(path);
  // The folder takes the path of the saved file, so the form still knows where to save but the
  // write must fail.
  std::filesystem::create_directory(path);  // a folder cannot be written over
  FileMenuSave_Click(form);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "Error, file not saved correctly");
  EXPECT_TRUE(HasUnsavedEdits(form));
  EXPECT_EQ(form.Caption, "*" + path + " - Quillon");
}

// What Exit does with hand edits, by the answer to its question.
TEST_F(SaveCommandTest, ExitAsksAboutUnsavedHandEdits) {
  struct Case {
    const char* what;
    bool edited, saved;
    std::optional<int> answer;
    // Only its presence counts: the loop answers the dialog with the case's own path, so the empty
    // string means "confirmed".
    std::optional<std::string> dialog;  // for a text not saved yet
    bool closes, written;
  } cases[] = {
      {"no edits", false, false, std::nullopt, std::nullopt, true, false},
      {"cancel", true, true, kAnswerCancel, std::nullopt, false, false},
      {"discard", true, true, kAnswerNo, std::nullopt, true, false},
      {"save", true, true, kAnswerYes, std::nullopt, true, true},
      {"save, dialog cancelled", true, false, kAnswerYes, std::nullopt, false, false},
      {"save, dialog confirmed", true, false, kAnswerYes, "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Generate();
    const std::string path = folder / (std::string(c.what) + ".dat");
    if (c.saved) SaveAs(path);
    if (c.edited) Type("0 // mine\r\n");
    services.questions.clear();
    if (c.answer) services.answers.push_back(*c.answer);
    // An unsaved text without a confirmed dialog gets a cancelled one. The "no edits" case never
    // uses its answer, which is why the queue is cleared at the end of each round.
    if (c.dialog)
      services.saveAnswers.push_back(path);
    else if (!c.saved)
      services.saveAnswers.push_back(std::nullopt);
    // An earlier case may have set this, and a later "cancel" would then seem to close the window.
    form.UnloadRequested = false;
    ExitButton_Click(form);
    EXPECT_EQ(form.UnloadRequested, c.closes);
    ASSERT_EQ(services.questions.size(), c.edited ? 1u : 0u);
    if (c.edited) {
      EXPECT_EQ(services.questions[0], kUnsavedEditsQuestion);
    }
    // That the file exists is not enough: in "cancel" and "discard" it was saved before the edit,
    // so its content must match the edited text to count as written.
    const bool written =
        std::filesystem::exists(path) && FileText(path) == form.RichTextBox.Text() + "\r\n";
    EXPECT_EQ(written, c.written);
    EXPECT_TRUE(form.RichTextBox.Text().starts_with(c.edited ? "0 // mine" : "0 Circle"));
    services.saveAnswers.clear();
  }
}

// One edit is asked about twice: after Cancel it is still unsaved, so the second New has to ask
// again before No empties the box.
TEST_F(SaveCommandTest, NewAsksTooAndCancelKeepsTheText) {
  Type("0 // mine\r\n");
  services.answers.push_back(kAnswerCancel);
  FileMenuNew_Click(form);
  EXPECT_TRUE(form.RichTextBox.Text().starts_with("0 // mine"));
  services.answers.push_back(kAnswerNo);
  FileMenuNew_Click(form);
  EXPECT_EQ(form.RichTextBox.Text(), "");
  EXPECT_EQ(form.Caption, "Quillon");
  EXPECT_EQ(services.questions.size(), 2u);
}

// The folder offered: the last library folder, with the Name line's
// subfolder where there is one; the program's folder never.
TEST_F(SaveCommandTest, TheDialogOffersTheFolderTheNameLineImplies) {
  const std::string p = folder / "p";
  std::filesystem::create_directories(p + "/48");
  std::filesystem::create_directories(p + "/8");
  const std::string bare = folder / "bare";  // a library without subfolders
  std::filesystem::create_directories(bare);
  const std::string program = folder / "program";
  std::filesystem::create_directories(program);
  services.programFolder = program;
  services.homeFolder = folder / "home";
  // The last folder is first brought back to its library folder and the Name line's subfolder is
  // then added if it exists: /p/48 with a name under 8 gives /p/8, while bare has no 48 and stays
  // as it is. The program's folder gives way to the home folder, with or without a closing slash.
  struct Case {
    std::string last, name, offered;
  } cases[] = {
      {p, "2-4con2.dat", p},
      {p + "/48", "2-4con2.dat", p},
      {p + "/48/", "2-4con2.dat", p},
      {p, "48\\2-4con2.dat", p + "/48"},
      {p + "/48", "8\\2-4con2.dat", p + "/8"},
      {p + "/8", "48\\2-4con2.dat", p + "/48"},
      {bare, "48\\2-4con2.dat", bare},
      {program, "2-4con2.dat", folder / "home"},
      {program + "/", "2-4con2.dat", folder / "home"},
  };
  for (const Case& c : cases) {
    form.RichTextBox.SetText("0 Cone  2 x 0.5\r\n0 Name: " + c.name + "\r\n0 Author: Quillon\r\n");
    form.dlgCommon.InitDir = c.last;
    // Cancelling writes no file, so the rounds look only at the folder the dialog was opened with.
    SaveAs(std::nullopt);
    EXPECT_EQ(services.shownDialogs.back().InitDir, c.offered) << c.last << " " << c.name;
  }
}

TEST_F(SaveCommandTest, TheSavedPathIsShownNormalised) {
  const std::string p = folder / "p";
  std::filesystem::create_directories(p + "/48");
  SaveAs(p + "/48/../2-4con2.dat");
  EXPECT_EQ(form.State.CurrentFileName, p + "/2-4con2.dat");
  EXPECT_EQ(form.Caption, p + "/2-4con2.dat - Quillon");
  // The folder remembered comes from the normalised path: /p/48/.. is p, not the 48 folder named
  // on the way.
  EXPECT_EQ(form.State.DataDir, p);
  EXPECT_TRUE(std::filesystem::exists(p + "/2-4con2.dat"));
}

// Only 48 and 8 count as subfolders, and only in a Name line: a folder s or a reference to
// 48\x.dat gives nothing. LibraryFolderOf compares the whole last folder name, so /l/148 stays
// although it ends in 48, and /48 leaves the root. Closing slashes and backslashes are accepted.
// NormalPath resolves dots and double slashes and keeps an empty path empty.
TEST(SaveFolderTest, NameLinesAndLibraryFolders) {
  EXPECT_EQ(NameLineFolder("0 Hi-Res Cone\r\n0 Name: 48\\2-4con2.dat\r\n"), "48");
  EXPECT_EQ(NameLineFolder("0 Lo-Res Cone\n0 Name: 8\\2-4con2.dat"), "8");
  EXPECT_EQ(NameLineFolder("0 Cone\r\n0 Name: 2-4con2.dat\r\n"), "");
  EXPECT_EQ(NameLineFolder("0 Cone\r\n0 Name: s\\2-4con2.dat\r\n"), "");
  EXPECT_EQ(NameLineFolder("1 16 0 0 0 1 0 0 0 1 0 0 0 1 48\\x.dat\r\n"), "");
  EXPECT_EQ(LibraryFolderOf("/l/p/48"), "/l/p");
  EXPECT_EQ(LibraryFolderOf("/l/p/8/"), "/l/p");
  EXPECT_EQ(LibraryFolderOf("/l/p"), "/l/p");
  EXPECT_EQ(LibraryFolderOf("/l/148"), "/l/148");
  EXPECT_EQ(LibraryFolderOf("/48"), "/");
  EXPECT_EQ(LibraryFolderOf("C:\\LDraw\\p\\48"), "C:\\LDraw\\p");
  EXPECT_EQ(NormalPath("/a/b/../c.dat"), "/a/c.dat");
  EXPECT_EQ(NormalPath("/a/./b//c.dat"), "/a/b/c.dat");
  EXPECT_EQ(NormalPath("/a/b/.."), "/a");
  EXPECT_EQ(NormalPath(""), "");
}

}  // namespace
}  // namespace quillon::testing
