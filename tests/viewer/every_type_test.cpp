// Every type quillon-gen writes renders through quillon-view, as shown and
// in the BFC view; the pictures are kept in the build's screenshots folder
// to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <map>

#include "generation/types/primitive_types.h"
#include "picture_support.h"
#include "temp_folder.h"

namespace quillon::viewer {
namespace {

using namespace testing;

struct TypeCase {
  const char* type;
  std::vector<std::string> args;
  // Draws faces of its own. The triangles-to-normal adapter ring is made of
  // references to 1-16chrd.dat alone, and the chord of one segment in 16
  // that Quillon makes has no faces: without a library it shows nothing.
  bool drawsWithoutLibrary = true;
};

class EveryType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(EveryType, RendersHeadless) {
  quillon::testing::TempFolder folder;
  const std::string dat = folder / "p.dat";
  Generate(GetParam().args, dat);
  std::filesystem::create_directories(QUILLON_SCREENSHOT_DIR);
  const std::string shot = std::string(QUILLON_SCREENSHOT_DIR) + "/view-" + GetParam().type;
  const std::string png = shot + "-bfc.png";
  const auto check = quillon::testing::RunProgram(QUILLON_VIEW_PATH,
                                                  {dat, "--check", "--library", folder / "none"});
  EXPECT_TRUE(quillon::testing::ReadWhole(check.out)) << check.out;
  // In the BFC view nothing is hidden: the inside of a cone seen from
  // above is the back of its faces.
  const auto r = quillon::testing::RunProgram(QUILLON_VIEW_PATH,
                                              {dat, "-o", png, "--size", "400x300", "--bfc"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto shown = quillon::testing::RunProgram(QUILLON_VIEW_PATH,
                                                  {dat, "-o", shot + ".png", "--size", "400x300"});
  EXPECT_EQ(shown.status, 0) << shown.err;
  const QImage picture(QString::fromStdString(png));
  ASSERT_EQ(picture.size(), QSize(400, 300));
  int drawn = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) drawn += !Near(picture.pixelColor(x, y), Background(), 3);
  if (GetParam().drawsWithoutLibrary)
    EXPECT_GT(drawn, 150) << "little of the picture shows the primitive";
  else
    EXPECT_EQ(drawn, 0) << "the picture shows more than nothing: look at it and at this case";
}

// Every row of the type table, at 3-4 unless the type shows better otherwise
// or is made only so.
std::vector<TypeCase> EveryTypeOfTheTable() {
  const std::map<std::string, std::vector<std::string>> inputs = {
      {"circle", {"--segments", "4-4"}},
      {"ring", {"--size", "2", "--segments", "3-4"}},
      {"cone", {"--size", "2", "--segments", "3-4"}},
      {"disc-negative", {"--segments", "4-4"}},
      {"chord", {"--segments", "2-4"}},
      {"dish", {"--size", "2", "--segments", "4-4"}},
      {"cylinder-sloped-convex", {"--segments", "2-4"}},
      {"disc-negative-truncated", {"--segments", "3"}},
      {"sphere", {"--segments", "2-4"}},
      {"adapter-ring", {"--segments", "4-4"}},
      {"adapter-ring-hires", {"--divisions", "48", "--segments", "1-4"}},
      {"torus-mixed", {"--divisions", "48", "--segments", "1-4"}},
      {"cylinder-joint", {"--segments", "4-4", "--major", "5", "--tube", "4"}},
  };
  std::vector<TypeCase> cases;
  for (const PrimitiveType& type : PrimitiveTypes()) {
    const auto it = inputs.find(type.commandName);
    std::vector<std::string> args = {"--type", type.commandName};
    if (it == inputs.end())
      args.insert(args.end(), {"--segments", "3-4"});
    else
      args.insert(args.end(), it->second.begin(), it->second.end());
    cases.push_back({type.commandName, args, type.index != kAdapterRing});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Types, EveryType, ::testing::ValuesIn(EveryTypeOfTheTable()),
                         [](const auto& info) {
                           std::string n;
                           for (char c : std::string(info.param.type)) n += c == '-' ? '_' : c;
                           return n;
                         });

}  // namespace
}  // namespace quillon::viewer
