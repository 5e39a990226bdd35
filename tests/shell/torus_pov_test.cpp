// The ray-tracer block after the torus body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "gen_runner.h"

namespace quillon::testing {
namespace {

// From the empty line before "0 L3P ELSEPOV" to the end of the output.
std::string Tail(const std::string& text) {
  // The first CR LF of the pattern ends the last body line and the second one is the empty line,
  // so at + 2 keeps the empty line and drops the end of the body.
  const size_t at = text.find("\r\n\r\n0 L3P ELSEPOV\r\n");
  // Without the test, npos + 2 would wrap round to 1 and return nearly the whole output. An empty
  // string makes a missing block fail the comparison plainly.
  return at == std::string::npos ? std::string() : text.substr(at + 2);
}

std::string TorusTail(std::vector<std::string> args) {
  // The ray-tracer option is added for all callers, because the block is written on request only.
  args.insert(args.begin(), {"--type", "torus", "--pov"});
  const GenResult r = RunGen(args);
  // EXPECT and not ASSERT, as the function returns a value and a fatal assertion needs a void one.
  // After a failed run the output is still searched, and the comparison in the caller reports a
  // second failure.
  EXPECT_EQ(r.status, 0) << r.err;
  return Tail(r.out);
}

// The fifth arc point would bring the first prism line past 80 characters,
// so it starts the continuation line.
const std::string kInsideHalfTail =
    Lines({"", "0 L3P ELSEPOV", "0     torus{1,0.5 clipped_by{ ",
           "0        prism{0,1.5,7,<0,0>,<3,0>,<2.7717,1.1481>,<2.1213,2.1213>,<1.1481,2.7717>",
           "0        ,<0,3>,<0,0>}", "0       cylinder{<0,0,0>,<0,1.5,0>,1}}}", "0 L3P ENDPOV", "",
           "0 end of file ", ""});

// The tail is compared to the last character of the output, so the cases also fix the empty lines
// around the trailer and the space after its words.
struct BlockCase {
  const char* name;
  std::vector<std::string> args;
  std::string tail;  // the block and the trailer
};

class TorusPovBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(TorusPovBlock, WholeBlock) { EXPECT_EQ(TorusTail(GetParam().args), GetParam().tail); }

// The prism count is the arc points plus the centre at both ends: 4 steps have 5 arc points, so 7,
// while 24 steps give 27 and 48 give 51. The whole circle repeats <1.5,0> as its last arc point.
// The prism reaches the height 1 + ratio, so 1.25 for 1 / 4. Inside clips with the prism and the
// cylinder together, Outside takes the cylinder away from the prism, and Tube has no cylinder and
// runs from -1.25 to 1.25. The comma in the input does not reach the numbers here.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TorusPovBlock,
    ::testing::Values(
        BlockCase{"InsideHalf",
                  {"--major", "2", "--tube", "1", "--torus-kind", "inside"},
                  kInsideHalfTail},
        // 1.5 x 0.9239 = 1.38585 and 1.5 x 0.3827 = 0.57405 round to even.
        BlockCase{
            "OutsideIsADifference",
            {"--major", "4", "--tube", "1", "--torus-kind", "outside"},
            Lines({"", "0 L3P ELSEPOV", "0     torus{1,0.25 clipped_by{ ", "0       difference{",
                   "0        "
                   "prism{0,1.25,7,<0,0>,<1.5,0>,<1.3858,0.574>,<1.0606,1.0606>,<0.574,1.3858>",
                   "0        ,<0,1.5>,<0,0>}", "0       cylinder{<0,0,0>,<0,1.25,0>,1}}}}",
                   "0 L3P ENDPOV", "", "0 end of file ", ""})},
        BlockCase{
            "TubeIsThePrismAlone",
            {"--major", "4", "--tube", "1", "--torus-kind", "tube"},
            Lines({"", "0 L3P ELSEPOV", "0     torus{1,0.25 clipped_by{ ",
                   "0        "
                   "prism{-1.25,1.25,7,<0,0>,<1.5,0>,<1.3858,0.574>,<1.0606,1.0606>,<0.574,1.3858>",
                   "0        ,<0,1.5>,<0,0>}", "0       }}", "0 L3P ENDPOV", "", "0 end of file ",
                   ""})},
        BlockCase{
            "HiResHalfTubeInTheCommaLocale",
            {"--major", "4", "--tube", "1", "--torus-kind", "tube", "--divisions", "48",
             "--segments", "2-4", "--winding", "cw", "--decimal-symbol", ","},
            Lines(
                {"", "0 L3P ELSEPOV", "0     torus{1,0.25 clipped_by{ ",
                 "0        "
                 "prism{-1.25,1.25,27,<0,0>,<1.5,0>,<1.4871,0.1958>,<1.4488,0.3882>,<1.3858,0.574>",
                 "0        "
                 ",<1.299,0.75>,<1.1901,0.9132>,<1.0606,1.0606>,<0.9132,1.1901>,<0.75,1.299>",
                 "0        "
                 ",<0.574,1.3858>,<0.3882,1.4488>,<0.1958,1.4871>,<0,1.5>,<-0.1958,1.4871>",
                 "0        "
                 ",<-0.3882,1.4488>,<-0.574,1.3858>,<-0.75,1.299>,<-0.9132,1.1901>,<-1.0606,1."
                 "0606>",
                 "0        "
                 ",<-1.1901,0.9132>,<-1.299,0.75>,<-1.3858,0.574>,<-1.4488,0.3882>,<-1.4871,0."
                 "1958>",
                 "0        ,<-1.5,0>,<0,0>}", "0       }}", "0 L3P ENDPOV", "", "0 end of file ",
                 ""})},
        BlockCase{
            "HiResWholeCircle",
            {"--major", "4", "--tube", "1", "--divisions", "48", "--segments", "4-4"},
            Lines(
                {"", "0 L3P ELSEPOV", "0     torus{1,0.25 clipped_by{ ",
                 "0        "
                 "prism{0,1.25,51,<0,0>,<1.5,0>,<1.4871,0.1958>,<1.4488,0.3882>,<1.3858,0.574>",
                 "0        "
                 ",<1.299,0.75>,<1.1901,0.9132>,<1.0606,1.0606>,<0.9132,1.1901>,<0.75,1.299>",
                 "0        "
                 ",<0.574,1.3858>,<0.3882,1.4488>,<0.1958,1.4871>,<0,1.5>,<-0.1958,1.4871>",
                 "0        "
                 ",<-0.3882,1.4488>,<-0.574,1.3858>,<-0.75,1.299>,<-0.9132,1.1901>,<-1.0606,1."
                 "0606>",
                 "0        "
                 ",<-1.1901,0.9132>,<-1.299,0.75>,<-1.3858,0.574>,<-1.4488,0.3882>,<-1.4871,0."
                 "1958>",
                 "0        "
                 ",<-1.5,0>,<-1.4871,-0.1958>,<-1.4488,-0.3882>,<-1.3858,-0.574>,<-1.299,-0.75>",
                 "0        "
                 ",<-1.1901,-0.9132>,<-1.0606,-1.0606>,<-0.9132,-1.1901>,<-0.75,-1.299>,<-0.574,-1."
                 "3858>",
                 "0        "
                 ",<-0.3882,-1.4488>,<-0.1958,-1.4871>,<0,-1.5>,<0.1958,-1.4871>,<0.3882,-1.4488>",
                 "0        "
                 ",<0.574,-1.3858>,<0.75,-1.299>,<0.9132,-1.1901>,<1.0606,-1.0606>,<1.1901,-0."
                 "9132>",
                 "0        "
                 ",<1.299,-0.75>,<1.3858,-0.574>,<1.4488,-0.3882>,<1.4871,-0.1958>,<1.5,0>,<0,0>}",
                 "0       cylinder{<0,0,0>,<0,1.25,0>,1}}}", "0 L3P ENDPOV", "", "0 end of file ",
                 ""})}),
    [](const auto& info) { return std::string(info.param.name); });

// The outside case suits this check because its block holds numbers such as 0.25 and 0.574, which
// would change if the removal of leading zeros reached them.
TEST(TorusPov, LeadingZeroRemovalLeavesTheBlockAlone) {
  const std::vector<std::string> args = {"--major", "4", "--tube", "1", "--torus-kind", "outside"};
  std::vector<std::string> withRlz = args;
  withRlz.push_back("--rlz");
  const std::string plain = TorusTail(args);
  // Tail gives an empty string when the block is not found, and two empty strings would be equal.
  // This line keeps the comparison below from passing that way.
  EXPECT_FALSE(plain.empty());
  EXPECT_EQ(TorusTail(withRlz), plain);
}

// The block starts from the size text the body left: the ratio of the
// radii, not the four-decimal form of the header.
class TorusPovForm : public FormTest {};

// With the typed 0.7 the block would start with torus{1,0.7. The run has put the ratio 1 / 2 back
// in the size box before the block is written, so the result equals the command-line run with
// radii 2 and 1.
TEST_F(TorusPovForm, UsesTheRatioTheBodyLeft) {
  form.ComboType.Select(kTorus);
  // Pressed before Generate, since the block is part of the run and is not added to a finished
  // text.
  form.OptionsMenuPOV.Press();
  TypeAndLeave(form.Size_TextBox, "0.7");
  EXPECT_EQ(Tail(Generate()), kInsideHalfTail);
}

}  // namespace
}  // namespace quillon::testing
