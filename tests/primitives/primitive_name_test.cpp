// Reference names of primitives Quillon writes, and the panel inputs for them.
#include <gtest/gtest.h>

#include <algorithm>

#include "gen_runner.h"
#include "generation/names/primitive_naming.h"
#include "primitives/engine_primitives.h"
#include "primitives/origin_markers.h"
#include "temp_folder.h"

namespace quillon::ldraw {
namespace {

using primitives::EnginePrimitives;

struct NameCase {
  const char* name;
  const char* type;  // empty: not one of ours
  const char* divisions;
  const char* segments;
  const char* size;
  const char* ratio;
  const char* kind;
};

class NameTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameTable, Inputs) {
  const NameCase& c = GetParam();
  const std::vector<PrimitiveInputs> candidates = PrimitiveInputsFor(c.name);
  if (std::string(c.type).empty()) {
    EXPECT_TRUE(candidates.empty()) << c.name;
    return;
  }
  const auto wanted = [&c](const PrimitiveInputs& in) {
    return in.type == c.type && in.divisions == c.divisions && in.segments == c.segments &&
           in.size == c.size && in.ratio == c.ratio && in.torusKind == c.kind;
  };
  EXPECT_TRUE(std::any_of(candidates.begin(), candidates.end(), wanted)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameTable,
    ::testing::Values(
        NameCase{"4-4edge.dat", "circle", "16", "4-4", "", "", ""},
        NameCase{"48\\1-4cyli.dat", "cylinder", "48", "1-4", "", "", ""},
        NameCase{"2-4ring3.dat", "ring", "16", "2-4", "3", "", ""},
        NameCase{"1-4rin12.dat", "ring", "16", "1-4", "12", "", ""},
        NameCase{"1-4con2.5.dat", "cone", "16", "1-4", "2.5", "", ""},
        NameCase{"4-4disc.dat", "disc", "16", "4-4", "", "", ""},
        NameCase{"4-4dish3.dat", "dish", "16", "4-4", "3", "", ""},
        NameCase{"4-4dis12.dat", "dish", "16", "4-4", "12", "", ""},
        NameCase{"2-4ndis.dat", "disc-negative", "16", "2-4", "", "", ""},
        NameCase{"1-8chrd.dat", "chord", "16", "2", "", "", ""},
        NameCase{"3-16edge.dat", "circle", "16", "3", "", "", ""},
        NameCase{"24\\6-24edge.dat", "circle", "24", "6", "", "", ""},
        NameCase{"t04i5000.dat", "torus", "16", "1-4", "", "0.5000", "inside"},
        NameCase{"48\\t24o2500.dat", "torus", "48", "2-4", "", "0.2500", "outside"},
        NameCase{"r04o1500.dat", "torus", "16", "1-4", "", "1.500", "outside"},
        NameCase{"360\\t60q2500.dat", "torus", "360", "360", "", "0.2500", "tube"},
        NameCase{"t01i3333.dat", "torus", "16", "1", "", "0.3333", "inside"},
        // Under the library's conventions: a quarter, a half.
        NameCase{"48\\t04i5000.dat", "torus", "48", "1-4", "", "0.5000", "inside"},
        NameCase{"t02q2500.dat", "torus", "16", "2-4", "", "0.2500", "tube"},
        NameCase{"200\\t50i5000.dat", "torus", "200", "150", "", "0.5000", "inside"},
        NameCase{"8\\t04i4000.dat", "torus", "8", "2", "", "0.4000", "inside"},
        NameCase{"1-4ring179.dat", "ring", "16", "1-4", "179", "", ""},
        NameCase{"48\\tm04o0526.dat", "torus-mixed", "48", "1-4", "", "0.0526", "outside"},
        NameCase{"48\\rm08q2000.dat", "torus-mixed", "48", "6", "", "2.000", "tube"},
        NameCase{"48\\tm01i5000.dat", "torus-mixed", "48", "4-4", "", "0.5000", "inside"},
        NameCase{"tm04o0526.dat", "", "", "", "", "", ""},
        NameCase{"48\\tm05o0526.dat", "", "", "", "", "", ""},
        NameCase{"3-16cyls.dat", "cylinder-sloped", "16", "3", "", "", ""},
        NameCase{"4-8sphe.dat", "sphere", "16", "8", "", "", ""},
        NameCase{"48\\1-4cylo.dat", "cylinder-open", "48", "1-4", "", "", ""},
        NameCase{"3-16cyli2.dat", "cylinder-plain", "16", "3", "", "", ""},
        NameCase{"1-4cylh.dat", "cylinder-helical", "16", "1-4", "", "", ""},
        NameCase{"3-16edgh.dat", "cylinder-helical-edge", "16", "3", "", "", ""},
        NameCase{"48\\1-4stud4.dat", "stud-tube-open", "48", "1-4", "", "", ""},
        NameCase{"4-4stud4a.dat", "stud-tube-open-plain", "16", "4-4", "", "", ""},
        NameCase{"1-4stud4b.dat", "", "", "", "", "", ""},
        NameCase{"cylj4x5.dat", "cylinder-joint", "16", "4-4", "", "", ""},
        NameCase{"48\\cylj4x5.dat", "", "", "", "", "", ""},
        NameCase{"cylj04x5.dat", "", "", "", "", "", ""},
        NameCase{"cylj4.dat", "", "", "", "", "", ""},
        NameCase{"cylj4xx5.dat", "", "", "", "", "", ""},
        NameCase{"1-4cylx.dat", "", "", "", "", "", ""},
        NameCase{"stud.dat", "", "", "", "", "", ""},
        NameCase{"5-4edge.dat", "", "", "", "", "", ""},
        NameCase{"1-3edge.dat", "", "", "", "", "", ""},
        NameCase{"2\\1-4edge.dat", "", "", "", "", "", ""},
        NameCase{"1-4ring.dat", "", "", "", "", "", ""},
        NameCase{"t04x5000.dat", "", "", "", "", "", ""}),
    [](const auto& info) {
      std::string n;
      for (char ch : std::string(info.param.name))
        n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

// The engine makes byte for byte the file quillon-gen writes for the same
// inputs, and refuses names it would not write.
struct MadeCase {
  const char* name;
  std::vector<std::string> args;  // quillon-gen's inputs for the same file
};

TEST(EnginePrimitives, MakesTheFileQuillonGenWrites) {
  const std::vector<MadeCase> cases = {
      {"48\\1-4cyli.dat", {"--type", "cylinder", "--divisions", "48"}},
      // A torus has the start-up major radius, 2.
      {"t04i5000.dat", {"--type", "torus", "--tube", "1", "--torus-kind", "inside"}},
      {"48\\t24o2500.dat",
       {"--type", "torus", "--divisions", "48", "--segments", "2-4", "--tube", "0.5",
        "--torus-kind", "outside"}},
      {"r04o1500.dat", {"--type", "torus", "--tube", "3", "--torus-kind", "outside"}},
      {"t01i3333.dat",
       {"--type", "torus", "--segments", "1", "--tube", "0.6666", "--torus-kind", "inside",
        "--auto-reduce"}},
      {"2-4ring3.dat", {"--type", "ring", "--size", "3", "--segments", "2-4"}},
      {"1-4rin12.dat", {"--type", "ring", "--size", "12"}},
      {"4-4edge.dat", {"--segments", "4-4"}},
      {"1-8edge.dat", {"--segments", "2", "--auto-reduce"}},
      {"2-16chrd.dat", {"--type", "chord", "--segments", "2", "--no-reduce"}},
      {"3-16disc.dat", {"--type", "disc", "--segments", "3"}},
      {"24\\6-24edge.dat", {"--divisions", "24", "--segments", "1-4"}},
      {"2-4ndis.dat", {"--type", "disc-negative", "--segments", "2-4"}},
      {"4-4con2.dat", {"--type", "cone", "--size", "2", "--segments", "4-4"}},
      {"4-4dish3.dat", {"--type", "dish", "--size", "3", "--segments", "4-4"}},
      {"4-8sphe.dat", {"--type", "sphere", "--segments", "2-4"}},
      {"1-4cylo.dat", {"--type", "cylinder-open"}},
      {"4-4ering.dat", {"--type", "adapter-ring", "--segments", "4-4"}},
      // Named so only under the library's conventions.
      {"1-4ring12.dat", {"--type", "ring", "--size", "12", "--library-conventions"}},
      {"8\\1-4edge.dat", {"--divisions", "8", "--library-conventions"}},
      {"1-4ring179.dat", {"--type", "ring", "--size", "179", "--library-conventions"}},
      {"48\\1-4con109.dat",
       {"--type", "cone", "--divisions", "48", "--size", "109", "--library-conventions"}},
      // The mixed-mode torus.
      {"48\\tm04o2500.dat",
       {"--type", "torus-mixed", "--divisions", "48", "--tube", "0.5", "--torus-kind", "outside"}},
      {"48\\tm08q5000.dat",
       {"--type", "torus-mixed", "--divisions", "48", "--segments", "6", "--torus-kind", "tube"}},
      // The helical cylinder, the stud tubes and the joint, named by its radii.
      {"3-16cylh.dat", {"--type", "cylinder-helical", "--segments", "3"}},
      {"1-4edgh.dat", {"--type", "cylinder-helical-edge"}},
      {"48\\1-4stud4.dat", {"--type", "stud-tube-open", "--divisions", "48"}},
      {"4-4stud4a.dat", {"--type", "stud-tube-open-plain", "--segments", "4-4"}},
      {"cylj4x5.dat",
       {"--type", "cylinder-joint", "--segments", "4-4", "--major", "5", "--tube", "4"}},
  };
  EnginePrimitives engine("Quillon");
  quillon::testing::TempFolder folder;
  for (const MadeCase& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--author", "Quillon", "-o", folder / "p.dat"});
    const auto r = quillon::testing::RunGen(args);
    ASSERT_EQ(r.status, 0) << c.name << r.err;
    const std::optional<std::string> text = engine.Generate(c.name);
    ASSERT_TRUE(text) << c.name;
    EXPECT_EQ(*text, quillon::testing::FileText(folder / "p.dat")) << c.name;
  }
}

// The origin markers are held built in, found after every other file; as
// they are no primitive of the library, no file of their name is compared
// with them.
TEST(EnginePrimitives, HoldsTheOriginMarkersBuiltIn) {
  EnginePrimitives engine;
  EXPECT_EQ(engine.BuiltIn("zerobase.dat"), std::string(kZeroBaseText));
  EXPECT_EQ(engine.BuiltIn("point.dat"), std::string(kPointText));
  EXPECT_EQ(engine.BuiltIn("4-4edge.dat"), std::nullopt);
  EXPECT_EQ(engine.Generate("zerobase.dat"), std::nullopt);
  EXPECT_EQ(engine.Generate("point.dat"), std::nullopt);
}

TEST(EnginePrimitives, RefusesNamesItWouldNotWrite) {
  EnginePrimitives engine;
  // Looks like ours, but Quillon names these otherwise (a quarter of 8
  // divisions without the library's conventions is 2-8, with them 1-4 in
  // the 8 folder) or cannot make them (a ring of 1000, a cone of 100
  // without the conventions' names), and joints whose joining cylinder is
  // not the smaller one or too large for the title's two places.
  for (const char* name : {"2-8edge.dat", "1-4ring1000.dat", "stud.dat", "1-3edge.dat",
                           "cylj5x4.dat", "cylj5x5.dat", "cylj4x100.dat"})
    EXPECT_FALSE(engine.Generate(name)) << name;
}

}  // namespace
}  // namespace quillon::ldraw
