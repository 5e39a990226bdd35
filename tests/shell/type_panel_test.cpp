// Type selection and the torus inputs, driven through the controls.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "generation/types/primitive_types.h"

namespace quillon::testing {
namespace {

using Messages = std::vector<std::string>;

class TypePanelTest : public FormTest {
 protected:
  // True when all six torus controls are enabled. Its negation would also hold for a half-enabled
  // panel, so the other types are tested with AnyTorusInputEnabled, which must be false.
  bool TorusInputsEnabled() const {
    return form.Label2.Enabled && form.TorusMajorRadius_TextBox.Enabled &&
           form.TorusTubeRadius_TextBox.Enabled && form.TorusMajorRadius_VScroll.Enabled &&
           form.TorusTubeRadius_VScroll.Enabled && form.ComboTorusType.Enabled;
  }
  bool AnyTorusInputEnabled() const {
    return form.Label2.Enabled || form.TorusMajorRadius_TextBox.Enabled ||
           form.TorusTubeRadius_TextBox.Enabled || form.TorusMajorRadius_VScroll.Enabled ||
           form.TorusTubeRadius_VScroll.Enabled || form.ComboTorusType.Enabled;
  }
  // Index 0 is the inside kind, which the torus starts with, and 1 is the outside kind that a
  // ratio of 1 or more brings.
  int Kind() const { return form.ComboTorusType.ListIndex(); }
  const std::string& SizeText() const { return form.Size_TextBox.Text(); }
};

TEST_F(TypePanelTest, TypesEnableTheInputsTheyUseAndProposeAWinding) {
  // The winding column is an index of the combo box: 0 is CW, 1 is CCW and 2 is CERTIFY. Circle is
  // the one type in the table that proposes CERTIFY. The torus is the one with a size box but no
  // size bar.
  const struct {
    int type;
    bool sizeBox, sizeBar, torus;
    int winding;
  } cases[] = {{kCircle, false, false, false, 2},
               {kRing, true, true, false, 1},
               {kCone, true, true, false, 1},
               {kTorus, true, false, true, 1},
               {kCylinder, false, false, false, 1},
               {kDisc, false, false, false, 1},
               {kDiscNegative, false, false, false, 1},
               {kChord, false, false, false, 1},
               {kDish, true, true, false, 1}};
  // Every newer family is of radius 1 and faces outwards with CCW.
  for (int type = kCylinderOpen; type <= kAdapterRingHiRes; ++type) {
    // Ring enables the size box and its bar, so the type chosen next must really switch them off.
    // The loop relies on the type constants from kCylinderOpen to kAdapterRingHiRes being
    // consecutive.
    form.ComboType.Select(kRing);
    form.ComboType.Select(type);
    EXPECT_FALSE(form.Size_TextBox.Enabled || form.Size_VScroll.Enabled) << type;
    EXPECT_FALSE(AnyTorusInputEnabled()) << type;
    EXPECT_EQ(form.ComboWinding.ListIndex(), 1) << type;
    EXPECT_EQ(SizeText(), "1") << type;
  }
  for (const auto& c : cases) {
    form.ComboType.Select(kRing);
    // The bar is moved to 5 first, so that a size of 1 found below was set by choosing the type
    // and is not left from before.
    SetCount(form.Size_VScroll, 5);
    form.ComboType.Select(c.type);
    EXPECT_EQ(form.State.PrimType, c.type);
    EXPECT_EQ(form.Size_TextBox.Enabled, c.sizeBox) << c.type;
    EXPECT_EQ(form.SizeLabel.Enabled, c.sizeBox) << c.type;
    EXPECT_EQ(form.Size_VScroll.Enabled, c.sizeBar) << c.type;
    // Asks for all six controls when the torus is chosen and for none of them otherwise; one
    // helper alone could not check both.
    EXPECT_EQ(c.torus ? TorusInputsEnabled() : AnyTorusInputEnabled(), c.torus) << c.type;
    EXPECT_EQ(form.ComboWinding.ListIndex(), c.winding) << c.type;
    // Types without a size box have the fixed size 1. What the box shows for the others is not
    // checked here.
    if (!c.sizeBox) {
      EXPECT_EQ(SizeText(), "1") << c.type;
    }
  }
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(TypePanelTest, TorusSizeIsTheRatio) {
  form.ComboType.Select(kTorus);
  EXPECT_EQ(SizeText(), "0.5");
  EXPECT_EQ(Kind(), 0);
  SetCount(form.TorusMajorRadius_VScroll, 3);
  // 1 / 3 is shown with four decimals, while 1 / 2 above is shown as 0.5 without padding; the
  // padding comes with the header of a run.
  EXPECT_EQ(SizeText(), "0.3333");
}

TEST_F(TypePanelTest, RatioAboveOneForcesOutsideAndStaysThere) {
  form.ComboType.Select(kTorus);
  // Tube 2 over major 2 is exactly 1, which is already enough to choose the outside kind. Going
  // back to 1 / 2 does not undo the choice.
  SetCount(form.TorusTubeRadius_VScroll, 2);
  EXPECT_EQ(SizeText(), "1");
  EXPECT_EQ(Kind(), 1);
  SetCount(form.TorusTubeRadius_VScroll, 1);
  EXPECT_EQ(Kind(), 1);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(TypePanelTest, TubeBarThatWouldPassTheLimitStepsBackWithTwoMessages) {
  form.ComboType.Select(kTorus);
  SetCount(form.TorusMajorRadius_VScroll, 1);
  SetCount(form.TorusTubeRadius_VScroll, 9);
  // The moves before this line stay within the limit at 9 / 1 = 9 and only prepare the test.
  // Clearing makes the count of two messages belong to the next move alone.
  services.messages.clear();
  // 10 / 1 is over 9.999, so the bar returns to 9, and the text box and the ratio follow it.
  SetCount(form.TorusTubeRadius_VScroll, 10);
  EXPECT_EQ(services.messages, Messages(2, "Size cannot be larger than 9.999"));
  EXPECT_EQ(Count(form.TorusTubeRadius_VScroll), 9);
  EXPECT_EQ(form.TorusTubeRadius_TextBox.Text(), "9");
  EXPECT_EQ(SizeText(), "9");
  EXPECT_EQ(Kind(), 1);
}

TEST_F(TypePanelTest, MajorBarThatWouldPassTheLimitStepsForward) {
  form.ComboType.Select(kTorus);
  // The tube is raised while the major radius is still 2, where the ratio is 10 / 2 = 5. In the
  // other order this move itself would be refused.
  SetCount(form.TorusTubeRadius_VScroll, 10);
  services.messages.clear();
  SetCount(form.TorusMajorRadius_VScroll, 1);
  EXPECT_EQ(services.messages, Messages(2, "Size cannot be larger than 9.999"));
  // A smaller major radius makes the ratio larger, so the way back is up: from 1, which would give
  // 10, to 2, which gives 5.
  EXPECT_EQ(Count(form.TorusMajorRadius_VScroll), 2);
  EXPECT_EQ(SizeText(), "5");
}

TEST_F(TypePanelTest, TypedRadiusIsKeptUntilTheBarMoves) {
  form.ComboType.Select(kTorus);
  TypeAndLeave(form.TorusMajorRadius_TextBox, "2.5");
  EXPECT_EQ(SizeText(), "0.4");
  // The bar has whole counts and stays at 2 while the box holds 2.5 and the size is 1 / 2.5 = 0.4.
  // The next move of the bar replaces the typed text.
  EXPECT_EQ(Count(form.TorusMajorRadius_VScroll), 2);
  SetCount(form.TorusMajorRadius_VScroll, 4);
  EXPECT_EQ(form.TorusMajorRadius_TextBox.Text(), "4");
  EXPECT_EQ(SizeText(), "0.25");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(TypePanelTest, RefusedRadiusTextsShowTheBarRadiusAgain) {
  form.ComboType.Select(kTorus);
  for (const char* typed : {"-3", "x", "", "0"}) {
    services.messages.clear();
    TypeAndLeave(form.TorusMajorRadius_TextBox, typed);
    EXPECT_FALSE(services.messages.empty()) << typed;
    // Only the first message is fixed, as the number of messages may differ between the typed
    // texts. The box then falls back to the bar's 2, not to the last text typed.
    EXPECT_EQ(services.messages.front(), "Not a valid number") << typed;
    EXPECT_EQ(form.TorusMajorRadius_TextBox.Text(), "2") << typed;
    EXPECT_EQ(SizeText(), "0.5") << typed;
  }
}

// Zero is allowed for the tube, where 0 / 2 is a valid ratio of 0, but not for the major radius,
// which is the divisor. The final size is 0.25 / 0.5 = 0.5.
TEST_F(TypePanelTest, TubeOfZeroIsAcceptedAndALeadingPointWorks) {
  form.ComboType.Select(kTorus);
  TypeAndLeave(form.TorusTubeRadius_TextBox, "0");
  EXPECT_EQ(SizeText(), "0");
  TypeAndLeave(form.TorusMajorRadius_TextBox, ".5");
  TypeAndLeave(form.TorusTubeRadius_TextBox, "0.25");
  EXPECT_EQ(SizeText(), "0.5");
  EXPECT_TRUE(services.messages.empty());
}

// The check runs at every keystroke: a major radius cannot start with its 0.
TEST_F(TypePanelTest, KeystrokeZeroInTheMajorBoxIsRefusedAtOnce) {
  form.ComboType.Select(kTorus);
  // SetText does not leave the box, so the message and the restored 2 come from the change of text
  // alone.
  form.TorusMajorRadius_TextBox.SetText("0");
  EXPECT_EQ(services.messages, Messages{"Not a valid number"});
  EXPECT_EQ(form.TorusMajorRadius_TextBox.Text(), "2");
}

TEST_F(TypePanelTest, TypedRatioAboveTheLimitIsDropped) {
  form.ComboType.Select(kTorus);
  // 25 / 2 = 12.5 is over the limit, so the tube goes back to its bar radius of 1 and the size to
  // 0.5.
  TypeAndLeave(form.TorusTubeRadius_TextBox, "25");
  EXPECT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.front(), "Size cannot be larger than 9.999");
  EXPECT_EQ(form.TorusTubeRadius_TextBox.Text(), "1");
  EXPECT_EQ(SizeText(), "0.5");
}

// The typed radii give 1.5 / 3 = 0.5. Choosing the torus again sets the major text from its bar
// but leaves the tube text, so the size becomes 1.5 / 2 = 0.75.
TEST_F(TypePanelTest, ChoosingTorusAgainRestoresTheMajorBarRadius) {
  form.ComboType.Select(kTorus);
  TypeAndLeave(form.TorusMajorRadius_TextBox, "3");
  TypeAndLeave(form.TorusTubeRadius_TextBox, "1.5");
  form.ComboType.Select(kRing);
  form.ComboType.Select(kTorus);
  EXPECT_EQ(form.TorusMajorRadius_TextBox.Text(), "2");
  EXPECT_EQ(form.TorusTubeRadius_TextBox.Text(), "1.5");
  EXPECT_EQ(SizeText(), "0.75");
}

TEST_F(TypePanelTest, TypedTorusSizeIsKeptUnchecked) {
  form.ComboType.Select(kTorus);
  TypeAndLeave(form.Size_TextBox, "0.33335");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(SizeText(), "0.33335");
}

TEST_F(TypePanelTest, FileNewSelectsTheFirstChoicesAndKeepsTheOptions) {
  form.ComboType.Select(kTorus);
  // Tube 2 over major 2 forces the outside kind, so the Kind of 0 checked below shows a real
  // reset.
  SetCount(form.TorusTubeRadius_VScroll, 2);
  form.ComboDivisions.Select(1);
  form.mnuRLZ.Press();
  Generate();
  InitData(form);
  EXPECT_EQ(form.ComboType.ListIndex(), kCircle);
  EXPECT_EQ(form.ComboDivisions.ListIndex(), 0);
  EXPECT_EQ(form.ComboSegments.ListIndex(), 0);
  // The winding is the CERTIFY that Circle proposes when it is chosen.
  EXPECT_EQ(form.ComboWinding.ListIndex(), 2);
  EXPECT_EQ(Kind(), 0);
  EXPECT_EQ(form.State.Divisions, 16);
  EXPECT_EQ(form.RichTextBox.Text(), "");
  EXPECT_FALSE(form.SaveButton.Enabled || form.FileMenuSaveAs.Enabled || form.RenderButton.Enabled);
  EXPECT_TRUE(form.mnuRLZ.Checked);
  // The tube radius is not among the values that go back to the start; it keeps the 2 set above.
  EXPECT_EQ(form.TorusTubeRadius_TextBox.Text(), "2");
}

// The Mixed-Mode Torus is made with 48 divisions only: choosing it chooses
// them, from 16 and from a custom count alike.
TEST_F(TypePanelTest, TheMixedTorusChoosesItsFortyEightDivisions) {
  const int mixed = FindPrimitiveType("torus-mixed")->index;
  for (const int from : {0, 2}) {
    // Leaves the mixed torus between the two rounds, so that choosing it is a change each time.
    form.ComboType.Select(0);
    form.ComboDivisions.Select(from);
    if (from == 2) SetCount(form.Divisions_VScroll, 20);
    form.ComboType.Select(mixed);
    EXPECT_EQ(form.ComboDivisions.Text(), "48") << from;
    EXPECT_EQ(Count(form.Divisions_VScroll), 48) << from;
  }
  // OK then makes it, with no refusal.
  form.ComboSegments.Select(0);
  form.OkButton.Press();
  EXPECT_TRUE(services.messages.empty());
  // The name carries the 48 folder, which shows that the run used the divisions the type had
  // chosen.
  EXPECT_NE(form.RichTextBox.Text().find("0 Name: 48\\tm"), std::string::npos);
}

// The winding a type proposed follows the conventions mark at once; one the
// user chose stays.
TEST_F(TypePanelTest, TheProposedWindingFollowsTheConventionsMark) {
  form.ComboType.Select(0);  // Circle: CERTIFY, CCW under the conventions
  ASSERT_EQ(form.ComboWinding.Text(), "CERTIFY");
  // The mark is pressed twice to show that the proposal follows it both ways, from CERTIFY to CCW
  // and back.
  form.mnuLibraryConventions.Press();
  EXPECT_EQ(form.ComboWinding.Text(), "CCW");
  form.mnuLibraryConventions.Press();
  EXPECT_EQ(form.ComboWinding.Text(), "CERTIFY");
  form.ComboWinding.Select(0);  // CW, the user's own
  // Under the conventions Circle would propose CCW, so a winding that is still CW shows that the
  // user's choice was left alone.
  form.mnuLibraryConventions.Press();
  EXPECT_EQ(form.ComboWinding.Text(), "CW");
}

}  // namespace
}  // namespace quillon::testing
