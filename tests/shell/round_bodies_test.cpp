// Whole files of the simple round primitives, 16 divisions, a quarter circle.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace quillon::testing {
namespace {

// Compares generated LDraw text with expected lines, starting from a form that already shows a
// circle, 16 divisions and a quarter. The tests change a few controls, call Generate() and compare
// the result whole, as fragments, or as the body that Body() cuts out for the cases of BodyTable.
// The expected points are the cosine and sine of multiples of the step angle, times the radius,
// rounded to four decimals.
class RoundBodiesTest : public FormTest {
 protected:
  void Choose(int type) { form.ComboType.Select(type); }
};

// A quarter of 16 divisions is four steps of 22.5 degrees, and each line joins a step's two ends:
// cos 22.5 = 0.9239 and sin 22.5 = 0.3827 end the first line and start the second.
TEST_F(RoundBodiesTest, CircleIsFourEdgeLinesInTheCompleteFrame) {
  EXPECT_EQ(Generate(),
            Lines({"0 Circle 0.25", "0 Name: 1-4edge.dat", "0 Author: Quillon",
                   "0 Unofficial Primitive", "", "0 BFC CERTIFY", "", "2 24 1 0 0 0.9239 0 0.3827",
                   "2 24 0.9239 0 0.3827 0.7071 0 0.7071", "2 24 0.7071 0 0.7071 0.3827 0 0.9239",
                   "2 24 0.3827 0 0.9239 0 0 1", "", "0 end of file ", ""}));
}

TEST_F(RoundBodiesTest, RingCcw) {
  Choose(kRing);
  EXPECT_EQ(Generate(),
            Lines({"0 Ring  1 x 0.25", "0 Name: 1-4ring1.dat", "0 Author: Quillon",
                   "0 Unofficial Primitive", "", "0 BFC CERTIFY CCW", "",
                   "4 16 1 0 0 2 0 0 1.8478 0 0.7654 0.9239 0 0.3827",
                   "4 16 0.9239 0 0.3827 1.8478 0 0.7654 1.4142 0 1.4142 0.7071 0 0.7071",
                   "4 16 0.7071 0 0.7071 1.4142 0 1.4142 0.7654 0 1.8478 0.3827 0 0.9239",
                   "4 16 0.3827 0 0.9239 0.7654 0 1.8478 0 0 2 0 0 1", "", "0 end of file ", ""}));
}

// The body lines alone (between the header's last empty line and the next
// section or the trailer).
std::string Body(const std::string& text) {
  const std::string headerEnd = "\r\n\r\n";
  // The first empty line follows "0 Unofficial Primitive" and the second follows the BFC line, so
  // the second search starts one character past the first match.
  size_t start = text.find(headerEnd);
  start = text.find(headerEnd, start + 1) + headerEnd.size();
  size_t end = text.find("\r\n\r\n0 conditional lines");
  if (end == std::string::npos) end = text.rfind("\r\n\r\n0 end of file ");
  // The two characters added keep the line break of the last body line, since Lines() ends its
  // last line with one too.
  return text.substr(start, end + 2 - start);
}

struct BodyCase {
  const char* name;
  int type;
  int winding;  // list index; -1 keeps the type's proposal
  // Null leaves the size box as the form shows it.
  const char* size;
  std::string body;
};

class BodyTable : public RoundBodiesTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyTable, WritesTheBody) {
  const BodyCase& c = GetParam();
  // The type comes first because it proposes a winding, which a later choice can then replace. The
  // size goes through TypeAndLeave so that the box's own checks run on it; the empty message list
  // shows that they accepted it.
  Choose(c.type);
  if (c.size) TypeAndLeave(form.Size_TextBox, c.size);
  if (c.winding >= 0) form.ComboWinding.Select(c.winding);
  EXPECT_EQ(Body(Generate()), c.body);
  EXPECT_TRUE(services.messages.empty());
}

// A cone of size n has radius n at y = 1 and n + 1 at y = 0. At size 0 the upper ring shrinks to
// the point 0 1 0, so each quad becomes a triangle. A chord fans out from the first point 1 0 0,
// so four steps give three triangles. Another winding keeps the points and turns the order of the
// corners round: Cone goes top, next top, next bottom, bottom, and ConeCw goes top, bottom, next
// bottom, next top.
INSTANTIATE_TEST_SUITE_P(
    Quarter16, BodyTable,
    ::testing::Values(
        BodyCase{"RingOfSize2Cw", kRing, 0, "2",
                 Lines({"4 16 2 0 0 1.8478 0 0.7654 2.7717 0 1.1481 3 0 0",
                        "4 16 1.8478 0 0.7654 1.4142 0 1.4142 2.1213 0 2.1213 2.7717 0 1.1481",
                        "4 16 1.4142 0 1.4142 0.7654 0 1.8478 1.1481 0 2.7717 2.1213 0 2.1213",
                        "4 16 0.7654 0 1.8478 0 0 2 0 0 3 1.1481 0 2.7717"})},
        BodyCase{"Cone", kCone, -1, nullptr,
                 Lines({"4 16 1 1 0 0.9239 1 0.3827 1.8478 0 0.7654 2 0 0",
                        "4 16 0.9239 1 0.3827 0.7071 1 0.7071 1.4142 0 1.4142 1.8478 0 0.7654",
                        "4 16 0.7071 1 0.7071 0.3827 1 0.9239 0.7654 0 1.8478 1.4142 0 1.4142",
                        "4 16 0.3827 1 0.9239 0 1 1 0 0 2 0.7654 0 1.8478"})},
        BodyCase{"ConeOfSize0IsTriangles", kCone, -1, "0",
                 Lines({"3 16 0 1 0 0.9239 0 0.3827 1 0 0",
                        "3 16 0 1 0 0.7071 0 0.7071 0.9239 0 0.3827",
                        "3 16 0 1 0 0.3827 0 0.9239 0.7071 0 0.7071",
                        "3 16 0 1 0 0 0 1 0.3827 0 0.9239"})},
        BodyCase{"ConeCw", kCone, 0, nullptr,
                 Lines({"4 16 1 1 0 2 0 0 1.8478 0 0.7654 0.9239 1 0.3827",
                        "4 16 0.9239 1 0.3827 1.8478 0 0.7654 1.4142 0 1.4142 0.7071 1 0.7071",
                        "4 16 0.7071 1 0.7071 1.4142 0 1.4142 0.7654 0 1.8478 0.3827 1 0.9239",
                        "4 16 0.3827 1 0.9239 0.7654 0 1.8478 0 0 2 0 1 1"})},
        BodyCase{"Cylinder", kCylinder, -1, nullptr,
                 Lines({"4 16 0.9239 0 0.3827 1 0 0 1 1 0 0.9239 1 0.3827",
                        "4 16 0.7071 0 0.7071 0.9239 0 0.3827 0.9239 1 0.3827 0.7071 1 0.7071",
                        "4 16 0.3827 0 0.9239 0.7071 0 0.7071 0.7071 1 0.7071 0.3827 1 0.9239",
                        "4 16 0 0 1 0.3827 0 0.9239 0.3827 1 0.9239 0 1 1"})},
        BodyCase{"CylinderCertify", kCylinder, 2, nullptr,
                 Lines({"4 16 1 0 0 0.9239 0 0.3827 0.9239 1 0.3827 1 1 0",
                        "4 16 0.9239 0 0.3827 0.7071 0 0.7071 0.7071 1 0.7071 0.9239 1 0.3827",
                        "4 16 0.7071 0 0.7071 0.3827 0 0.9239 0.3827 1 0.9239 0.7071 1 0.7071",
                        "4 16 0.3827 0 0.9239 0 0 1 0 1 1 0.3827 1 0.9239"})},
        BodyCase{"Disc", kDisc, -1, nullptr,
                 Lines({"3 16 0 0 0 1 0 0 0.9239 0 0.3827",
                        "3 16 0 0 0 0.9239 0 0.3827 0.7071 0 0.7071",
                        "3 16 0 0 0 0.7071 0 0.7071 0.3827 0 0.9239",
                        "3 16 0 0 0 0.3827 0 0.9239 0 0 1"})},
        BodyCase{"DiscNoCertify", kDisc, 3, nullptr,
                 Lines({"3 16 0 0 0 0.9239 0 0.3827 1 0 0",
                        "3 16 0 0 0 0.7071 0 0.7071 0.9239 0 0.3827",
                        "3 16 0 0 0 0.3827 0 0.9239 0.7071 0 0.7071",
                        "3 16 0 0 0 0 0 1 0.3827 0 0.9239"})},
        BodyCase{"ChordHasOneTriangleFewerThanSteps", kChord, -1, nullptr,
                 Lines({"3 16 1 0 0 0.9239 0 0.3827 0.7071 0 0.7071",
                        "3 16 1 0 0 0.7071 0 0.7071 0.3827 0 0.9239",
                        "3 16 1 0 0 0.3827 0 0.9239 0 0 1"})},
        BodyCase{"ChordCw", kChord, 0, nullptr,
                 Lines({"3 16 1 0 0 0.7071 0 0.7071 0.9239 0 0.3827",
                        "3 16 1 0 0 0.3827 0 0.9239 0.7071 0 0.7071",
                        "3 16 1 0 0 0 0 1 0.3827 0 0.9239"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundBodiesTest, FullCircleEndsAtTheFirstPointWithPlainZeros) {
  form.ComboSegments.Select(3);
  const std::string text = Generate();
  // At 90, 180 and 270 degrees one coordinate is zero only up to rounding, and it must still be
  // written as a plain 0.
  EXPECT_NE(text.find("2 24 0 0 1 -0.3827 0 0.9239\r\n"), std::string::npos);
  EXPECT_NE(text.find("2 24 0 0 -1 0.3827 0 -0.9239\r\n"), std::string::npos);  // 270 degrees
  EXPECT_NE(text.find("2 24 0.9239 0 -0.3827 1 0 0\r\n\r\n0 end of file "), std::string::npos);
  // The space after the zero matters: it finds a negative zero but passes over numbers such as
  // -0.3827.
  EXPECT_EQ(text.find("-0 "), std::string::npos);
}

TEST_F(RoundBodiesTest, HiResCircleStartsWithTheFortyEighthStep) {
  form.ComboDivisions.Select(1);
  const std::string text = Generate();
  EXPECT_EQ(text.substr(0, text.find("0 Author")),
            Lines({"0 Hi-Res Circle 0.25", "0 Name: 48\\1-4edge.dat"}));
  // With 48 divisions a step is 7.5 degrees: cos 7.5 = 0.9914 and sin 7.5 = 0.1305.
  EXPECT_NE(text.find("\r\n\r\n2 24 1 0 0 0.9914 0 0.1305\r\n"), std::string::npos);
}

TEST_F(RoundBodiesTest, LeadingZerosRemovedFromBodyLinesOnly) {
  // Half a circle is needed to reach negative coordinates: the fifth step ends at 112.5 degrees,
  // where x is -.3827. The title's 0.5 has to keep its zero.
  form.ComboSegments.Select(1);
  form.mnuRLZ.Press();
  const std::string text = Generate();
  EXPECT_EQ(text.substr(0, 13), "0 Circle 0.5\r");
  EXPECT_NE(text.find("\r\n2 24 1 0 0 .9239 0 .3827\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n2 24 -.3827 0 .9239 -.7071 0 .7071\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quillon::testing
