// Pictures of pieces placed many times, smooth shading and transparent
// faces: pixels where each must show.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "picture_support.h"
#include "temp_folder.h"

namespace quillon::viewer {
namespace {

using namespace testing;
using quillon::testing::TempFolder;

// A certified square of 8 x 8 quads facing up (-Y), 2 across, with its
// outline: large enough to be a piece of its own.
void WriteTile(const std::string& path) {
  std::ofstream out(path);
  out << "0 BFC CERTIFY CCW\n";
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      const double x0 = -1 + i * 0.25, x1 = x0 + 0.25, z0 = -1 + j * 0.25, z1 = z0 + 0.25;
      // Counter-clockwise seen from above (from -Y).
      out << "4 16 " << x0 << " 0 " << z0 << ' ' << x1 << " 0 " << z0 << ' ' << x1 << " 0 " << z1
          << ' ' << x0 << " 0 " << z1 << '\n';
    }
}

QColor At(const QImage& p, int x, int y) { return p.pixelColor(x, y); }

TEST(ScenePicture, CopiesInSeveralColoursShowTheirColoursWhereTheyStand) {
  TempFolder folder;
  WriteTile(folder / "tile.dat");
  // Red left, green right, red again in the middle: one piece, each copy
  // drawn in the colour it is placed with.
  std::ofstream(folder / "m.ldr") << "1 4 -3 0 0 1 0 0 0 1 0 0 0 1 tile.dat\n"
                                     "1 2 3 0 0 1 0 0 0 1 0 0 0 1 tile.dat\n"
                                     "1 4 0 0 0 1 0 0 0 1 0 0 0 1 tile.dat\n";
  const ldraw::Scene scene = MeshOf(folder / "m.ldr");
  ASSERT_EQ(scene.pieces.size(), 2u);  // the model's own (empty), the tile
  EXPECT_EQ(scene.pieces[1].placements.size(), 3u);
  RenderOptions bare;
  bare.edges = false;
  const QImage p = Picture(scene, ViewPreset::Top, bare);
  // 8 units across 200 pixels: the tiles' centres at 25, 100 and 175.
  EXPECT_TRUE(Reddish(At(p, 30, 100))) << At(p, 30, 100).name().toStdString();
  EXPECT_TRUE(Reddish(At(p, 100, 100)));
  EXPECT_TRUE(Greenish(At(p, 170, 100))) << At(p, 170, 100).name().toStdString();
  EXPECT_TRUE(Near(At(p, 100, 20), Background()));
}

TEST(ScenePicture, MirroredCopyKeepsItsBfcColours) {
  TempFolder folder;
  WriteTile(folder / "tile.dat");
  std::ofstream(folder / "m.ldr") << "0 BFC CERTIFY CCW\n"
                                     "1 16 -1.5 0 0 1 0 0 0 1 0 0 0 1 tile.dat\n"
                                     "1 16 1.5 0 0 -1 0 0 0 1 0 0 0 1 tile.dat\n";
  RenderOptions bfc;
  bfc.bfc = true;
  const QImage p = Picture(MeshOf(folder / "m.ldr"), ViewPreset::Top, bfc);
  EXPECT_TRUE(Greenish(At(p, 50, 100))) << At(p, 50, 100).name().toStdString();
  EXPECT_TRUE(Greenish(At(p, 150, 100))) << At(p, 150, 100).name().toStdString();
}

// The brightness along the picture's middle row from x0 to x1.
std::vector<int> Row(const QImage& p, int x0, int x1) {
  std::vector<int> row;
  for (int x = x0; x < x1; ++x) row.push_back(qGray(p.pixel(x, p.height() / 2)));
  return row;
}

int LargestStep(const std::vector<int>& row) {
  int largest = 0;
  for (size_t i = 1; i < row.size(); ++i)
    largest = std::max(largest, std::abs(row[i] - row[i - 1]));
  return largest;
}

TEST(ScenePicture, SmoothShadingGradesACylinderWhereFlatShadingSteps) {
  TempFolder folder;
  Generate({"--type", "cylinder", "--segments", "4-4"}, folder / "c.dat");
  RenderOptions smooth, flat;
  smooth.edges = flat.edges = false;
  smooth.conditionalLines = flat.conditionalLines = ConditionalLines::Off;
  flat.smooth = false;
  const ldraw::Scene scene = MeshOf(folder / "c.dat");
  // The side from the front spans about 60 to 140; its inner part.
  const std::vector<int> graded = Row(Picture(scene, ViewPreset::Front, smooth, 0), 75, 125);
  const std::vector<int> stepped = Row(Picture(scene, ViewPreset::Front, flat, 0), 75, 125);
  EXPECT_LE(LargestStep(graded), 3);
  EXPECT_GE(LargestStep(stepped), 5);
  EXPECT_NE(graded, stepped);
}

// The renderer takes scenes prepared when read; one that was not (made by
// hand) is prepared on the way and drawn alike.
TEST(ScenePicture, ASceneNotPreparedForDrawingIsDrawnAsAPreparedOne) {
  TempFolder folder;
  Generate({"--type", "cylinder", "--segments", "4-4"}, folder / "c.dat");
  const ldraw::Scene prepared = MeshOf(folder / "c.dat");
  ldraw::Scene unprepared = prepared;
  for (ldraw::Piece& piece : unprepared.pieces) piece.drawing = {};
  const QImage a = Picture(prepared, ViewPreset::Front, {}, 0),
               b = Picture(unprepared, ViewPreset::Front, {}, 0);
  EXPECT_FALSE(Near(a.pixelColor(100, 100), Background()));  // the cylinder is there
  for (int y : {60, 100, 140}) {
    EXPECT_EQ(a.pixelColor(100, y), b.pixelColor(100, y)) << y;
    EXPECT_EQ(a.pixelColor(70, y), b.pixelColor(70, y)) << y;
  }
  EXPECT_EQ(Row(a, 75, 125), Row(b, 75, 125));
}

TEST(ScenePicture, CubeStaysFlatWhenSmooth) {
  TempFolder folder;
  // A cube of six quads with its twelve edges as edge lines.
  std::ostringstream cube;
  cube << "0 BFC CERTIFY CCW\n"
          "4 16 -1 -1 -1 1 -1 -1 1 -1 1 -1 -1 1\n4 16 -1 1 1 1 1 1 1 1 -1 -1 1 -1\n"
          "4 16 -1 -1 -1 -1 1 -1 1 1 -1 1 -1 -1\n4 16 1 -1 1 1 1 1 -1 1 1 -1 -1 1\n"
          "4 16 -1 -1 1 -1 1 1 -1 1 -1 -1 -1 -1\n4 16 1 -1 -1 1 1 -1 1 1 1 1 -1 1\n";
  const int c[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1},
                       {-1, 1, -1},  {1, 1, -1},  {1, 1, 1},  {-1, 1, 1}};
  const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                            {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (const auto& e : edges)
    cube << "2 24 " << c[e[0]][0] << ' ' << c[e[0]][1] << ' ' << c[e[0]][2] << ' ' << c[e[1]][0]
         << ' ' << c[e[1]][1] << ' ' << c[e[1]][2] << '\n';
  std::ofstream(folder / "cube.dat") << cube.str();
  RenderOptions smooth, flat;
  flat.smooth = false;
  const ldraw::Scene scene = MeshOf(folder / "cube.dat");
  const QImage a = Picture(scene, ViewPreset::Iso, smooth, 0),
               b = Picture(scene, ViewPreset::Iso, flat, 0);
  // Inside each of the three faces seen: the same as flat, and even.
  for (QPoint p : {QPoint(100, 60), QPoint(70, 120), QPoint(130, 120)}) {
    EXPECT_TRUE(Near(a.pixelColor(p), b.pixelColor(p), 2)) << p.x() << ',' << p.y();
    EXPECT_TRUE(Near(a.pixelColor(p), a.pixelColor(p + QPoint(6, 4)), 2)) << p.x() << ',' << p.y();
  }
}

TEST(ScenePicture, TransparentFaceShowsTheColourBehindIt) {
  TempFolder folder;
  // Seen from above: a trans-clear (47) square above a red one.
  const std::string red = "4 4 -1 0 -1 1 0 -1 1 0 1 -1 0 1\n";
  std::ofstream(folder / "t.dat") << red << "4 47 -1 -1 -1 1 -1 -1 1 -1 1 -1 -1 1\n";
  std::ofstream(folder / "o.dat") << red
                                  << "4 15 -1 -1 -1 1 -1 -1 1 -1 1 -1 -1 1\n";  // opaque white
  RenderOptions bare, bfc;
  bare.edges = false;
  bfc.bfc = true;
  const QColor through =
      Picture(MeshOf(folder / "t.dat"), ViewPreset::Top, bare).pixelColor(100, 100);
  const QColor hidden =
      Picture(MeshOf(folder / "o.dat"), ViewPreset::Top, bare).pixelColor(100, 100);
  EXPECT_GT(through.red(), through.green() + 40) << through.name().toStdString();
  EXPECT_LT(std::abs(hidden.red() - hidden.green()), 20) << hidden.name().toStdString();
  // The BFC view stays opaque: the top square hides the red one.
  const QColor opaque =
      Picture(MeshOf(folder / "t.dat"), ViewPreset::Top, bfc).pixelColor(100, 100);
  EXPECT_GT(opaque.blue(), opaque.red() + 60)
      << opaque.name().toStdString();  // not certified: blue
}

}  // namespace
}  // namespace quillon::viewer
