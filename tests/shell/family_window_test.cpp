// The newer families and the library's conventions in the window's logic:
// a refused combination leaves the window as it was; the conventions mark
// gives the save dialog the library's names.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "shell/run_command.h"

namespace quillon::testing {
namespace {

// Drives the started form through its lists, boxes and bars, calls the OK handler, and reads back
// the output text, the save dialog's file name and the messages kept by the scripted services. The
// handler returns false for a refused combination and true once the part is made. Each test gets
// its own form from the fixture, starting at a quarter circle of 16 divisions, and the refusals
// below depend on that start.
class FamilyWindowTest : public FormTest {};

TEST_F(FamilyWindowTest, TheTypeListEndsWithTheNewFamiliesInOrder) {
  const std::vector<std::string>& items = form.ComboType.Entries();
  // An ASSERT, since the lines below index up to 27 and operator[] does not check its range.
  ASSERT_EQ(items.size(), PrimitiveTypes().size());
  EXPECT_EQ(items[8], "Dish");
  EXPECT_EQ(items[9], "Cylinder Open");
  EXPECT_EQ(items[11], "Cylinder Closed without Edges and Conditional Lines");
  EXPECT_EQ(items[12], "Cylinder Closed without Top or Bottom Edge Lines");
  EXPECT_EQ(items[13], "Cylinder without Conditional Lines");
  EXPECT_EQ(items[19], "Sphere");
  EXPECT_EQ(items[21], "Adapter Ring Hi-Res to Normal");
  EXPECT_EQ(items[22], "Mixed-Mode Torus");
  EXPECT_EQ(items[23], "Cylinder Helical");
  EXPECT_EQ(items[24], "Cylinder Helical Edge");
  EXPECT_EQ(items[25], "Stud Tube Open");
  EXPECT_EQ(items[26], "Stud Tube Open without Base Edges");
  EXPECT_EQ(items[27], "Cylinder Joint");
}

// The joint takes its radii from the torus inputs (R the major radius, r the
// tube radius), is refused for less than the whole circle, and is named and
// titled by the radii.
TEST_F(FamilyWindowTest, ACylinderJointIsMadeFromTheRadii) {
  form.ComboType.Select(kCylinderJoint);
  EXPECT_FALSE(form.ComboTorusType.Enabled);
  form.TorusMajorRadius_TextBox.SetText("5");
  form.TorusTubeRadius_TextBox.SetText("4");
  // The segments still stand at the starting quarter, so OK is refused; the type and radii stay
  // set for the second try.
  EXPECT_FALSE(OkButton_Click(form));
  EXPECT_EQ(services.messages,
            (std::vector<std::string>{
                "Cylinder Joint is made with 16 divisions only, for the whole circle (4-4)."}));
  form.ComboSegments.Select(3);
  ASSERT_TRUE(OkButton_Click(form));
  EXPECT_EQ(form.dlgCommon.FileName, "cylj4x5.dat");
  const std::string text = form.RichTextBox.Text();
  EXPECT_EQ(text.substr(0, text.find('\r')), "0 Cylinder Joint  4 to  5");
  // One step of 16 round the circle: 4 times the rounded cosine 0.9239 is 3.6956 (the full cosine
  // would give 3.6955), and 4 times 0.3827 is 1.5308.
  EXPECT_NE(text.find("\r\n4 16 4 0 0 3.6956 0 1.5308 3.6956 -1.7041 1.5308 4 -2.1595 0\r\n"),
            std::string::npos);
}

TEST_F(FamilyWindowTest, ARefusedCombinationChangesNothingButShowsTheRule) {
  form.ComboType.Select(kCylinderSloped);
  ASSERT_TRUE(OkButton_Click(form));
  // A part is made first, so that the refusal has a text and a name it could spoil.
  const std::string before = form.RichTextBox.Text();
  const std::string proposed = form.dlgCommon.FileName;
  ASSERT_EQ(proposed, "1-4cyls.dat");

  form.ComboType.Select(kDiscNegativeTruncated);
  EXPECT_FALSE(OkButton_Click(form));
  EXPECT_EQ(services.messages,
            (std::vector<std::string>{"Disc Negative Truncated covers less than a quarter circle "
                                      "(at 0.25 it is the Disc Negative)."}));
  EXPECT_EQ(form.RichTextBox.Text(), before);
  EXPECT_TRUE(form.RichTextBox.Visible);
  EXPECT_EQ(form.dlgCommon.FileName, proposed);
}

TEST_F(FamilyWindowTest, ASphereEighthIsNamedInEighthsWithoutAReductionPrompt) {
  form.ComboType.Select(kSphere);
  form.ComboSegments.Select(4);
  // 2 of 16 is 0.125. The two counts share the divisor 2, which for an edge would bring the
  // reduction prompt.
  SetCount(form.Segments_VScroll, 2);
  ASSERT_TRUE(OkButton_Click(form));
  EXPECT_TRUE(services.questions.empty());
  EXPECT_EQ(form.dlgCommon.FileName, "1-8sphe.dat");
  EXPECT_EQ(form.RichTextBox.Text().substr(0, 14), "0 Sphere 0.125");
}

TEST_F(FamilyWindowTest, ConventionsMarkNamesTheRingAsTheLibraryDoes) {
  form.ComboType.Select(kRing);
  SetCount(form.Size_VScroll, 12);
  OkButton_Click(form);
  EXPECT_EQ(form.dlgCommon.FileName, "1-4rin12.dat");
  // With the mark off, size 12 costs ring its last letter; the second OK names the same part again
  // with the mark on.
  form.mnuLibraryConventions.Press();
  OkButton_Click(form);
  EXPECT_EQ(form.dlgCommon.FileName, "1-4ring12.dat");
  EXPECT_NE(form.RichTextBox.Text().find("\r\n0 Name: 1-4ring12.dat\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quillon::testing
