/*
 * Checks the commands that start and close the viewer, the text editors and the calculator,
 * without running any program. Scripted services record each command line and each request to
 * close, and hand out process ids from 1001 upwards. The ids kept in the window's state tie one
 * click to the next: a viewer or editor command asks to close the program it started before, then
 * starts a new one. Failures show up as messages, or as an exception when errors are not captured.
 */
#include "preview/launching.h"

#include <gtest/gtest.h>

#include "form_fixture.h"
#include "preview/temp_files.h"

namespace quillon::testing {
namespace {

// Sets the folder and the three command lines, then generates a file, because with an empty text
// the viewer and editor commands stop at a message.
class LaunchingTest : public FormTest {
 protected:
  LaunchingTest() {
    services.previewFolder = "/home/me/quillon";
    form.RenderPath.SetText("ldview -Poll=1");
    form.TextEditorPath.SetText("gedit");
    form.CalculatorPath.SetText("xcalc -rpn");
    Generate();
  }
};

TEST_F(LaunchingTest, RenderStartsTheViewerOnTheQuotedZoomFile) {
  RenderButton_Click(form);
  // The user's own options stay as typed, and the file follows them as one quoted argument.
  EXPECT_EQ(services.started,
            std::vector<std::string>{"ldview -Poll=1 \"/home/me/quillon/QLtempZ.dat\""});
  EXPECT_EQ(form.State.ViewerProcessId, 1001);
}

TEST_F(LaunchingTest, CharactersSpecialInQuotesStayPartOfThePath) {
  services.previewFolder = "/home/a \"b\" $c";
  RenderButton_Click(form);
  // Read without the C++ escapes, the command has a backslash before each inner quote and before
  // the dollar sign. The folder is changed after generating, so the path is made up at the click.
  EXPECT_EQ(services.started[0], "ldview -Poll=1 \"/home/a \\\"b\\\" \\$c/QLtempZ.dat\"");
}

TEST_F(LaunchingTest, RenderTwiceClosesTheFirstViewerBeforeTheSecond) {
  RenderButton_Click(form);
  RenderButton_Click(form);
  EXPECT_EQ(services.closeRequests, std::vector<int32_t>{1001});
  EXPECT_EQ(services.started.size(), 2u);
  EXPECT_EQ(form.State.ViewerProcessId, 1002);
  // Only the second viewer is left running, so the request to close 1001 took effect.
  EXPECT_EQ(services.running, std::set<int32_t>{1002});
}

TEST_F(LaunchingTest, AViewerClosedByHandIsReplacedWithoutAMessage) {
  RenderButton_Click(form);
  services.running.clear();  // the user closed it
  // The request to close 1001 fails, since it no longer runs. The id is kept, and the next render
  // still goes ahead and overwrites it with 1002.
  RenderButton_MouseUp(form, 2);
  EXPECT_EQ(form.State.ViewerProcessId, 1001);  // closing failed silently: the id stays
  RenderButton_Click(form);
  EXPECT_EQ(form.State.ViewerProcessId, 1002);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(LaunchingTest, RightClickClosesTheViewerAndOtherButtonsDoNot) {
  // These go through the button's own events, so the wiring is tested along with the handler.
  form.RenderButton.ReleaseMouse(kMouseRight);  // no viewer: nothing to do
  EXPECT_TRUE(services.closeRequests.empty());
  form.RenderButton.Press();
  form.RenderButton.ReleaseMouse(kMouseLeft);
  form.RenderButton.ReleaseMouse(kMouseMiddle);
  EXPECT_EQ(form.State.ViewerProcessId, 1001);
  form.RenderButton.ReleaseMouse(kMouseRight);
  EXPECT_EQ(form.State.ViewerProcessId, 0);
  EXPECT_TRUE(services.running.empty());
}

TEST_F(LaunchingTest, AnEmptiedTextHasNothingToRenderOrOpen) {
  RenderButton_Click(form);
  form.RichTextBox.SetText("");
  RenderButton_Click(form);
  EXPECT_EQ(form.State.ViewerProcessId, 0);  // closed first, then the message
  NotepadTempFile_Click(form);
  EXPECT_EQ(services.messages, (std::vector<std::string>{"Nothing to Render", "Nothing to Open"}));
  // The one start is the first render; neither the second render nor the editor command got as far
  // as starting a program.
  EXPECT_EQ(services.started.size(), 1u);
}

TEST_F(LaunchingTest, EachEditorItemOpensItsFileAndKeepsItsOwnId) {
  NotepadTempFile_Click(form);
  NotepadTempFile2_Click(form);
  NotepadTempFile_Click(form);
  EXPECT_EQ(services.started, (std::vector<std::string>{"gedit \"/home/me/quillon/QLtemp.dat\"",
                                                        "gedit \"/home/me/quillon/QLtempZ.dat\"",
                                                        "gedit \"/home/me/quillon/QLtemp.dat\""}));
  // The third click closes 1001, the first item's earlier editor, and leaves 1002 alone because
  // that id belongs to the other item. The first item then holds 1003.
  EXPECT_EQ(services.closeRequests, std::vector<int32_t>{1001});
  EXPECT_EQ(form.State.Editor1ProcessId, 1003);
  EXPECT_EQ(form.State.Editor2ProcessId, 1002);
}

TEST_F(LaunchingTest, TheCalculatorStartsAnyNumberOfTimesAndIsNeverClosed) {
  OptionMenuCalculator_Click(form);
  OptionMenuCalculator_Click(form);
  EXPECT_EQ(services.started, (std::vector<std::string>{"xcalc -rpn", "xcalc -rpn"}));
  // A second start makes no request to close the first, unlike the viewer and editor commands.
  EXPECT_TRUE(services.closeRequests.empty());
}

TEST_F(LaunchingTest, AProgramThatCannotStartShowsItsMessageAndKeepsTheId) {
  services.failStarts = true;
  RenderButton_Click(form);
  NotepadTempFile2_Click(form);
  OptionMenuCalculator_Click(form);
  EXPECT_EQ(services.messages,
            (std::vector<std::string>{
                "Render program not found, check settings in the options menu",
                "Text editor program not found, change path in Options menu",
                "Calculator not found, open setting window and enter a new location"}));
  // Nothing had been started before, so the ids are still 0 after the failures.
  EXPECT_EQ(form.State.ViewerProcessId, 0);
  EXPECT_EQ(form.State.Editor2ProcessId, 0);
}

TEST_F(LaunchingTest, ACommandLineThatDoesNotSplitSaysSoAndStartsNothing) {
  // The command line ends in a single backslash, with nothing after it to escape.
  form.RenderPath.SetText("ldview -x\\");
  form.TextEditorPath.SetText("\"my editor");
  form.CalculatorPath.SetText("xcalc 'rpn");
  RenderButton_Click(form);
  NotepadTempFile_Click(form);
  OptionMenuCalculator_Click(form);
  EXPECT_TRUE(services.started.empty());
  // Each message names its program, gives the reason and repeats the command line. Positions count
  // from 1: in xcalc 'rpn the quote comes after five letters and a blank, at character 7.
  EXPECT_EQ(services.messages,
            (std::vector<std::string>{
                "Render command line cannot be split: A backslash ends the command line: "
                "ldview -x\\",
                "Text editor command line cannot be split: Unclosed double quote at character 1 "
                "of the command line: \"my editor",
                "Calculator command line cannot be split: Unclosed single quote at character 7 of "
                "the command line: xcalc 'rpn"}));
}

TEST_F(LaunchingTest, WithErrorsNotCapturedAFailedStartReachesTheCaller) {
  // The press takes the mark off, so the failed start is thrown on to the caller instead of
  // becoming a message.
  form.mnuErrorCapture.Press();
  services.failStarts = true;
  EXPECT_ANY_THROW(RenderButton_Click(form));
}

}  // namespace
}  // namespace quillon::testing
