// Every type quillon-gen writes renders through quillon-view, as shown and
// in the BFC view; the pictures are kept in the build's screenshots folder
// to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "../temp_folder.h"
#include "picture_support.h"

namespace quillon::viewer {
namespace {

using namespace testing;

struct TypeCase {
  const char* type;
  std::vector<std::string> args;
};

class EveryType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(EveryType, RendersHeadless) {
  quillon::testing::TempFolder folder;
  const std::string dat = folder / "p.dat";
  Generate(GetParam().args, dat);
  std::filesystem::create_directories(QUILLON_SCREENSHOT_DIR);
  const std::string shot = std::string(QUILLON_SCREENSHOT_DIR) + "/view-" + GetParam().type;
  const std::string png = shot + "-bfc.png";
  const auto check = quillon::testing::RunProgram(QUILLON_VIEW_PATH, {dat, "--check", "--library", folder / "none"});
  EXPECT_EQ(check.status, 0) << check.out;
  // In the BFC view nothing is hidden: the inside of a cone seen from
  // above is the back of its faces.
  const auto r = quillon::testing::RunProgram(QUILLON_VIEW_PATH, {dat, "-o", png, "--size", "400x300", "--bfc"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto shown = quillon::testing::RunProgram(QUILLON_VIEW_PATH, {dat, "-o", shot + ".png", "--size", "400x300"});
  EXPECT_EQ(shown.status, 0) << shown.err;
  const QImage picture(QString::fromStdString(png));
  ASSERT_EQ(picture.size(), QSize(400, 300));
  int drawn = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) drawn += !Near(picture.pixelColor(x, y), Background(), 3);
  EXPECT_GT(drawn, 150) << "little of the picture shows the primitive";
}

INSTANTIATE_TEST_SUITE_P(
    Types, EveryType,
    ::testing::Values(
        TypeCase{"circle", {"--type", "circle", "--segments", "4-4"}},
        TypeCase{"ring", {"--type", "ring", "--size", "2", "--segments", "3-4"}},
        TypeCase{"cone", {"--type", "cone", "--size", "2", "--segments", "3-4"}},
        TypeCase{"torus", {"--type", "torus", "--segments", "3-4"}},
        TypeCase{"cylinder", {"--type", "cylinder", "--segments", "3-4"}},
        TypeCase{"disc", {"--type", "disc", "--segments", "3-4"}},
        TypeCase{"disc-negative", {"--type", "disc-negative", "--segments", "4-4"}},
        TypeCase{"chord", {"--type", "chord", "--segments", "2-4"}},
        TypeCase{"dish", {"--type", "dish", "--size", "2", "--segments", "4-4"}},
        TypeCase{"cylinder-open", {"--type", "cylinder-open", "--segments", "3-4"}},
        TypeCase{"cylinder-closed", {"--type", "cylinder-closed", "--segments", "3-4"}},
        TypeCase{"cylinder-closed-plain", {"--type", "cylinder-closed-plain", "--segments", "3-4"}},
        TypeCase{"cylinder-closed-no-rims", {"--type", "cylinder-closed-no-rims", "--segments", "3-4"}},
        TypeCase{"cylinder-plain", {"--type", "cylinder-plain", "--segments", "3-4"}},
        TypeCase{"cylinder-sloped", {"--type", "cylinder-sloped", "--segments", "3-4"}},
        TypeCase{"cylinder-sloped-convex", {"--type", "cylinder-sloped-convex", "--segments", "2-4"}},
        TypeCase{"cylinder-sloped-edge", {"--type", "cylinder-sloped-edge", "--segments", "3-4"}},
        TypeCase{"disc-negative-tangent", {"--type", "disc-negative-tangent", "--segments", "3-4"}},
        TypeCase{"disc-negative-truncated", {"--type", "disc-negative-truncated", "--segments", "3"}},
        TypeCase{"sphere", {"--type", "sphere", "--segments", "2-4"}},
        TypeCase{"adapter-ring-hires", {"--type", "adapter-ring-hires", "--divisions", "48", "--segments", "1-4"}}),
    [](const auto& info) {
      std::string n;
      for (char c : std::string(info.param.type)) n += c == '-' ? '_' : c;
      return n;
    });

}  // namespace
}  // namespace quillon::viewer
