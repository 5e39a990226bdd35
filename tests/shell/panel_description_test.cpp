// The description the window reads at OK: from what its controls show.
#include "panel/panel_description.h"

#include <gtest/gtest.h>

#include "form_fixture.h"

namespace quillon::testing {
namespace {

class PanelDescriptionTest : public FormTest {};

// A quarter at four divisions is one segment; the bar moved on from a custom
// count leaves that count shown, and the description takes what is shown.
TEST_F(PanelDescriptionTest, TheCountsAreTheOnesTheControlsShow) {
  SetCount(form.Divisions_VScroll, 3);
  SetCount(form.Divisions_VScroll, 100);
  ASSERT_EQ(form.Segments_TextBox.Text(), "1");
  const PrimitiveDescription d = ReadPanelDescription(form);
  EXPECT_EQ(d.divisionsEntry, kCustomDivisionsEntry);
  EXPECT_EQ(d.divisions, 100);
  EXPECT_EQ(d.divisionsText, "100");
  EXPECT_EQ(d.segmentsText, "1");
  EXPECT_EQ(d.segmentFraction, 0.25);
  EXPECT_EQ(d.fractionText, "0.25");
}

// A decimal symbol changed in the settings writes the fraction only once the
// fraction is chosen or derived again.
TEST_F(PanelDescriptionTest, TheFractionKeepsTheSymbolItWasWrittenIn) {
  form.ComboSegments.Select(1);
  form.DecimalSymbol.SetText(",");
  EXPECT_EQ(ReadPanelDescription(form).fractionText, "0.5");
  SetCount(form.Segments_VScroll, 5);
  const PrimitiveDescription custom = ReadPanelDescription(form);
  EXPECT_EQ(custom.fractionText, "0,3125");
  EXPECT_EQ(custom.customFractionText, "0,3125");
  form.DecimalSymbol.SetText(".");
  EXPECT_EQ(ReadPanelDescription(form).customFractionText, "0,3125");
}

}  // namespace
}  // namespace quillon::testing
