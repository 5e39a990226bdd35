// The newer families and the library's conventions in the window: the type
// list offers them, a run shows what quillon-gen prints, a refusal leaves
// the output as it was.
#include <QAbstractItemView>
#include <QAction>

#include "generation/types/primitive_types.h"
#include "window_fixture.h"

namespace quillon::gui::testing {
namespace {

using WindowFamiliesTest = WindowTest;

TEST_F(WindowFamiliesTest, TheTypeListOffersTheNewFamilies) {
  ASSERT_EQ(c().ComboType->count(), static_cast<int>(PrimitiveTypes().size()));
  EXPECT_EQ(c().ComboType->itemText(kCylinderSloped), "Cylinder Sloped");
  EXPECT_EQ(c().ComboType->itemText(kAdapterRingHiRes), "Adapter Ring Hi-Res to Normal");
  EXPECT_EQ(c().ComboType->itemText(kTorusMixed), "Mixed-Mode Torus");
  c().ComboType->showPopup();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(c().ComboType->view()->window(), kLongWaitMs));
  Screenshot("type_list_popup", c().ComboType->view()->window());
  c().ComboType->hidePopup();
}

TEST_F(WindowFamiliesTest, ASlopedCylinderRunShowsWhatTheGeneratorPrints) {
  Choose(c().ComboType, kCylinderSloped);
  EXPECT_FALSE(c().Size_TextBox->isEnabled());
  EXPECT_EQ(c().ComboWinding->currentText(), "CCW");
  EXPECT_EQ(c().ComboType->toolTip(), "Cylinder Sloped");  // the box is too narrow for it
  Click(c().OkButton);
  const std::string expected = GenOutput({"--type", "cylinder-sloped"});
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Output(), expected);
  EXPECT_EQ(c().RichTextBox->ShownText(), AsShown(expected));
  QTest::mouseClick(c().NotesRichTextBox->viewport(), Qt::LeftButton);
  Screenshot("main_window_sloped_cylinder_run");
}

TEST_F(WindowFamiliesTest, ARefusalShowsTheRuleAndKeepsTheOutput) {
  Choose(c().ComboType, kSphere);
  Click(c().OkButton);
  const std::string before = Output();
  ASSERT_NE(before.find("0 Name: 2-8sphe.dat"), std::string::npos);
  Choose(c().ComboType, kAdapterRingHiRes);
  Click(c().OkButton);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Adapter Ring Hi-Res to Normal is made with 48 divisions only, and a fraction in "
            "16ths of the circle.");
  EXPECT_EQ(Output(), before);
  EXPECT_EQ(c().RichTextBox->ShownText(), AsShown(before));
}

TEST_F(WindowFamiliesTest, TheConventionsMarkIsAnOptionMark) {
  QAction* mark = window->Action(form.mnuLibraryConventions);
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->isCheckable());
  EXPECT_FALSE(mark->isChecked());
  mark->trigger();
  EXPECT_TRUE(form.mnuLibraryConventions.Checked);
  Choose(c().ComboType, kCylinderOpen);
  Choose(c().ComboDivisions, 1);
  Click(c().OkButton);
  EXPECT_EQ(Output(),
            GenOutput({"--type", "cylinder-open", "--divisions", "48", "--library-conventions"}));
}

// Older library names is a mark of the Options menu too, below the conventions.
TEST_F(WindowFamiliesTest, TheOlderNamesMarkIsAnOptionMark) {
  QAction* mark = window->Action(form.mnuOlderNames);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->text(), "Older library &names");
  EXPECT_TRUE(mark->isCheckable());
  EXPECT_FALSE(mark->isChecked());
  mark->trigger();
  EXPECT_TRUE(form.mnuOlderNames.Checked);
  EXPECT_TRUE(mark->isChecked());
}

}  // namespace
}  // namespace quillon::gui::testing
