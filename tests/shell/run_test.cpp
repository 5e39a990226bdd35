// The frame of a generation run: title, header, trailer, progress and failure.
#include "shell/run_command.h"

#include <gtest/gtest.h>

#include "form_fixture.h"

namespace quillon::testing {
namespace {

// Drives whole generation runs through the form's controls and checks what surrounds the body: the
// header lines, the step values left in State, the progress bar and the state of the window after
// success or failure. Runs start with Generate() or directly with OkButton_Click, whose result
// tells whether the run succeeded. FailedRunTest builds on this fixture and puts a size that is no
// number into the box, so its runs fail until a test replaces it.
class RunTest : public FormTest {
 protected:
  // The lines before the body.
  std::string Header() {
    const std::string text = Generate();
    size_t end = text.find("\r\n\r\n");
    // Searching from end + 1 lets the two matches overlap. Without a BFC line two empty lines
    // follow each other, and the second match then begins inside the first.
    end = text.find("\r\n\r\n", end + 1);
    return text.substr(0, end + 4);
  }
};

TEST_F(RunTest, BfcLineFollowsTheWindingChoice) {
  const char* lines[] = {"0 BFC CERTIFY CW", "0 BFC CERTIFY CCW", "0 BFC CERTIFY",
                         "0 BFC NOCERTIFY"};
  for (int index = 0; index < 4; ++index) {
    form.ComboWinding.Select(index);
    EXPECT_EQ(Header(), Lines({"0 Circle 0.25", "0 Name: 1-4edge.dat", "0 Author: Quillon",
                               "0 Unofficial Primitive", "", lines[index], ""}));
  }
  // A typed text is none of the four listed choices, so the BFC line is left out while both empty
  // lines stay.
  form.ComboWinding.TypeText("my own");
  EXPECT_EQ(Header(), Lines({"0 Circle 0.25", "0 Name: 1-4edge.dat", "0 Author: Quillon",
                             "0 Unofficial Primitive", "", ""}));
}

TEST_F(RunTest, TitlesByDivisionsTypeSizeAndFraction) {
  auto title = [&] {
    const std::string text = Generate();
    return text.substr(0, text.find("\r\n"));
  };
  form.ComboDivisions.Select(1);
  form.ComboSegments.Select(3);
  EXPECT_EQ(title(), "0 Hi-Res Circle 1.0");
  form.ComboDivisions.Select(0);
  form.ComboType.Select(kCone);
  SetCount(form.Size_VScroll, 10);
  form.ComboSegments.Select(1);
  EXPECT_EQ(title(), "0 Cone 10 x 0.5");
  form.ComboType.Select(kDisc);
  SetCount(form.Divisions_VScroll, 6);
  // A quarter of 6 divisions is 1.5 steps, which go to the even 2. The custom entry chosen next
  // keeps that count, and 2 / 6 gives the 0.3333 of the title.
  form.ComboSegments.Select(0);
  form.ComboSegments.Select(4);
  EXPECT_EQ(title(), "0 Custom Disc 0.3333");
  form.ComboType.Select(kDiscNegative);
  EXPECT_EQ(title(), "0 Custom Disc Negative 0.3333");
}

TEST_F(RunTest, EnablesSavingAndPreviewAndShowsTheBox) {
  form.State.CurrentFileName = "/tmp/x.dat";
  ASSERT_TRUE(OkButton_Click(form));
  EXPECT_TRUE(form.RichTextBox.Visible);
  EXPECT_EQ(form.RichTextBox.Left, 40);
  EXPECT_EQ(form.RichTextBox.SelStart, 0);
  EXPECT_FALSE(form.Picture1.Visible);
  EXPECT_TRUE(form.SaveButton.Enabled && form.RenderButton.Enabled && form.Render_Vscroll.Enabled &&
              form.FileMenuSaveAs.Enabled && form.OptionsMenuRender.Enabled &&
              form.NotepadTempFile.Enabled && form.NotepadTempFile2.Enabled);
  EXPECT_EQ(form.Caption, "Quillon");
  EXPECT_EQ(form.State.CurrentFileName, "/tmp/x.dat");
  EXPECT_EQ(form.dlgCommon.FileName, "1-4edge.dat");
}

// Half steps go to the even neighbour: a quarter of 10 is 2.5 and gives 2, of 18 is 4.5 and gives
// 4, of 14 is 3.5 and gives 4.
TEST_F(RunTest, StepValues) {
  const struct {
    int divisions;  // 0: keep the "16" entry
    int segmentsEntry;
    float steps;
  } cases[] = {{48, 2, 36}, {0, 3, 16}, {10, 0, 2}, {18, 0, 4}, {14, 0, 4}};
  for (const auto& c : cases) {
    if (c.divisions == 48)
      form.ComboDivisions.Select(1);
    else if (c.divisions)
      SetCount(form.Divisions_VScroll, c.divisions);
    else
      form.ComboDivisions.Select(0);
    form.ComboSegments.Select(c.segmentsEntry);
    Generate();
    EXPECT_EQ(form.State.Steps.count, c.steps) << c.divisions;
    EXPECT_EQ(form.State.Steps.last, c.steps - 1) << c.divisions;
    // The angle is computed in double and then narrowed, so the expected value has to be narrowed
    // the same way to compare equal.
    EXPECT_EQ(form.State.Steps.angle, static_cast<float>(360.0 / form.State.Divisions));
  }
}

TEST_F(RunTest, ProgressFollowsTheMainLoop) {
  std::vector<int> ends;
  form.Picture1.Width = 100;
  // Redraw records where the bar ends at each repaint. Four steps count from 0 to 3, so on a width
  // of 100 the ends are 0, 33.3, 66.7 and 100, rounded. A single step has a last index of 0 and
  // must show the full bar.
  form.Picture1.Redraw = [&](const ProgressPanel& p) { ends.push_back(p.UpperBarEnd); };
  Generate();
  EXPECT_EQ(ends, (std::vector<int>{0, 33, 67, 100}));
  ends.clear();
  SetCount(form.Divisions_VScroll, 4);  // one step
  Generate();
  EXPECT_EQ(ends, std::vector<int>{100});
  EXPECT_EQ(ProgressEnd(100, 1, 8), 12);  // 12.5 to the even 12
  EXPECT_EQ(ProgressEnd(100, 3, 8), 38);
}

// Pressing OK straight from the size box (Enter) skips the box's checks.
class FailedRunTest : public RunTest {
 protected:
  void SetUp() override {
    form.ComboType.Select(kRing);
    form.Size_TextBox.SetText("abc");
  }
};

TEST_F(FailedRunTest, ShowsOneMessageAndLeavesTheBoxHidden) {
  EXPECT_FALSE(OkButton_Click(form));
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"Error in Generation function, try lowering a setting."});
  EXPECT_FALSE(form.RichTextBox.Visible);
  EXPECT_TRUE(form.Picture1.Visible || form.RichTextBox.Text().empty());
  EXPECT_FALSE(form.SaveButton.Enabled);
  EXPECT_EQ(form.RichTextBox.Text(), "");
}

TEST_F(FailedRunTest, NextRunKeepsNothingOfTheFailedOne) {
  OkButton_Click(form);
  // The title must come out as the new run's first line, so text left pending has to be dropped
  // before anything is written.
  form.State.PendingText += "0 Ring  abc x 0.25\r\n";  // as if a line of it were still pending
  form.Size_TextBox.SetText("2");
  EXPECT_TRUE(OkButton_Click(form));
  const std::string& text = form.RichTextBox.Text();
  EXPECT_EQ(text.find("0 Ring  abc"), std::string::npos);
  EXPECT_EQ(text.substr(0, 18), "0 Ring  2 x 0.25\r\n");
  EXPECT_TRUE(form.RichTextBox.Visible);
}

TEST_F(FailedRunTest, WithoutCaptureTheErrorLeavesTheCommand) {
  // Capture is on at the start, so this press turns it off: the exception then passes through
  // OkButton_Click and no message is shown.
  form.mnuErrorCapture.Press();
  EXPECT_THROW(OkButton_Click(form), std::exception);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(FailedRunTest, WithoutCaptureTheChangesMadeBeforeTheErrorReachTheWindow) {
  // A custom 12 of 48 under automatic reduction is the quarter entry, and a
  // custom 48 the fixed one; both are settled before the size fails.
  SetCount(form.Divisions_VScroll, 48);
  // Going to 13 first moves the bar off the quarter's own 12, so that coming back to 12 leaves the
  // custom entry chosen, as the asserts below confirm.
  SetCount(form.Segments_VScroll, 13);
  SetCount(form.Segments_VScroll, 12);
  ASSERT_EQ(form.ComboDivisions.ListIndex(), 2);
  ASSERT_EQ(form.ComboSegments.ListIndex(), 4);
  // Reduction is switched on only after the asserts, so it is the failing run itself that has to
  // settle both lists.
  form.OptionsMenuAutoReduce.Press();
  form.mnuErrorCapture.Press();
  EXPECT_THROW(OkButton_Click(form), std::exception);
  EXPECT_EQ(form.ComboSegments.ListIndex(), 0);
  EXPECT_EQ(form.ComboDivisions.ListIndex(), 1);
  EXPECT_EQ(form.Divisions_TextBox.Text(), "48");
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace quillon::testing
