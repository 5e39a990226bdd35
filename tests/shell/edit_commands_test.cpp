/*
 * Checks Cut, Copy, Paste and Select All by pressing the menu items, not by calling functions, so
 * the wiring of the window is covered as well. Each command goes to the edit target that
 * form.Focused points at, which wraps either the output box or a text box, and does nothing when
 * that pointer is null. Text travels through the scripted clipboard, and a counter on the Change
 * event shows how often a command altered the box. The fixture must have set the text, the handler
 * and the focus before a test presses anything.
 */
#include "shell/edit_commands.h"

#include <gtest/gtest.h>

#include "controls/edit_target.h"
#include "form_fixture.h"
#include "toolkit/run_time_error.h"

namespace quillon::testing {
namespace {

// The output box has the focus and holds "abcdef".
class EditCommandsTest : public FormTest {
 protected:
  // The text is set before the Change handler is attached, so the counter starts at 0 and counts
  // only what the commands do.
  EditCommandsTest() : target(form.RichTextBox) {
    form.RichTextBox.SetText("abcdef");
    form.RichTextBox.Change = [this] { ++changes; };
    form.Focused = &target;
  }
  // Sets the range as given, without limiting it to the text, so that tests can also pass
  // positions past the end.
  void SelectRange(int start, int length) {
    form.RichTextBox.SelStart = start;
    form.RichTextBox.SelLength = length;
  }
  const std::string& Text() const { return form.RichTextBox.Text(); }

  // form.Focused holds the address of this member, so it belongs to the fixture and not to a local
  // in the constructor.
  OutputBoxEditTarget target;
  int changes = 0;
};

TEST_F(EditCommandsTest, CopyPutsTheSelectionOnTheClipboard) {
  SelectRange(1, 3);
  form.EditMenuCopy.Press();
  EXPECT_EQ(services.clipboard, "bcd");
  EXPECT_EQ(Text(), "abcdef");
  EXPECT_EQ(changes, 0);
}

// An empty selection must not overwrite the clipboard with an empty string, nor raise a Change.
TEST_F(EditCommandsTest, CopyOrCutWithNothingSelectedLeavesTheClipboard) {
  services.clipboard = "kept";
  SelectRange(2, 0);
  form.EditMenuCopy.Press();
  form.EditMenuCut.Press();
  EXPECT_EQ(services.clipboard, "kept");
  EXPECT_EQ(Text(), "abcdef");
  EXPECT_EQ(changes, 0);
}

TEST_F(EditCommandsTest, CutRemovesTheSelectionInOneChange) {
  SelectRange(1, 3);
  form.EditMenuCut.Press();
  EXPECT_EQ(services.clipboard, "bcd");
  EXPECT_EQ(Text(), "aef");
  EXPECT_EQ(form.RichTextBox.SelStart, 1);
  EXPECT_EQ(form.RichTextBox.SelLength, 0);
  EXPECT_EQ(changes, 1);
}

// The caret ends behind the pasted text, at the start position plus 2 once the range has been
// limited to the six characters. A start of 4 with length 99 replaces only "ef" and leaves the
// caret at 6.
TEST_F(EditCommandsTest, PasteReplacesTheSelectionOrInsertsAtTheCaret) {
  struct Case {
    int start, length;
    const char* text;
    int caret;
  };
  const Case cases[] = {
      {1, 3, "aXYef", 3},      // replaces the selection
      {2, 0, "abXYcdef", 4},   // inserts at the caret
      {0, 6, "XY", 2},         // replaces everything
      {6, 0, "abcdefXY", 8},   // appends at the end
      {4, 99, "abcdXY", 6},    // a selection past the end stops at it
      {99, 2, "abcdefXY", 8},  // a caret past the end is at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    form.RichTextBox.SetText("abcdef");
    services.clipboard = "XY";
    SelectRange(c.start, c.length);
    form.EditMenuPaste.Press();
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(form.RichTextBox.SelStart, c.caret);
    EXPECT_EQ(form.RichTextBox.SelLength, 0);
  }
}

// Reset means the clipboard holds no text at all, which makes the paste fail. With capture on, the
// failure stays silent, and the selected "bcd" must survive it, so nothing may be removed before
// the clipboard has been read.
TEST_F(EditCommandsTest, PasteFromAnEmptyClipboardIsSilentWhenCaptured) {
  services.clipboard.reset();
  SelectRange(1, 3);
  form.EditMenuPaste.Press();
  EXPECT_EQ(Text(), "abcdef");
  EXPECT_EQ(form.RichTextBox.SelLength, 3);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(EditCommandsTest, PasteFromAnEmptyClipboardPropagatesWhenNotCaptured) {
  // With capture off the same failure leaves Press as an exception, and still no message is shown.
  form.mnuErrorCapture.Checked = false;
  services.clipboard.reset();
  EXPECT_THROW(form.EditMenuPaste.Press(), RunTimeError);
  EXPECT_EQ(Text(), "abcdef");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(EditCommandsTest, SelectAllSelectsTheWholeText) {
  SelectRange(3, 0);
  form.EditMenuSelectAll.Press();
  EXPECT_EQ(form.RichTextBox.SelStart, 0);
  EXPECT_EQ(form.RichTextBox.SelLength, 6);

  form.RichTextBox.SetText("");
  form.RichTextBox.SelStart = 0;
  form.EditMenuSelectAll.Press();
  EXPECT_EQ(form.RichTextBox.SelLength, 0);
}

// Capture is off and the clipboard is empty on purpose: a paste that got past the focus check
// would throw and so be noticed.
TEST_F(EditCommandsTest, NothingHappensWithoutAFocusedTextControl) {
  form.Focused = nullptr;
  form.mnuErrorCapture.Checked = false;
  services.clipboard.reset();
  SelectRange(1, 3);
  for (MenuItem* item :
       {&form.EditMenuCut, &form.EditMenuCopy, &form.EditMenuPaste, &form.EditMenuSelectAll})
    EXPECT_NO_THROW(item->Press());
  EXPECT_EQ(Text(), "abcdef");
  EXPECT_FALSE(services.clipboard);
  EXPECT_EQ(form.RichTextBox.SelStart, 1);
}

// Cut takes "world" from position 6 and leaves an empty selection there, so moving the start to 0
// is enough for the paste to insert. Cut and paste make one Change each, hence two.
TEST_F(EditCommandsTest, WorkOnATextBoxToo) {
  TextBox box("hello world");
  int boxChanges = 0;
  box.Change = [&] { ++boxChanges; };
  TextBoxEditTarget boxTarget(box);
  form.Focused = &boxTarget;

  box.SelStart = 6;
  box.SelLength = 5;
  form.EditMenuCut.Press();
  EXPECT_EQ(box.Text(), "hello ");
  EXPECT_EQ(services.clipboard, "world");
  box.SelStart = 0;
  form.EditMenuPaste.Press();
  EXPECT_EQ(box.Text(), "worldhello ");
  EXPECT_EQ(box.SelStart, 5);
  EXPECT_EQ(boxChanges, 2);
  form.EditMenuSelectAll.Press();
  EXPECT_EQ(box.SelStart, 0);
  EXPECT_EQ(box.SelLength, 11);
  EXPECT_EQ(Text(), "abcdef");  // the output box is not touched
}

// The item's state is refreshed by the click and not by the text: after SetText it is still
// disabled until the box is clicked again.
TEST_F(EditCommandsTest, SelectAllIsEnabledByAClickOnABoxWithText) {
  InitData(form);  // File > New
  EXPECT_FALSE(form.EditMenuSelectAll.Enabled);
  form.RichTextBox.Click();
  EXPECT_FALSE(form.EditMenuSelectAll.Enabled);  // the box is empty
  form.RichTextBox.SetText("0 Circle 0.25\r\n");
  EXPECT_FALSE(form.EditMenuSelectAll.Enabled);
  form.RichTextBox.Click();
  EXPECT_TRUE(form.EditMenuSelectAll.Enabled);
}

}  // namespace
}  // namespace quillon::testing
