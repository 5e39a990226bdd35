// The torus body: faces, triangles on the axis, the three kinds of
// conditional lines, the tube ranges of the kinds and the comma locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "gen_runner.h"

namespace quillon::testing {
namespace {

// The body lines: after the empty line that ends the torus header, up to
// the empty line before the trailer.
std::string Body(const std::string& text) {
  const std::string headerEnd = "4-4edge.dat\r\n\r\n";
  const size_t start = text.find(headerEnd) + headerEnd.size();
  const size_t end = text.rfind("\r\n\r\n0 end of file ");
  return text.substr(start, end + 2 - start);
}

std::string TorusBody(std::vector<std::string> args) {
  args.insert(args.begin(), {"--type", "torus"});
  const GenResult r = RunGen(args);
  EXPECT_EQ(r.status, 0) << r.err;
  return Body(r.out);
}

TEST(TorusBody, FourDivisionsWholeCircleIsTheCompleteFile) {
  const GenResult r =
      RunGen({"--type", "torus", "--divisions", "4", "--segments", "4-4", "--winding", "ccw"});
  EXPECT_EQ(r.out, Lines({"0 Custom Torus Inside  1 x 0.5000 x 1",
                          "0 Name: 4\\t04i5000.dat",
                          "0 Author: Quillon",
                          "0 Unofficial Primitive",
                          "",
                          "0 BFC CERTIFY CCW",
                          "",
                          "0 Major Radius: 2",
                          "0 Tube(Minor) Radius: 1",
                          "0 Segments(Sweep): 4/4 = 1",
                          "0 1  9  0 0 0  1 0 0  0 1 0  0 0 1  4-4edge.dat",
                          "0 1 12  1 0 0  0.5000 0 0  0 0 0.5000  0 1 0  4-4edge.dat",
                          "",
                          "4 16 0.5 0 0 0 0 0.5 0 0.5 1 1 0.5 0",
                          "5 24 0.5 0 0 0 0 0.5 1 0.5 0 1 -0.5 0",
                          "5 24 0.5 0 0 1 0.5 0 0 0 0.5 0 0 -0.5",
                          "5 24 1 0.5 0 0 0.5 1 1.5 0 0 0.5 0 0",
                          "4 16 0 0 0.5 -0.5 0 0 -1 0.5 0 0 0.5 1",
                          "5 24 0 0 0.5 -0.5 0 0 0 0.5 1 0 -0.5 1",
                          "5 24 0 0 0.5 0 0.5 1 -0.5 0 0 0.5 0 0",
                          "5 24 0 0.5 1 -1 0.5 0 0 0 1.5 0 0 0.5",
                          "4 16 -0.5 0 0 0 0 -0.5 0 0.5 -1 -1 0.5 0",
                          "5 24 -0.5 0 0 0 0 -0.5 -1 0.5 0 -1 -0.5 0",
                          "5 24 -0.5 0 0 -1 0.5 0 0 0 -0.5 0 0 0.5",
                          "5 24 -1 0.5 0 0 0.5 -1 -1.5 0 0 -0.5 0 0",
                          "4 16 0 0 -0.5 0.5 0 0 1 0.5 0 0 0.5 -1",
                          "5 24 0 0 -0.5 0.5 0 0 0 0.5 -1 0 -0.5 -1",
                          "5 24 0 0 -0.5 0 0.5 -1 0.5 0 0 -0.5 0 0",
                          "5 24 0 0.5 -1 1 0.5 0 0 0 -1.5 0 0 -0.5",
                          "",
                          "0 end of file ",
                          ""}));
}

TEST(TorusBody, OnlyCcwReversesTheFace) {
  for (const char* winding : {"cw", "certify", "nocertify"}) {
    const std::string body =
        TorusBody({"--divisions", "4", "--segments", "1", "--winding", winding});
    EXPECT_EQ(body.substr(0, body.find("\r\n") + 2),
              Lines({"4 16 0.5 0 0 1 0.5 0 0 0.5 1 0 0 0.5"}))
        << winding;
  }
}

// Ratio 1: the tube touches the axis at the tube angle 0, where D equals A
// (a triangle, no sweep edge) and F equals D (the tube edge takes C and F',
// whose X follows two blanks). On the first step F's Z is -1 x 0, written
// "0", so the first step takes F' as well.
TEST(TorusBody, RatioOneTouchesTheAxis) {
  EXPECT_EQ(TorusBody({"--major", "2", "--tube", "2", "--torus-kind", "inside", "--divisions", "4",
                       "--segments", "4-4", "--winding", "ccw"}),
            Lines({"3 16 0 0 0 0 1 1 1 1 0", "5 24 0 0 0 1 1 0 0 1 1  0 1 -1",
                   "5 24 1 1 0 0 1 1 2 0 0 0 0 0", "3 16 0 0 0 -1 1 0 0 1 1",
                   "5 24 0 0 0 0 1 1 -1 1 0  1 1 0", "5 24 0 1 1 -1 1 0 0 0 2 0 0 0",
                   "3 16 0 0 0 0 1 -1 -1 1 0", "5 24 0 0 0 -1 1 0 0 1 -1  0 1 1",
                   "5 24 -1 1 0 0 1 -1 -2 0 0 0 0 0", "3 16 0 0 0 1 1 0 0 1 -1",
                   "5 24 0 0 0 0 1 -1 1 1 0  -1 1 0", "5 24 0 1 -1 1 1 0 0 0 -2 0 0 0"}));
}

// A full tube of ratio 1 over half the circle: at the tube angle 270 the
// next ring lies on the axis, B equals C and the face is the triangle A B D;
// the last ring (360) repeats the first and writes nothing; the last main
// step closes the partial sweep with D C A H lines.
TEST(TorusBody, TubeOfRatioOneOverHalfTheCircle) {
  EXPECT_EQ(TorusBody({"--major", "2", "--tube", "2", "--torus-kind", "tube", "--divisions", "4",
                       "--segments", "2-4", "--winding", "cw"}),
            Lines({"3 16 0 0 0 1 1 0 0 1 1",           "5 24 0 0 0 1 1 0 0 1 1  0 1 -1",
                   "4 16 1 1 0 2 0 0 0 0 2 0 1 1",     "5 24 1 1 0 0 1 1 2 0 0 0 0 0",
                   "5 24 1 1 0 2 0 0 0 1 1 0 1 -1",    "4 16 2 0 0 1 -1 0 0 -1 1 0 0 2",
                   "5 24 2 0 0 0 0 2 1 -1 0 1 1 0",    "5 24 2 0 0 1 -1 0 0 0 2 0 0 -2",
                   "3 16 1 -1 0 0 0 0 0 -1 1",         "5 24 1 -1 0 0 -1 1 0 0 0 2 0 0",
                   "5 24 1 -1 0 0 0 0 0 -1 1 0 -1 -1", "3 16 0 0 0 0 1 1 -1 1 0",
                   "5 24 0 0 0 0 1 1 -1 1 0  1 1 0",   "5 24 0 0 0 -1 1 0 0 0 0 0 0 0",
                   "4 16 0 1 1 0 0 2 -2 0 0 -1 1 0",   "5 24 0 1 1 -1 1 0 0 0 2 0 0 0",
                   "5 24 0 1 1 0 0 2 -1 1 0 1 1 0",    "5 24 -1 1 0 -2 0 0 0 1 1 0 1 -1",
                   "4 16 0 0 2 0 -1 1 -1 -1 0 -2 0 0", "5 24 0 0 2 -2 0 0 0 -1 1 0 1 1",
                   "5 24 0 0 2 0 -1 1 -2 0 0 2 0 0",   "5 24 -2 0 0 -1 -1 0 0 0 2 0 0 -2",
                   "3 16 0 -1 1 0 0 0 -1 -1 0",        "5 24 0 -1 1 -1 -1 0 0 0 0 0 0 2",
                   "5 24 0 -1 1 0 0 0 -1 -1 0 1 -1 0", "5 24 -1 -1 0 0 0 0 0 -1 1 0 -1 -1"}));
}

// Ten divisions, one step: the kind Outside runs the tube steps 2 to 5 (2.5
// rounds to 2), and the one step is the last of a partial sweep.
TEST(TorusBody, OutsideOfTenDivisions) {
  EXPECT_EQ(
      TorusBody(
          {"--divisions", "10", "--segments", "1", "--torus-kind", "outside", "--winding", "cw"}),
      Lines({"4 16 0.8455 0.4756 0 1.1545 0.4756 0 0.934 0.4756 0.6786 0.684 0.4756 0.497",
             "5 24 0.8455 0.4756 0 0.684 0.4756 0.497 1.1545 0.4756 0 0.5955 0.2939 0",
             "5 24 0.8455 0.4756 0 1.1545 0.4756 0 0.684 0.4756 0.497 0.684 0.4756 -0.497",
             "5 24 0.684 0.4756 0.497 0.934 0.4756 0.6786 0.8455 0.4756 0 0.2613 0.4756 0.8042",
             "4 16 1.1545 0.4756 0 1.4045 0.2939 0 1.1362 0.2939 0.8256 0.934 0.4756 0.6786",
             "5 24 1.1545 0.4756 0 0.934 0.4756 0.6786 1.4045 0.2939 0 0.8455 0.4756 0",
             "5 24 1.1545 0.4756 0 1.4045 0.2939 0 0.934 0.4756 0.6786 0.934 0.4756 -0.6786",
             "5 24 0.934 0.4756 0.6786 1.1362 0.2939 0.8256 1.1545 0.4756 0 0.3567 0.4756 1.098",
             "4 16 1.4045 0.2939 0 1.5 0 0 1.2135 0 0.8817 1.1362 0.2939 0.8256",
             "5 24 1.4045 0.2939 0 1.1362 0.2939 0.8256 1.5 0 0 1.1545 0.4756 0",
             "5 24 1.4045 0.2939 0 1.5 0 0 1.1362 0.2939 0.8256 1.1362 0.2939 -0.8256",
             "5 24 1.1362 0.2939 0.8256 1.2135 0 0.8817 1.4045 0.2939 0 0.434 0.2939 1.3358",
             "5 24 1.5 0 0 1.2135 0 0.8817 1.4045 -0.2939 0 1.4045 0.2939 0"}));
}

// The lower bar follows the tube steps of each kind, measured from 0.
class TorusProgressTest : public FormTest {
 protected:
  std::vector<int> LowerBarForKind(int kind) {
    form.ComboType.Select(kTorus);
    SetCount(form.Divisions_VScroll, 10);
    SetCount(form.Segments_VScroll, 1);
    form.ComboTorusType.Select(kind);
    std::vector<int> ends;
    form.Picture1.Redraw = [&](const ProgressPanel& p) { ends.push_back(p.LowerBarEnd); };
    Generate();
    return ends;
  }
};

TEST_F(TorusProgressTest, TenDivisionsRoundTheQuarterHalvesToEven) {
  // The first redraw is the upper bar's, with the lower bar at its start.
  EXPECT_EQ(LowerBarForKind(0), (std::vector<int>{1, 0, 500, 1000}));
  EXPECT_EQ(LowerBarForKind(1), (std::vector<int>{1, 400, 600, 800, 1000}));
  EXPECT_EQ(LowerBarForKind(2),
            (std::vector<int>{1, 0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
}

TEST(TorusBody, CommaLocaleWritesTheSameFile) {
  const std::vector<std::string> common = {"--type",       "torus",   "--tube",     "1",
                                           "--divisions",  "48",      "--segments", "3-4",
                                           "--torus-kind", "outside", "--pov"};
  std::vector<std::string> point = common, comma = common;
  point.insert(point.end(), {"--major", "2.5", "--decimal-symbol", "."});
  comma.insert(comma.end(), {"--major", "2,5", "--decimal-symbol", ","});
  const GenResult withPoint = RunGen(point), withComma = RunGen(comma);
  ASSERT_EQ(withPoint.status, 0) << withPoint.err;
  EXPECT_EQ(withComma.out, withPoint.out);
  EXPECT_NE(withPoint.out.find("0 Major Radius: 2.5\r\n"), std::string::npos);
}

class TorusRadiusFailure : public FormTest, public ::testing::WithParamInterface<const char*> {};

// A radius text that the panel would have refused (set here past its
// handlers) fails the run at its first main step.
TEST_P(TorusRadiusFailure, FailsTheRun) {
  form.ComboType.Select(kTorus);
  form.TorusMajorRadius_TextBox.Change = nullptr;
  form.TorusMajorRadius_TextBox.SetText(GetParam());
  EXPECT_FALSE(OkButton_Click(form));
  EXPECT_EQ(services.messages, std::vector<std::string>{kRunFailedMessage});
  EXPECT_FALSE(form.RichTextBox.Visible);
}

INSTANTIATE_TEST_SUITE_P(Radii, TorusRadiusFailure, ::testing::Values("x", "0"));

}  // namespace
}  // namespace quillon::testing
