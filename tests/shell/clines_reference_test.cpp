// Reference lines for conditional lines, on whole output texts: those of a
// run, of the menu option on a finished text, and of texts the user edited.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "gen_runner.h"
#include "generation/bodies/reference_lines.h"
#include "preview/clines_reference.h"

namespace quillon::testing {
namespace {

const std::string kConeHead =
    Lines({"0 Cone  1 x 0.25", "0 Name: 1-4con1.dat", "0 Author: Quillon", "0 Unofficial Primitive",
           "", "0 BFC CERTIFY CCW", "", "4 16 1 1 0 0.9239 1 0.3827 1.8478 0 0.7654 2 0 0",
           "4 16 0.9239 1 0.3827 0.7071 1 0.7071 1.4142 0 1.4142 1.8478 0 0.7654",
           "4 16 0.7071 1 0.7071 0.3827 1 0.9239 0.7654 0 1.8478 1.4142 0 1.4142",
           "4 16 0.3827 1 0.9239 0 1 1 0 0 2 0.7654 0 1.8478", "", "0 conditional lines"});

const char* const kConeCLines[] = {
    "5 24 1 1 0 2 0 0 0.9239 1 -0.3827 0.9239 1 0.3827",
    "5 24 0.9239 1 0.3827 1.8478 0 0.7654 1 1 0 0.7071 1 0.7071",
    "5 24 0.7071 1 0.7071 1.4142 0 1.4142 0.9239 1 0.3827 0.3827 1 0.9239",
    "5 24 0.3827 1 0.9239 0.7654 0 1.8478 0.7071 1 0.7071 0 1 1",
    "5 24 0 1 1 0 0 2 0.3827 1 0.9239 -0.3827 1 0.9239"};

const char* const kConeRefs[] = {"2 4 0.9239 1 -0.3827 0.9239 1 0.3827",
                                 "2 4 1 1 0 0.7071 1 0.7071", "2 4 0.9239 1 0.3827 0.3827 1 0.9239",
                                 "2 4 0.7071 1 0.7071 0 1 1",
                                 "2 4 0.3827 1 0.9239 -0.3827 1 0.9239"};

// The cone's file with `sets` reference lines below each conditional line.
std::string ConeWithRefs(int sets) {
  std::string text = kConeHead;
  for (size_t i = 0; i < std::size(kConeCLines); ++i) {
    text += Lines({kConeCLines[i]});
    for (int n = 0; n < sets; ++n) text += Lines({kConeRefs[i]});
  }
  return text + kTrailer;
}

TEST(CLinesReferenceRun, PutsEachReferenceDirectlyBelowItsLine) {
  const GenResult r = RunGen({"--type", "cone", "--clines-ref"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, ConeWithRefs(1));
}

class CLinesReferenceMenu : public FormTest {
 protected:
  CLinesReferenceMenu() {
    form.RichTextBox.Change = [this] { ++changes; };
  }
  void Click() { mnuCLinesRef_Click(form); }
  int changes = 0;
};

TEST_F(CLinesReferenceMenu, CheckingAgainAddsASecondSetAboveTheFirst) {
  form.ComboType.Select(kCone);
  ASSERT_EQ(Generate(), ConeWithRefs(0));
  changes = 0;

  Click();
  EXPECT_TRUE(form.mnuCLinesRef.Checked);
  EXPECT_EQ(form.RichTextBox.Text(), ConeWithRefs(1));
  EXPECT_EQ(changes, 1);  // the whole text is replaced at once

  Click();  // unchecking leaves the lines there
  EXPECT_FALSE(form.mnuCLinesRef.Checked);
  EXPECT_EQ(form.RichTextBox.Text(), ConeWithRefs(1));

  Click();
  EXPECT_EQ(form.RichTextBox.Text(), ConeWithRefs(2));
}

TEST_F(CLinesReferenceMenu, TextWithoutConditionalLinesIsUnchanged) {
  const std::string circle = Generate();
  changes = 0;
  Click();
  EXPECT_EQ(form.RichTextBox.Text(), circle);
  EXPECT_EQ(changes, 0);
}

struct EditedCase {
  const char* name;
  std::string before, after;
};
void PrintTo(const EditedCase& c, std::ostream* os) { *os << c.name; }

class EditedTexts : public CLinesReferenceMenu, public ::testing::WithParamInterface<EditedCase> {};

TEST_P(EditedTexts, GetReferencesWhereALineFollows) {
  form.RichTextBox.SetText(GetParam().before);
  Click();
  EXPECT_EQ(form.RichTextBox.Text(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    UserEdits, EditedTexts,
    ::testing::Values(
        // The last conditional line has no line break after it: no place
        // for its reference line, so it is skipped.
        EditedCase{"LastLineWithoutBreak",
                   "0 x\r\n5 24 1 1 0 2 0 0 3 1 4 5 1 6\r\n5 24 1 1 0 2 0 0 7 1 8 9 1 10",
                   "0 x\r\n5 24 1 1 0 2 0 0 3 1 4 5 1 6\r\n2 4 3 1 4 5 1 6\r\n"
                   "5 24 1 1 0 2 0 0 7 1 8 9 1 10"},
        // Only lines after a line break are conditional lines to it; doubled
        // blanks the user typed are made single.
        EditedCase{"FirstLineAndDoubledBlanks",
                   "5 24 1 1 0 2 0 0 3 1 4 5 1 6\r\n5  24 1 1 0 2 0 0  3 1 4 5 1 6  \r\n",
                   "5 24 1 1 0 2 0 0 3 1 4 5 1 6\r\n5  24 1 1 0 2 0 0  3 1 4 5 1 6  \r\n"
                   "2 4 3 1 4 5 1 6\r\n"},
        // A line too short to have control points gets no reference line,
        // and the search goes on below it.
        EditedCase{"ShortLine", "0 x\r\n5 24 1 1\r\n5 24 1 1 0 2 0 0 3 1 4 5 1 6\r\n",
                   "0 x\r\n5 24 1 1\r\n5 24 1 1 0 2 0 0 3 1 4 5 1 6\r\n2 4 3 1 4 5 1 6\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three blanks in a row become two, which then count as two separators.
TEST(MakeCLineRef, CollapsesBlankPairsInOnePass) {
  EXPECT_EQ(MakeCLineRef("5 24   1 1 0 2 0 0 3 1 4 5 1 6"), "2 4 0 3 1 4 5 1 6\r\n");
  EXPECT_EQ(MakeCLineRef("5 24  1 1 0 2 0 0 3 1 4 5 1 6"), "2 4 3 1 4 5 1 6\r\n");
}

}  // namespace
}  // namespace quillon::testing
