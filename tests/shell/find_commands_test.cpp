// Find, Replace and Go to Line over the output box model, without a window.
#include "shell/find_commands.h"

#include <gtest/gtest.h>

#include "controls/text_search.h"
#include "form_fixture.h"
#include "shell/form_resize.h"

namespace quillon::testing {
namespace {

// Sets up the find bar's fields, calls the click handlers on the form, and reads the result from
// the output box's selection and the bar's status. The selection is the shared state: a search
// starts from it and moves it to the match, Replace acts on it when it is a match, and a failed
// search or a bad line number leaves it alone. Replacements are spliced into the box as one edit,
// which Revert undoes from LastSplice. The later tests check that splice on a bare box and on a
// very large text.
const std::string kSmall =
    Lines({"0 Circle 1.0", "0 Name: 4-4edge.dat", "2 24 1 0 0 0.9239 0 0.3827",
           "2 24 0.9239 0 0.3827 0.7071 0 0.7071", "0 circle end"});

class FindTest : public FormTest {
 protected:
  // Puts the text straight into the box, so that lines and offsets are known without making a
  // part.
  void SetUp() override { form.RichTextBox.SetText(kSmall); }

  // Only fills in the bar; nothing is searched until a handler is called. The two flags go back to
  // false unless given, so no setting carries over from an earlier call.
  void Look(const std::string& what, bool matchCase = false, bool wholeWord = false) {
    form.FindBar1.FindWhat.SetText(what);
    form.FindBar1.MatchCase = matchCase;
    form.FindBar1.WholeWord = wholeWord;
  }
  // The length is cleared too, or an old selection would remain, now counted from the new start.
  void Caret(size_t at) {
    form.RichTextBox.SelStart = static_cast<int>(at);
    form.RichTextBox.SelLength = 0;
  }
  std::string Selected() const {
    const OutputBox& box = form.RichTextBox;
    return box.Text().substr(static_cast<size_t>(box.SelStart), static_cast<size_t>(box.SelLength));
  }
  // Lines count from 1, as the user types them in Go to Line.
  size_t SelectedLine() const {
    return LineNumberAt(form.RichTextBox.Text(), static_cast<size_t>(form.RichTextBox.SelStart));
  }
  const std::string& Status() const { return form.FindBar1.Status; }
};

TEST_F(FindTest, NextPreviousAndRoundTheEnd) {
  Look("circle");
  FindNext_Click(form);
  EXPECT_EQ(SelectedLine(), 1u);
  EXPECT_EQ(Selected(), "Circle");
  EXPECT_EQ(Status(), "");
  FindNext_Click(form);
  EXPECT_EQ(SelectedLine(), 5u);
  FindNext_Click(form);
  EXPECT_EQ(SelectedLine(), 1u);
  EXPECT_EQ(Status(), "Wrapped to the start");
  FindPrevious_Click(form);
  EXPECT_EQ(SelectedLine(), 5u);
  EXPECT_EQ(Status(), "Wrapped to the end");
  FindPrevious_Click(form);
  EXPECT_EQ(SelectedLine(), 1u);
  EXPECT_EQ(Status(), "");
}

TEST_F(FindTest, CaseWholeWordAndNoMatch) {
  Look("circle", true);
  FindNext_Click(form);
  EXPECT_EQ(SelectedLine(), 5u);
  Look("0", false, true);
  Caret(20);
  FindNext_Click(form);
  EXPECT_EQ(SelectedLine(), 3u);  // the x of "2 24 1 0 0", not the 0 of 0.9239
  EXPECT_EQ(form.RichTextBox.SelStart, static_cast<int>(kSmall.find("1 0 0") + 2));
  Look("4-4edge", true, true);
  FindNext_Click(form);
  EXPECT_EQ(Selected(), "4-4edge");
  const int before = form.RichTextBox.SelStart;
  Look("CIRCLE", true);
  FindNext_Click(form);
  EXPECT_EQ(Status(), "No match");
  // A miss keeps the earlier match selected.
  EXPECT_EQ(form.RichTextBox.SelStart, before);
  Look("");
  FindNext_Click(form);
  EXPECT_EQ(Status(), "Nothing to find");
}

// Replace All is one change of the text, and its splice takes it back whole.
TEST_F(FindTest, ReplaceAllIsOneEditThatIsTakenBack) {
  int changes = 0;
  form.RichTextBox.Change = [&] { ++changes; };
  Look("0.9239", true);
  form.FindBar1.ReplaceWith.SetText("0.92388");
  // Cleared by hand, so that the check below shows the handler setting it.
  form.FindBar1.FocusText = false;
  ReplaceAll_Click(form);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Status(), "Replaced 2");
  EXPECT_TRUE(form.FindBar1.FocusText);  // so that Undo takes it back at once
  EXPECT_EQ(form.RichTextBox.Text(),
            Lines({"0 Circle 1.0", "0 Name: 4-4edge.dat", "2 24 1 0 0 0.92388 0 0.3827",
                   "2 24 0.92388 0 0.3827 0.7071 0 0.7071", "0 circle end"}));
  form.RichTextBox.Revert(form.RichTextBox.LastSplice());
  EXPECT_EQ(form.RichTextBox.Text(), kSmall);
  // Taking the edit back raises Change as well, once for the whole splice.
  EXPECT_EQ(changes, 2);
  // Matches of another case are each given back as they were.
  Look("CIRCLE");
  form.FindBar1.ReplaceWith.SetText("o");
  ReplaceAll_Click(form);
  EXPECT_EQ(form.RichTextBox.Text(),
            Lines({"0 o 1.0", "0 Name: 4-4edge.dat", "2 24 1 0 0 0.9239 0 0.3827",
                   "2 24 0.9239 0 0.3827 0.7071 0 0.7071", "0 o end"}));
  form.RichTextBox.Revert(form.RichTextBox.LastSplice());
  EXPECT_EQ(form.RichTextBox.Text(), kSmall);
  Look("absent");
  form.FindBar1.FocusText = false;
  ReplaceAll_Click(form);
  EXPECT_EQ(Status(), "No match");
  EXPECT_FALSE(form.FindBar1.FocusText);  // the bar keeps it, to type again
  // Two Replace Alls and their two reverts make four; the search without a match adds none.
  EXPECT_EQ(changes, 4);
}

TEST_F(FindTest, ReplaceTakesTheSelectedMatchThenFindsTheNext) {
  Look("24", false, true);
  form.FindBar1.ReplaceWith.SetText("16");
  Replace_Click(form);  // nothing selected yet: finds the first
  EXPECT_EQ(SelectedLine(), 3u);
  EXPECT_EQ(form.RichTextBox.Text(), kSmall);
  Replace_Click(form);
  EXPECT_EQ(SelectedLine(), 4u);
  // Replaces the last 24 and then looks for another. The status tells of that search, so it reads
  // "No match" although a replacement was made.
  Replace_Click(form);
  EXPECT_EQ(Status(), "No match");
  EXPECT_EQ(form.RichTextBox.Text(),
            Lines({"0 Circle 1.0", "0 Name: 4-4edge.dat", "2 16 1 0 0 0.9239 0 0.3827",
                   "2 16 0.9239 0 0.3827 0.7071 0 0.7071", "0 circle end"}));
}

TEST_F(FindTest, GoToTheFirstAMiddleAndTheLastLine) {
  Caret(kSmall.find("0.7071"));
  EditMenuGoToLine_Click(form);
  EXPECT_EQ(form.FindBar1.LineNumber.Text(), "4");
  EXPECT_TRUE(form.FindBar1.FocusBar);
  for (const auto& [typed, line] : {std::pair{"1", 1u}, std::pair{"3", 3u}, std::pair{"6", 6u}}) {
    form.FindBar1.LineNumber.SetText(typed);
    form.FindBar1.FocusText = false;
    GoToLine_Click(form);
    EXPECT_TRUE(form.FindBar1.FocusText) << typed;  // back to the text
    EXPECT_EQ(SelectedLine(), line) << typed;
    EXPECT_EQ(form.RichTextBox.SelLength, 0);
  }
  EXPECT_EQ(static_cast<size_t>(form.RichTextBox.SelStart), kSmall.size());
  // 0 and 7 lie just outside the range, "2x" starts with a good number, and the last one is too
  // large for 64 bits.
  for (const char* bad : {"0", "7", "x", "", "2x", "-1", "99999999999999999999"}) {
    // Set again on each pass, so that a caret moved by one bad entry cannot hide behind the next.
    Caret(12);
    form.FindBar1.LineNumber.SetText(bad);
    form.FindBar1.FocusText = false;
    GoToLine_Click(form);
    EXPECT_FALSE(form.FindBar1.FocusText) << bad;  // stays in the box, to mend it
    EXPECT_EQ(Status(), "Lines 1 to 6") << bad;
    EXPECT_EQ(form.RichTextBox.SelStart, 12) << bad;
  }
}

// The bar takes its rows from the bottom of the output box, and gives them back.
TEST_F(FindTest, TheBarSitsUnderTheOutputBox) {
  // Lays the window out once with the bar hidden, to get the height the later ones are measured
  // from.
  Form_resize(form);
  const int height = form.RichTextBox.Height;
  EditMenuFind_Click(form);
  EXPECT_TRUE(form.FindBar1.Visible);
  EXPECT_EQ(form.RichTextBox.Height, height - 2 * kFindBarRowHeight);
  EXPECT_EQ(form.FindBar1.Top, form.RichTextBox.Top + form.RichTextBox.Height);
  EXPECT_EQ(form.FindBar1.Left + form.FindBar1.Width, form.RichTextBox.Width);
  EditMenuReplace_Click(form);
  // Find takes two rows, Replace three and Go to Line one, each counted from the full height, so
  // switching modes does not add up.
  EXPECT_EQ(form.RichTextBox.Height, height - 3 * kFindBarRowHeight);
  EditMenuGoToLine_Click(form);
  EXPECT_EQ(form.RichTextBox.Height, height - kFindBarRowHeight);
  CloseFindBar_Click(form);
  EXPECT_FALSE(form.FindBar1.Visible);
  EXPECT_EQ(form.RichTextBox.Height, height);
}

TEST_F(FindTest, FindStartsWithASelectionWithinOneLine) {
  form.RichTextBox.SelStart = 2;
  form.RichTextBox.SelLength = 6;
  form.EditMenuFind.Press();
  EXPECT_EQ(form.FindBar1.FindWhat.Text(), "Circle");
  // Characters 2 to 21 run across the line end at 12, so the selection is not taken over and the
  // earlier word stays, though the mode still changes.
  form.RichTextBox.SelLength = 20;  // over a line end
  form.EditMenuReplace.Press();
  EXPECT_EQ(form.FindBar1.FindWhat.Text(), "Circle");
  EXPECT_EQ(form.FindBar1.Mode, FindMode::Replace);
}

TEST(ReplaceEach, GrowsAndShrinksInPlace) {
  struct Case {
    // Offsets into the text before any replacement, in rising order. With {0, 4, 8} and "xyz" for
    // one letter, the second spot is still given as 4 although its text ends up at 6.
    std::vector<size_t> spots;
    size_t count;
    const char* with;
    // False puts the whole of `with` at each spot. True deals it out in pieces of `count`: "XYZW"
    // with a count of 2 gives XY to offset 1 and ZW to offset 9.
    bool each;
    const char* after;
  };
  const Case cases[] = {
      {{0, 4, 8}, 1, "xyz", false, "xyzbc xyzbc xyzbc"},
      {{1, 5}, 2, "", false, "a a abc"},
      {{1, 9}, 2, "XYZW", true, "aXY abc aZW"},
      {{10}, 1, "!", false, "abc abc ab!"},
  };
  for (const Case& c : cases) {
    OutputBox box;
    box.SetText("abc abc abc");
    box.ReplaceEach(c.spots, c.count, c.with, c.each);
    EXPECT_EQ(box.Text(), c.after) << c.with;
    box.Revert(box.LastSplice());
    EXPECT_EQ(box.Text(), "abc abc abc") << c.with;
  }
  OutputBox box;
  box.SetText("abc");
  // A list of spots that is refused must leave the revision alone too, which an unchanged text
  // would not show by itself.
  const uint64_t revision = box.Revision();
  box.ReplaceEach({2, 1}, 1, "x");  // out of order
  box.ReplaceEach({3}, 1, "x");     // past the end
  EXPECT_EQ(box.Text(), "abc");
  EXPECT_EQ(box.Revision(), revision);
}

// The 360-division whole torus (388,817 lines): its last line found from the
// start, and a frequent word replaced everywhere and taken back.
class BigTorusTest : public FindTest {
 protected:
  // Takes the place of FindTest's SetUp and does not call it, so the box holds the generated torus
  // instead of the small text.
  void SetUp() override {
    form.ComboType.Select(kTorus);
    SetCount(form.Divisions_VScroll, 360);
    form.ComboSegments.Select(3);
    form.ComboTorusType.Select(2);
    Generate();
  }
};

TEST_F(BigTorusTest, FindsTheLastLineAndReplacesEverywhere) {
  const std::string text = form.RichTextBox.Text();
  ASSERT_GT(LineCount(text), 388000u);
  // The last line with text: the trailer's.
  const size_t lastStart = text.rfind("\r\n0 ") + 2;
  const size_t lastLine = LineNumberAt(text, lastStart);
  const std::string last = text.substr(lastStart, text.find('\r', lastStart) - lastStart);
  EXPECT_EQ(last, "0 end of file ");
  Look(last, true);
  FindNext_Click(form);
  EXPECT_EQ(SelectedLine(), lastLine);
  EXPECT_EQ(Status(), "");
  // Going back from the sole match passes the start and lands on it again; the status is what
  // shows that the search went round.
  FindPrevious_Click(form);
  EXPECT_EQ(SelectedLine(), lastLine);
  EXPECT_EQ(Status(), "Wrapped to the end");

  Look("16", true, true);
  form.FindBar1.ReplaceWith.SetText("24");
  // Counted on the old text before the replacement, with the same case and whole-word settings as
  // the bar.
  const size_t count = FindAll(text, "16", {true, true}).size();
  EXPECT_GT(count, 100000u);
  ReplaceAll_Click(form);
  EXPECT_EQ(Status(), "Replaced " + std::to_string(count));
  // 16 and 24 are equally long, so the size must not change; a difference would mean that text was
  // lost or doubled.
  EXPECT_EQ(form.RichTextBox.Text().size(), text.size());
  EXPECT_EQ(FindForward(form.RichTextBox.Text(), "16", 0, {true, true}), kNoMatch);
  form.RichTextBox.Revert(form.RichTextBox.LastSplice());
  EXPECT_EQ(form.RichTextBox.Text(), text);
}

}  // namespace
}  // namespace quillon::testing
