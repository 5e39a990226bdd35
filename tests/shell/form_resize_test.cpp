#include "shell/form_resize.h"

#include <gtest/gtest.h>

#include "form_fixture.h"
#include "toolkit/run_time_error.h"

namespace quillon::testing {
namespace {

class FormResizeTest : public FormTest {
 protected:
  FormResizeTest() {
    form.ChromeWidth = 120;
    form.ChromeHeight = 800;
  }
  void Resize(int width, int height) {
    form.Window.Width = width;
    form.Window.Height = height;
    Form_resize(form);
  }
};

struct ResizeCase {
  int width, height;            // outer size asked for
  int outerWidth, outerHeight;  // outer size after the rule
  int boxWidth, boxHeight;      // output box after the rule
};

TEST_F(FormResizeTest, SnapsToTheMinimumAndFillsTheInnerArea) {
  // Inner size is outer − (120, 800); the box's top is 1890.
  const ResizeCase cases[] = {
      {3000, 2000, 4700, 3500, 4560, 790},   // both too small
      {4699, 8000, 4700, 8000, 4560, 5290},  // one twip too narrow
      {9000, 3499, 9000, 3500, 8860, 790},   // one twip too low
      {4700, 3500, 4700, 3500, 4560, 790},   // exactly the minimum
      {12345, 6789, 12345, 6789, 12205, 4079},
  };
  for (const ResizeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    Resize(c.width, c.height);
    EXPECT_EQ(form.Window.Width, c.outerWidth);
    EXPECT_EQ(form.Window.Height, c.outerHeight);
    EXPECT_EQ(form.RichTextBox.Width, c.boxWidth);
    EXPECT_EQ(form.RichTextBox.Height, c.boxHeight);
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(FormResizeTest, KeepsTheBoxsLeftAndTop) {
  form.RichTextBox.Left = 40;
  form.RichTextBox.Top = 2000;
  Resize(6000, 5000);
  EXPECT_EQ(form.RichTextBox.Left, 40);
  EXPECT_EQ(form.RichTextBox.Top, 2000);
  EXPECT_EQ(form.RichTextBox.Height, 5000 - 800 - 2000 - 20);
}

TEST_F(FormResizeTest, MinimisedChangesNothing) {
  form.Minimised = true;
  form.RichTextBox.Width = 111;
  Resize(1000, 1000);
  EXPECT_EQ(form.Window.Width, 1000);
  EXPECT_EQ(form.Window.Height, 1000);
  EXPECT_EQ(form.RichTextBox.Width, 111);
}

TEST_F(FormResizeTest, WordWrapSetsTheMarginAtOnce) {
  Resize(6000, 5000);
  EXPECT_EQ(form.RichTextBox.RightMargin, 400000);
  form.mnuWordWrap.Press();
  EXPECT_TRUE(form.mnuWordWrap.Checked);
  EXPECT_EQ(form.RichTextBox.RightMargin, 0);
  form.mnuWordWrap.Press();
  EXPECT_FALSE(form.mnuWordWrap.Checked);
  EXPECT_EQ(form.RichTextBox.RightMargin, 400000);
}

// A frame so tall that no box fits: the box cannot get a negative height.
TEST_F(FormResizeTest, FailureIsReportedWhenCapturedAndLeavesTheBox) {
  form.ChromeHeight = 2000;
  form.RichTextBox.Width = 111;
  form.RichTextBox.Height = 222;
  Resize(4700, 3500);
  EXPECT_EQ(services.messages, std::vector<std::string>{"Error in Form Resize Function"});
  EXPECT_EQ(services.titles, std::vector<std::string>{""});
  EXPECT_EQ(form.RichTextBox.Width, 111);
  EXPECT_EQ(form.RichTextBox.Height, 222);
}

TEST_F(FormResizeTest, FailurePropagatesWhenNotCaptured) {
  form.mnuErrorCapture.Checked = false;
  form.ChromeHeight = 2000;
  EXPECT_THROW(Resize(4700, 3500), RunTimeError);
  EXPECT_TRUE(services.messages.empty());
}

TEST(WindowGeometry, CentresWithHalvesToEven) {
  struct Case {
    WindowPlace owner;
    int width, height;
    int left, top;
  };
  const Case cases[] = {
      {{1000, 1000, 4700, 3500}, 4740, 2740, 980, 1380},
      {{1000, 1000, 4701, 3501}, 4740, 2740, 980, 1380},  // 980.5 and 1380.5 to even
      {{1001, 1001, 4700, 3500}, 4741, 2741, 980, 1380},  // 980.5 and 1380.5 to even
      {{1000, 1000, 4703, 3503}, 4740, 2740, 982, 1382},  // 981.5 and 1381.5 to even
      {{0, 0, 4700, 3500}, 9000, 9000, -2150, -2750},     // larger than the owner
  };
  for (const Case& c : cases) {
    WindowPlace place{7, 7, 1, 1};
    CentreOn(place, c.owner, c.width, c.height);
    EXPECT_EQ(place.Left, c.left);
    EXPECT_EQ(place.Top, c.top);
    EXPECT_EQ(place.Width, 1);  // the size is the caller's
  }
}

}  // namespace
}  // namespace quillon::testing
