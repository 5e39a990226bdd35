// The linked divisions, segments and size inputs, driven through the controls.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "panel/divisions_panel.h"

namespace quillon::testing {
namespace {

// Short readers for the values that the linked inputs keep in step. The divisions come from the
// form's state, while the segments come from their scroll bar, so a test that checks both also
// sees whether state and controls agree.
class DivisionsPanelTest : public FormTest {
 protected:
  int D() const { return form.State.Divisions; }
  int S() const { return Count(form.Segments_VScroll); }
  int SegmentsChoice() const { return form.ComboSegments.ListIndex(); }
  int DivisionsChoice() const { return form.ComboDivisions.ListIndex(); }
  const std::string& FractionTip() const { return form.ComboSegments.ToolTipText; }
};

// The starting values that the other tests build on: 4 segments of 16 are the fraction 0.25.
// InUpdate has to be false once the window is ready.
TEST_F(DivisionsPanelTest, StartsAtSixteenAndAQuarter) {
  EXPECT_EQ(D(), 16);
  EXPECT_EQ(S(), 4);
  EXPECT_EQ(form.Divisions_TextBox.Text(), "16");
  EXPECT_EQ(form.Segments_TextBox.Text(), "4");
  EXPECT_EQ(form.ComboDivisions.ToolTipText, "360/16 = 22.5 degrees");
  EXPECT_EQ(FractionTip(), "0.25");
  EXPECT_EQ(form.Size_TextBox.Text(), "1");
  EXPECT_FALSE(form.State.InUpdate);
}

// The fraction stays and the count follows it: a quarter of 48 is 12.
TEST_F(DivisionsPanelTest, FortyEightWithAQuarter) {
  form.ComboDivisions.Select(1);
  EXPECT_EQ(D(), 48);
  EXPECT_EQ(S(), 12);
  EXPECT_EQ(form.ComboDivisions.ToolTipText, "360/48 = 7.5 degrees");
  EXPECT_EQ(FractionTip(), "0.25");
}

// The count is a quarter of the divisions, rounded: 17 gives 4.25 and 18 gives 4.5, both 4, so the
// choice stays on the quarter. At 19 it is 4.75 and becomes 5; the choice then turns to custom and
// the fraction becomes 5/19, shown as 0.2632.
TEST_F(DivisionsPanelTest, StepsOfTheDivisionsBarKeepTheQuarterUntilItsCountMoves) {
  SetCount(form.Divisions_VScroll, 17);
  EXPECT_EQ(DivisionsChoice(), 2);
  EXPECT_EQ(D(), 17);
  EXPECT_EQ(S(), 4);
  EXPECT_EQ(SegmentsChoice(), 0);
  SetCount(form.Divisions_VScroll, 18);
  EXPECT_EQ(S(), 4);  // 4.5 goes to the even 4
  EXPECT_EQ(SegmentsChoice(), 0);
  SetCount(form.Divisions_VScroll, 19);
  EXPECT_EQ(S(), 5);
  EXPECT_EQ(SegmentsChoice(), 4);
  EXPECT_EQ(FractionTip(), "0.2632");
  EXPECT_EQ(form.Segments_TextBox.Tag, "0.2632");
}

// Here the count changes from 4 to 6 and the quarter is still kept, because the move starts from
// the standard 16 and not from a custom division count as in the step from 18 to 19.
TEST_F(DivisionsPanelTest, OneJumpToTwentyFourKeepsTheQuarter) {
  SetCount(form.Divisions_VScroll, 24);
  EXPECT_EQ(SegmentsChoice(), 0);
  EXPECT_EQ(S(), 6);
  EXPECT_EQ(form.ComboDivisions.ToolTipText, "360/24 = 15 degrees");
}

// A jump straight to fewer than four divisions passes through a segment count
// of zero; it ends at four divisions without any message.
TEST_F(DivisionsPanelTest, FewerThanFourDivisionsEndAtFour) {
  // Each count gets a new window, so that every jump starts from 16 divisions and not from the
  // four that the previous jump ended with.
  for (int count : {3, 2, 1}) {
    ScriptedServices quiet;
    Form1 fresh(quiet);
    WireWindowEvents(fresh);
    InitialiseGeneration(fresh);
    SetCount(fresh.Divisions_VScroll, count);
    EXPECT_EQ(fresh.State.Divisions, 4) << count;
    EXPECT_EQ(Count(fresh.Divisions_VScroll), 4);
    EXPECT_GE(Count(fresh.Segments_VScroll), 1);
    EXPECT_LE(Count(fresh.Segments_VScroll), 4);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(quiet.messages.empty()) << quiet.messages.front();
  }
  // The other way down: the divisions are already custom at 5 before they are set below four.
  SetCount(form.Divisions_VScroll, 5);
  SetCount(form.Divisions_VScroll, 3);
  EXPECT_EQ(D(), 4);
  EXPECT_TRUE(services.messages.empty());
}

// The segments can't exceed the divisions, and the input that was moved last wins: 20 segments
// pull the divisions up from 16 to 20. Both choices turn to custom, and 20 of 20 is shown as 1.0.
TEST_F(DivisionsPanelTest, SegmentsAboveDivisionsRaiseTheDivisions) {
  SetCount(form.Segments_VScroll, 20);
  EXPECT_EQ(D(), 20);
  EXPECT_EQ(S(), 20);
  EXPECT_EQ(DivisionsChoice(), 2);
  EXPECT_EQ(SegmentsChoice(), 4);
  EXPECT_EQ(FractionTip(), "1.0");
  EXPECT_EQ(form.State.SegmentFraction, 1);
}

// The opposite direction: 10 custom segments don't fit into 8 divisions, so they drop to 8 and the
// fraction becomes 1.0.
TEST_F(DivisionsPanelTest, LoweringDivisionsBelowACustomCountLowersIt) {
  SetCount(form.Segments_VScroll, 10);
  SetCount(form.Divisions_VScroll, 8);
  EXPECT_EQ(S(), 8);
  EXPECT_EQ(form.Segments_TextBox.Text(), "8");
  EXPECT_EQ(FractionTip(), "1.0");
}

// A custom choice holds the count and lets the fraction move. Five segments were a quarter of 20,
// and of 16 they are 0.3125, which a double stores exactly, so the plain comparison holds.
TEST_F(DivisionsPanelTest, ChoosingSixteenKeepsACustomCount) {
  SetCount(form.Divisions_VScroll, 20);
  form.ComboSegments.Select(4);  // Custom, with the count of a quarter: 5
  ASSERT_EQ(S(), 5);
  form.ComboDivisions.Select(0);
  EXPECT_EQ(D(), 16);
  EXPECT_EQ(S(), 5);
  EXPECT_EQ(FractionTip(), "0.3125");
  EXPECT_EQ(form.State.SegmentFraction, 0.3125);
}

// The state keeps the rounded 0.3333 and not 2/6, so code that reads it works with the same value
// the tip shows. A full count is written as 1.0, not 1.
TEST_F(DivisionsPanelTest, CustomFractionsAreRoundedToFourDecimals) {
  SetCount(form.Divisions_VScroll, 6);
  form.ComboSegments.Select(4);
  ASSERT_EQ(S(), 2);
  EXPECT_EQ(FractionTip(), "0.3333");
  EXPECT_EQ(form.State.SegmentFraction, 0.3333);
  SetCount(form.Segments_VScroll, 6);
  EXPECT_EQ(FractionTip(), "1.0");
}

// Three quarters of 18 is 13.5 and goes up to 14; a quarter of 6 is 1.5 and goes up to 2. The even
// neighbour lies above in both, while 4.5 goes down to 4 in the test of the divisions bar.
TEST_F(DivisionsPanelTest, StandardFractionsOfOddDivisionsRoundHalvesToEven) {
  SetCount(form.Divisions_VScroll, 18);
  form.ComboSegments.Select(2);
  EXPECT_EQ(S(), 14);  // 13.5
  SetCount(form.Divisions_VScroll, 6);
  form.ComboSegments.Select(0);
  EXPECT_EQ(S(), 2);  // 1.5
}

// The sample text 0,25 given to the services makes the window start with a comma, so a window of
// its own is needed here instead of the fixture's.
TEST_F(DivisionsPanelTest, CommaLocaleWritesTipsWithTheComma) {
  ScriptedServices comma("0,25");
  Form1 f(comma);
  WireWindowEvents(f);
  InitialiseGeneration(f);
  EXPECT_EQ(f.DecimalSymbol.Text(), ",");
  f.ComboDivisions.Select(1);
  EXPECT_EQ(f.ComboDivisions.ToolTipText, "360/48 = 7,5 degrees");
  SetCount(f.Segments_VScroll, 48);
  EXPECT_EQ(f.ComboSegments.ToolTipText, "1,0");
}

// The ring is selected because its file name stem contains the size, which lets the tests see a
// typed size arrive there.
class SizeInputTest : public DivisionsPanelTest {
 protected:
  void SetUp() override { form.ComboType.Select(kRing); }
};

// The stem loses its last letter when the size has two digits before the point, so 12 gives rin12
// while 2.5 gives ring2.5. The typed 2.5 stays in the box although the bar holds whole counts.
TEST_F(SizeInputTest, TypedSizeMovesTheBarAndKeepsTheText) {
  TypeAndLeave(form.Size_TextBox, "12");
  EXPECT_EQ(Count(form.Size_VScroll), 12);
  EXPECT_EQ(form.State.NameStems[kRing], "rin12");
  TypeAndLeave(form.Size_TextBox, "2.5");
  EXPECT_EQ(form.Size_TextBox.Text(), "2.5");
  EXPECT_EQ(form.Size_TextBox.Tag, "0");
  EXPECT_EQ(form.State.NameStems[kRing], "ring2.5");
  EXPECT_TRUE(services.messages.empty());
}

// The name follows the typed text even when the bar already stands at its count.
TEST_F(SizeInputTest, TypedSizeThatLeavesTheBarStillRenamesTheStem) {
  // 2.6 rounds to 3, where the bar already stands, so the stem can't depend on the bar moving. The
  // tag ends as 1 here, against 0 after the 2.5 above.
  SetCount(form.Size_VScroll, 3);
  TypeAndLeave(form.Size_TextBox, "2.6");
  EXPECT_EQ(Count(form.Size_VScroll), 3);
  EXPECT_EQ(form.Size_TextBox.Tag, "1");
  EXPECT_EQ(form.State.NameStems[kRing], "ring2.6");
}

// The range is checked on the rounded size: 99.6 becomes 100 and is refused, while 99.4 becomes 99
// and is accepted. Every refusal puts back the bar's count of 7, in the box and in the stem.
TEST_F(SizeInputTest, RefusedSizesShowOneMessageAndRestoreTheBarCount) {
  SetCount(form.Size_VScroll, 7);
  for (const char* typed : {"0", "150", "-2", "x", "", "99.6"}) {
    services.messages.clear();
    TypeAndLeave(form.Size_TextBox, typed);
    EXPECT_EQ(services.messages, std::vector<std::string>{"Not a valid number (1 to 99"}) << typed;
    EXPECT_EQ(form.Size_TextBox.Text(), "7") << typed;
    EXPECT_EQ(form.Size_TextBox.Tag, "0");
    EXPECT_EQ(form.State.NameStems[kRing], "ring7");
  }
  TypeAndLeave(form.Size_TextBox, "99.4");
  EXPECT_EQ(Count(form.Size_VScroll), 99);
}

// Zero is refused for a ring but allowed for a cone. The bar stays at 3, so afterwards the box and
// the stem hold a size that the bar doesn't show.
TEST_F(SizeInputTest, ConeAcceptsZeroWithoutMovingTheBar) {
  form.ComboType.Select(kCone);
  SetCount(form.Size_VScroll, 3);
  TypeAndLeave(form.Size_TextBox, "0");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(form.Size_TextBox.Text(), "0");
  EXPECT_EQ(Count(form.Size_VScroll), 3);
  EXPECT_EQ(form.State.NameStems[kCone], "con0");
}

// Four-letter stems give up their last letter from size 10 on, so ring9 is followed by rin10 and
// dish3 becomes dis12. The cone's stem has three letters and stays whole, even at 100.
TEST_F(SizeInputTest, StemsFollowTheSizeByType) {
  const struct {
    int type;
    int size;
    const char* stem;
  } cases[] = {{kRing, 9, "ring9"},    {kRing, 10, "rin10"}, {kCone, 9, "con9"},
               {kCone, 100, "con100"}, {kDish, 3, "dish3"},  {kDish, 12, "dis12"}};
  for (const auto& c : cases) {
    form.ComboType.Select(c.type);
    SetCount(form.Size_VScroll, c.size);
    EXPECT_EQ(form.State.NameStems[static_cast<size_t>(c.type)], c.stem);
  }
}

// The comma is accepted and kept in the box, but the file name always gets a point. The same size
// typed with a point is refused under this locale.
TEST_F(SizeInputTest, CommaSizeKeepsItsTextButNamesWithAPoint) {
  ScriptedServices comma("0,25");
  Form1 f(comma);
  WireWindowEvents(f);
  InitialiseGeneration(f);
  f.ComboType.Select(kRing);
  TypeAndLeave(f.Size_TextBox, "2,5");
  EXPECT_TRUE(comma.messages.empty());
  EXPECT_EQ(f.Size_TextBox.Text(), "2,5");
  EXPECT_EQ(f.State.NameStems[kRing], "ring2.5");
  TypeAndLeave(f.Size_TextBox, "2.5");
  EXPECT_EQ(comma.messages, std::vector<std::string>{"Not a valid number (1 to 99"});
}

}  // namespace
}  // namespace quillon::testing
