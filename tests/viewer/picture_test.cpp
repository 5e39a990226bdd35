// Pictures of small primitives: pixels where the geometry must show.
#include <gtest/gtest.h>

#include <functional>

#include "picture_support.h"
#include "temp_folder.h"

namespace quillon::viewer {
namespace {

using namespace testing;
using quillon::testing::TempFolder;

TEST(Picture, DiscFromAboveShowsTheMainColourInsideTheBackground) {
  TempFolder folder;
  Generate({"--type", "disc", "--segments", "4-4"}, folder / "disc.dat");
  const QImage p = Picture(MeshOf(folder / "disc.dat"), ViewPreset::Top);
  EXPECT_TRUE(Yellowish(p.pixelColor(100, 100))) << p.pixelColor(100, 100).name().toStdString();
  for (QPoint corner : {QPoint(2, 2), QPoint(197, 2), QPoint(2, 197), QPoint(197, 197)})
    EXPECT_TRUE(Near(p.pixelColor(corner), Background()));
}

// Axes of unit length from the origin: +X red, -Y (up) green, -Z (front)
// blue. Where each shows against the others says which way the view turns.
struct OrientationCase {
  const char* name;
  ViewPreset view;
  std::function<void(QPointF red, QPointF green, QPointF blue)> check;
};
void PrintTo(const OrientationCase& c, std::ostream* os) { *os << c.name; }

QPointF Centroid(const QImage& p, const std::function<bool(QColor)>& is) {
  QPointF sum;
  int n = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (is(p.pixelColor(x, y))) sum += QPointF(x, y), ++n;
  return n ? sum / n : QPointF(-1, -1);
}

class Orientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(Orientation, AxesPointWhereTheViewSays) {
  TempFolder folder;
  std::ofstream(folder / "axes.dat") << "2 4 0 0 0 1 0 0\n2 2 0 0 0 0 -1 0\n2 1 0 0 0 0 0 -1\n";
  // Without multisampling: the blend of a line's edge with the background
  // would pass for another colour.
  const QImage p = Picture(MeshOf(folder / "axes.dat"), GetParam().view, {}, 0);
  GetParam().check(
      Centroid(p, [](QColor c) { return c.red() > 100 && c.green() < 90 && c.blue() < 90; }),
      Centroid(p, [](QColor c) { return c.green() > 70 && c.red() < 90 && c.blue() < 90; }),
      Centroid(p, [](QColor c) { return c.blue() > 100 && c.red() < 90 && c.green() < 120; }));
}

// Screen y grows downwards.
INSTANTIATE_TEST_SUITE_P(
    Views, Orientation,
    ::testing::Values(OrientationCase{"Front", ViewPreset::Front,
                                      [](QPointF r, QPointF g, QPointF) {
                                        EXPECT_GT(r.x(), g.x() + 20);  // right is +X
                                        EXPECT_LT(g.y(), r.y() - 20);  // up is -Y
                                      }},
                      OrientationCase{"Back", ViewPreset::Back,
                                      [](QPointF r, QPointF g, QPointF) {
                                        EXPECT_LT(r.x(), g.x() - 20);
                                        EXPECT_LT(g.y(), r.y() - 20);
                                      }},
                      OrientationCase{"Top", ViewPreset::Top,
                                      [](QPointF r, QPointF, QPointF b) {
                                        EXPECT_GT(r.x(), b.x() + 20);
                                        EXPECT_GT(b.y(), r.y() + 20);  // the front at the bottom
                                      }},
                      OrientationCase{"Bottom", ViewPreset::Bottom,
                                      [](QPointF r, QPointF, QPointF b) {
                                        EXPECT_GT(r.x(), b.x() + 20);
                                        EXPECT_LT(b.y(), r.y() - 20);
                                      }},
                      OrientationCase{"Left", ViewPreset::Left,
                                      [](QPointF, QPointF g, QPointF b) {
                                        EXPECT_GT(b.x(), g.x() + 20);  // the front to the right
                                        EXPECT_LT(g.y(), b.y() - 20);
                                      }},
                      OrientationCase{"Right", ViewPreset::Right,
                                      [](QPointF, QPointF g, QPointF b) {
                                        EXPECT_LT(b.x(), g.x() - 20);
                                        EXPECT_LT(g.y(), b.y() - 20);
                                      }},
                      OrientationCase{"Iso", ViewPreset::Iso,
                                      [](QPointF r, QPointF g, QPointF b) {
                                        // From the front right, above: +X to the lower right,
                                        // the front to the lower left.
                                        EXPECT_GT(r.x(), g.x() + 10);
                                        EXPECT_LT(b.x(), g.x() - 10);
                                        EXPECT_LT(g.y(), r.y() - 10);
                                        EXPECT_LT(g.y(), b.y() - 10);
                                      }}),
    [](const auto& info) { return std::string(info.param.name); });

struct BfcCase {
  const char* winding;
  bool declaredCw;  // the CCW disc's lines under a CW declaration
  ViewPreset view;
  bool green;
};

class BfcView : public ::testing::TestWithParam<BfcCase> {};

// Quillon's CW disc lists its corners the other way round, so it faces up
// as the CCW disc does; the same corners declared CW face down.
TEST_P(BfcView, FrontGreenBackRed) {
  TempFolder folder;
  Generate({"--type", "disc", "--segments", "4-4", "--winding", GetParam().winding},
           folder / "d.dat");
  if (GetParam().declaredCw) {
    std::string text = quillon::testing::FileText(folder / "d.dat");
    const size_t at = text.find("0 BFC CERTIFY CCW");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 17, "0 BFC CERTIFY CW");
    std::ofstream(folder / "d.dat", std::ios::binary) << text;
  }
  RenderOptions options;
  options.bfc = true;
  const QColor centre =
      Picture(MeshOf(folder / "d.dat"), GetParam().view, options).pixelColor(100, 100);
  EXPECT_TRUE(GetParam().green ? Greenish(centre) : Reddish(centre)) << centre.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windings, BfcView,
                         ::testing::Values(BfcCase{"ccw", false, ViewPreset::Top, true},
                                           BfcCase{"ccw", false, ViewPreset::Bottom, false},
                                           BfcCase{"ccw", true, ViewPreset::Top, false},
                                           BfcCase{"ccw", true, ViewPreset::Bottom, true},
                                           BfcCase{"cw", false, ViewPreset::Top, true},
                                           BfcCase{"cw", false, ViewPreset::Bottom, false}));

TEST(Picture, FilesNotCertifiedShowInTheThirdColour) {
  TempFolder folder;
  Generate({"--type", "disc", "--segments", "4-4", "--winding", "nocertify"}, folder / "d.dat");
  RenderOptions options;
  options.bfc = true;
  const QColor centre =
      Picture(MeshOf(folder / "d.dat"), ViewPreset::Top, options).pixelColor(100, 100);
  EXPECT_TRUE(centre.blue() > centre.red() + 60 && centre.blue() > centre.green() + 30)
      << centre.name().toStdString();
}

// Columns of the middle row where `lines` is clearly darker than `bare`.
std::vector<int> LineColumns(const QImage& lines, const QImage& bare) {
  std::vector<int> columns;
  const int y = lines.height() / 2;
  for (int x = 0; x < lines.width(); ++x)
    if (qGray(lines.pixel(x, y)) + 30 < qGray(bare.pixel(x, y))) columns.push_back(x);
  return columns;
}

TEST(Picture, ConditionalLinesShowAtTheSilhouetteOnly) {
  TempFolder folder;
  Generate({"--type", "cylinder", "--segments", "4-4"}, folder / "c.dat");
  const ldraw::Scene mesh = MeshOf(folder / "c.dat");
  ASSERT_FALSE(mesh.pieces.at(0).mesh.conditionalLines.empty());
  RenderOptions visible, all, off;
  all.conditionalLines = ConditionalLines::All;
  off.conditionalLines = ConditionalLines::Off;
  const QImage bare = Picture(mesh, ViewPreset::Front, off);
  // The cylinder spans about 60 to 140 across; only its outline gets lines.
  for (int x : LineColumns(Picture(mesh, ViewPreset::Front, visible), bare))
    EXPECT_TRUE(x < 70 || x > 130) << "a line across the front at " << x;
  const std::vector<int> allColumns = LineColumns(Picture(mesh, ViewPreset::Front, all), bare);
  EXPECT_TRUE(
      std::any_of(allColumns.begin(), allColumns.end(), [](int x) { return x > 80 && x < 120; }));
  // At the outline the lines stand against the background.
  const QImage outline = Picture(mesh, ViewPreset::Front, visible);
  int darkOutside = 0;
  for (int x = 50; x < 70; ++x) darkOutside += qGray(outline.pixel(x, 100)) < 160;
  for (int x = 130; x < 150; ++x) darkOutside += qGray(outline.pixel(x, 100)) < 160;
  EXPECT_GE(darkOutside, 2);
}

// Conditional lines whose control points lie on the lines themselves, the
// verdict of each a matter of rounding: whatever it is, a line is shown or
// hidden whole, so every pixel a line darkens in the visible mode is one the
// same line darkens when all are drawn (an end hidden alone would streak
// towards a corner of the picture).
TEST(Picture, AConditionalLineIsShownOrHiddenWhole) {
  TempFolder folder;
  std::string text = "0 Lines on their own controls\n2 24 -60 0 -60 60 0 60\n";
  for (int i = 0; i < 24; ++i)
    for (int j = 0; j < 24; ++j) {
      const double x = -48 + 4 * i, z = -48 + 4 * j, dx = 1 + (i * 7 + j * 3) % 5,
                   dz = ((i + j * 5) % 7) - 3;
      auto point = [&](double k) {
        return std::to_string(x + k * dx) + " 0 " + std::to_string(z + k * dz);
      };
      text += "5 0 " + point(0) + " " + point(1) + " " + point(-1) + " " + point(3) + "\n";
    }
  quillon::testing::WriteText(folder / "clines.dat", text);
  const ldraw::Scene mesh = MeshOf(folder / "clines.dat");
  RenderOptions visible, all, off;
  all.conditionalLines = ConditionalLines::All;
  off.conditionalLines = ConditionalLines::Off;
  for (ViewPreset view : {ViewPreset::Iso, ViewPreset::Top, ViewPreset::Front}) {
    const QImage bare = Picture(mesh, view, off), shown = Picture(mesh, view, visible),
                 every = Picture(mesh, view, all);
    int strays = 0;
    for (int y = 1; y + 1 < bare.height(); ++y)
      for (int x = 1; x + 1 < bare.width(); ++x) {
        if (qGray(shown.pixel(x, y)) + 30 >= qGray(bare.pixel(x, y))) continue;
        bool drawnByAll = false;  // in reach of a line of the picture of all
        for (int v = -1; v <= 1; ++v)
          for (int u = -1; u <= 1; ++u)
            drawnByAll = drawnByAll ||
                         qGray(every.pixel(x + u, y + v)) + 30 < qGray(bare.pixel(x + u, y + v));
        strays += !drawnByAll;
      }
    EXPECT_EQ(strays, 0) << "view " << static_cast<int>(view);
  }
}

TEST(Picture, EdgesOnTopOfFacesAndOff) {
  TempFolder folder;
  // A unit circle of edge lines on a square face, seen from above.
  Generate({"--type", "circle", "--segments", "4-4"}, folder / "e.dat");
  std::ofstream(folder / "m.dat") << "1 16 0 0 0 1 0 0 0 1 0 0 0 1 e.dat\n"
                                     "4 16 -1.2 0 -1.2 1.2 0 -1.2 1.2 0 1.2 -1.2 0 1.2\n";
  const ldraw::Scene mesh = MeshOf(folder / "m.dat");
  RenderOptions noEdges;
  noEdges.edges = false;
  const QImage bare = Picture(mesh, ViewPreset::Top, noEdges);
  // The circle crosses the middle row twice, over the square's face.
  const std::vector<int> columns = LineColumns(Picture(mesh, ViewPreset::Top), bare);
  ASSERT_FALSE(columns.empty());
  EXPECT_LT(columns.front(), 100);
  EXPECT_GT(columns.back(), 100);
  EXPECT_TRUE(Yellowish(bare.pixelColor(100, 100)));
}

TEST(Picture, WireframeShowsOutlinesOnly) {
  TempFolder folder;
  std::ofstream(folder / "q.dat") << "4 16 -1 0 -1 1 0 -1 1 0 1 -1 0 1\n";
  const ldraw::Scene mesh = MeshOf(folder / "q.dat");
  RenderOptions wire;
  wire.wireframe = true;
  // Off the diagonal that splits the quad: face, or nothing.
  EXPECT_TRUE(Yellowish(Picture(mesh, ViewPreset::Top).pixelColor(130, 80)));
  const QImage outline = Picture(mesh, ViewPreset::Top, wire);
  EXPECT_TRUE(Near(outline.pixelColor(130, 80), Background()));
  int drawn = 0;
  for (int x = 0; x < 200; ++x) drawn += !Near(outline.pixelColor(x, 100), Background());
  EXPECT_GE(drawn, 3);  // two sides and the diagonal cross the middle row
}

}  // namespace
}  // namespace quillon::viewer
