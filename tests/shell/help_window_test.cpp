/*
 * Checks how the help window finds its file, loads it and sizes its text box. The files are real
 * ones in a temporary folder made for each test, and the services are told that its "bin" folder
 * is the program's. A test writes a help file beside the program, in the "share" tree, in both or
 * in neither, then loads the window and looks at the box. The main window from the base fixture
 * takes part too: the help window opens in its place, and its error capture mark is varied in the
 * last resize test.
 */
#include "shell/help_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "form_fixture.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The program's folder is a fresh "bin" folder beside a "share" tree.
class HelpWindowTest : public FormTest {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs and tests that go on side by side out of each
    // other's folders. Anything left under the same name is removed first.
    root = fs::temp_directory_path() /
           ("quillon-help-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    services.programFolder = (root / "bin").string();
    // Four different values, so a mix-up of two fields in the copied place would show.
    form.Window = {1234, 567, 8000, 6000};
  }
  void TearDown() override { fs::remove_all(root); }

  // Binary mode keeps CR LF and other bytes as given. The stream is a temporary, closed at the end
  // of the statement, so the file is complete when the test reads it.
  static void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  fs::path Beside() const { return root / "bin" / "quillon.rtf"; }
  fs::path Installed() const { return root / "share" / "quillon" / "quillon.rtf"; }

  fs::path root;
  frmHelp help;
};

TEST_F(HelpWindowTest, AMissingFileOpensEmptyInTheMainWindowsPlace) {
  Form_Load(help, form);
  EXPECT_EQ(help.HelpRichTextBox.RtfText, "");
  EXPECT_EQ(help.Place.Left, 1234);
  EXPECT_EQ(help.Place.Top, 567);
  EXPECT_EQ(help.Place.Width, 8000);
  EXPECT_EQ(help.Place.Height, 6000);
  EXPECT_EQ(help.Caption, "Quillon Help");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(HelpWindowTest, LoadsTheRawBytesOfTheFileBesideTheProgram) {
  // The s suffix keeps the zero byte and the "tail" after it; a plain literal would be cut off at
  // the zero.
  const std::string rtf = "{\\rtf1\\ansi Help \\'e9\r\n\\par}\0tail"s;
  Write(Beside(), rtf);
  // Both files exist here, so the test also shows that the one beside the program wins.
  Write(Installed(), "{\\rtf1 installed}");
  EXPECT_EQ(fs::path(HelpFilePath(services)), Beside());
  Form_Load(help, form);
  EXPECT_EQ(help.HelpRichTextBox.RtfText, rtf);
}

TEST_F(HelpWindowTest, FallsBackToTheInstalledFile) {
  Write(Installed(), "{\\rtf1 installed}");
  // Both sides are brought to canonical form, so a path spelled with dots or through a link still
  // compares equal.
  EXPECT_EQ(fs::weakly_canonical(HelpFilePath(services)), fs::weakly_canonical(Installed()));
  Form_Load(help, form);
  EXPECT_EQ(help.HelpRichTextBox.RtfText, "{\\rtf1 installed}");
}

TEST_F(HelpWindowTest, AFolderNamedLikeTheFileIsNotAHelpFile) {
  fs::create_directories(Beside());
  EXPECT_EQ(HelpFilePath(services), "");
  Form_Load(help, form);
  EXPECT_EQ(help.HelpRichTextBox.RtfText, "");
  EXPECT_TRUE(services.messages.empty());
}

// The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99. Too large a file, a
// missing one and an empty path all give no value, which differs from an empty text.
TEST_F(HelpWindowTest, AFileOverTheLimitIsNotRead) {
  Write(Beside(), std::string(100, 'x'));
  EXPECT_EQ(ReadHelpFile(Beside().string(), 100), std::string(100, 'x'));
  EXPECT_EQ(ReadHelpFile(Beside().string(), 99), std::nullopt);
  EXPECT_EQ(ReadHelpFile((root / "none.rtf").string()), std::nullopt);
  EXPECT_EQ(ReadHelpFile(""), std::nullopt);
}

class HelpResizeTest : public HelpWindowTest {
 protected:
  void Resize(int width, int height) {
    help.Place.Width = width;
    help.Place.Height = height;
    Form_resize(help, form);
  }
};

TEST_F(HelpResizeTest, SnapsToTheMinimumAndFillsTheWindow) {
  // The box gets the outer size less the chrome and 20 more: 4700 − 100 − 20 = 4580 wide and 3500
  // − 400 − 20 = 3080 high at the minimum size.
  help.ChromeWidth = 100;
  help.ChromeHeight = 400;
  Resize(2000, 2000);
  EXPECT_EQ(help.Place.Width, 4700);
  EXPECT_EQ(help.Place.Height, 3500);
  EXPECT_EQ(help.HelpRichTextBox.Width, 4580);
  EXPECT_EQ(help.HelpRichTextBox.Height, 3080);
  Resize(9000, 7000);
  EXPECT_EQ(help.HelpRichTextBox.Width, 8880);
  EXPECT_EQ(help.HelpRichTextBox.Height, 6580);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(HelpResizeTest, MinimisedChangesNothing) {
  help.Minimised = true;
  Resize(1000, 1000);
  EXPECT_EQ(help.Place.Width, 1000);
  EXPECT_EQ(help.HelpRichTextBox.Width, 0);
}

// The message comes whether or not errors are captured.
TEST_F(HelpResizeTest, AFailureAlwaysShowsItsMessage) {
  for (const bool captured : {true, false}) {
    services.messages.clear();
    form.mnuErrorCapture.Checked = captured;
    // Chrome wider than the window leaves the box 4700 − 5000 − 20 = -320, a width it cannot take.
    help.ChromeWidth = 5000;
    EXPECT_NO_THROW(Resize(4700, 3500));
    EXPECT_EQ(services.messages, std::vector<std::string>{"Error in Form Resize Function"});
  }
}

}  // namespace
}  // namespace quillon::testing
