// The drawing as pieces placed many times, the normals of smooth shading and
// the coarse meshes of copies small on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "ldraw/coarse_mesh.h"
#include "ldraw/model.h"
#include "ldraw/shaded_faces.h"
#include "temp_folder.h"

namespace quillon::ldraw {
namespace {

using quillon::testing::TempFolder;

// A certified file of `quads` quads in a row: a piece of its own from 64 on.
std::string Strip(int quads) {
  std::ostringstream out;
  out << "0 BFC CERTIFY CCW\n";
  for (int i = 0; i < quads; ++i)
    out << "4 16 " << i << " 0 0 " << i + 1 << " 0 0 " << i + 1 << " 0 1 " << i << " 0 1\n";
  return out.str();
}

Model ReadPieces(const std::string& path) {
  Resolver resolver;
  ModelOptions options;
  options.pieces = true;
  std::string error;
  std::optional<Model> model = ReadModel(path, resolver, ColourTable(), error, options);
  EXPECT_TRUE(model) << error;
  return model ? std::move(*model) : Model{};
}

// Reading the placed files side by side gives the model that reading them
// in turn gives: the same files in the same order, the same findings, the
// same pieces and placements; a file missing or placed twice included.
TEST(Scene, ReadingAheadGivesTheModelOfReadingInTurn) {
  TempFolder folder;
  std::ofstream(folder / "shared.dat") << Strip(3);
  std::ostringstream model;
  model << "0 BFC CERTIFY CCW\n";
  for (int i = 0; i < 24; ++i) {
    std::ofstream(folder / ("p" + std::to_string(i) + ".dat"))
        << Strip(64 + i) << "1 16 0 0 0 1 0 0 0 1 0 0 0 1 shared.dat\n";
    model << "1 " << i % 4 << " " << i << " 0 0 1 0 0 0 1 0 0 0 1 p" << (i * 7) % 24 << ".dat\n";
  }
  model << "1 4 0 0 0 1 0 0 0 1 0 0 0 1 missing.dat\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 p3.dat\n";
  std::ofstream(folder / "m.ldr") << model.str();
  auto read = [&](bool ahead) {
    Resolver resolver;
    ModelOptions options;
    options.pieces = true;
    options.readAhead = ahead;
    std::string error;
    std::optional<Model> m = ReadModel(folder / "m.ldr", resolver, ColourTable(), error, options);
    EXPECT_TRUE(m) << error;
    return m ? std::move(*m) : Model{};
  };
  const Model inTurn = read(false), ahead = read(true);
  EXPECT_EQ(ahead.filesRead, inTurn.filesRead);
  EXPECT_EQ(ahead.filesRead.size(), 26u);
  EXPECT_EQ(DiagnosticsText(ahead.report, "m.ldr"), DiagnosticsText(inTurn.report, "m.ldr"));
  EXPECT_EQ(ahead.report.counts.triangles, inTurn.report.counts.triangles);
  ASSERT_EQ(ahead.scene.pieces.size(), inTurn.scene.pieces.size());
  for (size_t i = 0; i < ahead.scene.pieces.size(); ++i) {
    const Piece &a = ahead.scene.pieces[i], &b = inTurn.scene.pieces[i];
    ASSERT_EQ(a.mesh.triangles.size(), b.mesh.triangles.size()) << i;
    ASSERT_EQ(a.placements.size(), b.placements.size()) << i;
    for (size_t k = 0; k < a.placements.size(); ++k)
      EXPECT_EQ(a.placements[k].t, b.placements[k].t) << i;
    EXPECT_EQ(a.drawing.faces.indices, b.drawing.faces.indices) << i;
  }
}

// Whatever colour a copy is placed in, it is the same piece: the piece's main
// and edge colours are the placement's to give; a mirrored copy is a piece
// of its own.
TEST(Scene, AFileIsOnePieceForEachMirroringWhateverColourItIsPlacedIn) {
  TempFolder folder;
  std::ofstream(folder / "big.dat") << Strip(64);
  std::ofstream(folder / "small.dat") << Strip(2);
  std::ofstream(folder / "m.ldr") << "0 BFC CERTIFY CCW\n"
                                     "1 4 0 0 0 1 0 0 0 1 0 0 0 1 big.dat\n"
                                     "1 4 0 5 0 1 0 0 0 1 0 0 0 1 big.dat\n"
                                     "1 2 0 9 0 1 0 0 0 1 0 0 0 1 big.dat\n"
                                     "1 4 0 0 0 -1 0 0 0 1 0 0 0 1 big.dat\n"
                                     "1 4 0 0 0 1 0 0 0 1 0 0 0 1 small.dat\n";
  const Model m = ReadPieces(folder / "m.ldr");
  ASSERT_EQ(m.scene.pieces.size(), 3u);  // the model's own, the strip, the strip mirrored
  EXPECT_EQ(m.scene.pieces[0].mesh.triangles.size(), 4u);  // the small file, merged
  EXPECT_EQ(m.scene.pieces[0].mesh.triangles.front().source, ColourSource::Own);
  const Piece& strip = m.scene.pieces[1];
  ASSERT_EQ(strip.placements.size(), 3u);
  ASSERT_EQ(strip.colours.size(), 3u);
  EXPECT_EQ(strip.placements[1].t[1], 5);
  EXPECT_EQ(strip.colours[1].face, ColourTable().Find(4)->face);
  EXPECT_EQ(strip.colours[2].face, ColourTable().Find(2)->face);
  EXPECT_EQ(strip.mesh.triangles.size(), 128u);
  EXPECT_EQ(strip.mesh.triangles.front().source, ColourSource::Main);
  // Mirrored: the corners reversed in the piece, so that its placement turns them back.
  EXPECT_EQ(m.scene.pieces[2].mesh.triangles.front().p[0].x, strip.mesh.triangles.front().p[2].x);
  EXPECT_EQ(SceneTriangles(m.scene), 4u + 4 * 128);
  const Bounds b = SceneBounds(m.scene);
  EXPECT_EQ(b.min.x, -64);
  EXPECT_EQ(b.max.y, 9);
  // The counts are the model's, as the checker reads them.
  EXPECT_EQ(m.report.counts.quads, 4u * 64 + 2);
}

// Inside a piece, 16 and 24 are the placement's, at any depth (a face of
// 16 in a file placed with 24 takes the edge colour), and the file's own
// colours stay its own; a copy in a transparent colour is a piece of its own,
// since its faces are drawn last.
TEST(Scene, APiecesMainAndEdgeColoursAreThePlacementsAndItsOwnColoursStay) {
  TempFolder folder;
  std::ofstream(folder / "inner.dat") << "3 16 0 0 0 1 0 0 0 0 1\n";
  std::ofstream(folder / "part.dat") << Strip(64) << "3 1 0 0 0 1 0 0 0 0 2\n"
                                     << "2 24 0 0 0 1 0 0\n"
                                     << "1 24 0 0 0 1 0 0 0 1 0 0 0 1 inner.dat\n";
  std::ofstream(folder / "m.ldr") << "1 4 0 0 0 1 0 0 0 1 0 0 0 1 part.dat\n"
                                     "1 2 0 5 0 1 0 0 0 1 0 0 0 1 part.dat\n"
                                     "1 33 0 9 0 1 0 0 0 1 0 0 0 1 part.dat\n";
  const Model m = ReadPieces(folder / "m.ldr");
  ASSERT_EQ(m.scene.pieces.size(),
            3u);  // the model's own, the part, the part in a transparent colour
  const Piece& part = m.scene.pieces[1];
  ASSERT_EQ(part.colours.size(), 2u);
  EXPECT_EQ(part.colours[1].face, ColourTable().Find(2)->face);
  ASSERT_EQ(part.mesh.triangles.size(), 130u);
  EXPECT_EQ(part.mesh.triangles[0].source, ColourSource::Main);
  EXPECT_EQ(part.mesh.triangles[128].source, ColourSource::Own);
  EXPECT_EQ(part.mesh.triangles[128].colour, ColourTable().Find(1)->face);
  EXPECT_EQ(part.mesh.triangles[129].source, ColourSource::Edge);
  ASSERT_EQ(part.mesh.lines.size(), 1u);
  EXPECT_EQ(part.mesh.lines[0].source, ColourSource::Edge);
  const Piece& clear = m.scene.pieces[2];
  ASSERT_EQ(clear.colours.size(), 1u);
  EXPECT_EQ(clear.colours[0].face, ColourTable().Find(33)->face);
  EXPECT_EQ(clear.mesh.triangles[0].colour,
            ColourTable().Find(33)->face);  // drawn with the transparent
}

// Submodels, embedded in an MPD or models of their own, at any depth, are
// placed through: their parts are pieces placed once for each copy, the
// submodels' matrices and colours composed into each placement; a part
// embedded in the MPD stays a piece of its own.
TEST(Scene, ThePartsOfSubmodelsArePlacedThroughThemAtAnyDepth) {
  TempFolder folder;
  std::ofstream(folder / "big.dat") << Strip(64);
  std::ofstream(folder / "outer.ldr") << "1 16 100 0 0 1 0 0 0 1 0 0 0 1 big.dat\n";
  std::ofstream(folder / "m.mpd") << "0 FILE main.ldr\n"
                                     "1 4 10 0 0 1 0 0 0 1 0 0 0 1 sub.ldr\n"
                                     "1 4 20 0 0 1 0 0 0 1 0 0 0 1 sub.ldr\n"
                                     "1 2 0 0 0 1 0 0 0 1 0 0 0 1 outer.ldr\n"
                                     "0 FILE sub.ldr\n"
                                     "1 16 0 1 0 1 0 0 0 1 0 0 0 1 inner.ldr\n"
                                     "3 16 0 0 0 1 0 0 0 0 1\n"
                                     "0 FILE inner.ldr\n"
                                     "1 16 0 0 5 1 0 0 0 1 0 0 0 1 big.dat\n"
                                     "1 16 0 0 7 1 0 0 0 1 0 0 0 1 own.dat\n"
                                     "0 FILE own.dat\n" +
                                         Strip(70);
  const Model m = ReadPieces(folder / "m.mpd");
  ASSERT_EQ(m.scene.pieces.size(), 3u);                    // the model's own, big.dat, own.dat
  EXPECT_EQ(m.scene.pieces[0].mesh.triangles.size(), 2u);  // the triangle of each copy of sub.ldr
  const Piece& big = m.scene.pieces[1];
  EXPECT_EQ(big.mesh.triangles.size(), 128u);
  ASSERT_EQ(big.placements.size(), 3u);
  EXPECT_EQ(big.placements[0].t[0], 10);
  EXPECT_EQ(big.placements[1].t[0], 20);
  EXPECT_EQ(big.placements[1].t[1], 1);
  EXPECT_EQ(big.placements[1].t[2], 5);
  EXPECT_EQ(big.colours[1].face, ColourTable().Find(4)->face);
  EXPECT_EQ(big.placements[2].t[0], 100);
  EXPECT_EQ(big.colours[2].face, ColourTable().Find(2)->face);
  EXPECT_EQ(m.scene.pieces[2].mesh.triangles.size(), 140u);
  EXPECT_EQ(m.scene.pieces[2].placements.size(), 2u);
  EXPECT_EQ(SceneTriangles(m.scene), 2u + 2 * 128 + 2 * 140 + 128);
}

Triangle Face(Vec3 a, Vec3 b, Vec3 c, Rgba colour = 0xFFFFFFFF) {
  return {{a, b, c}, colour, FaceBfc::Certified};
}

// Two faces meeting at the edge (0,0,0)-(0,0,1), folded by `degrees`.
Mesh Fold(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  Mesh mesh;
  mesh.triangles.push_back(Face({0, 0, 0}, {0, 0, 1}, {-1, 0, 0}));
  mesh.triangles.push_back(Face({0, 0, 1}, {0, 0, 0}, {std::cos(r), std::sin(r), 0}));
  return mesh;
}

bool Shared(const ShadedFaces& s) {
  return s.corners.size() == 4;
}  // else six: every corner its own

TEST(ShadeFaces, CornersJoinAcrossConditionalLinesAndStayApartAcrossEdgesAndFolds) {
  Mesh curved = Fold(20);
  curved.conditionalLines.push_back({{{0, 0, 0}, {0, 0, 1}}, {}, 0});
  EXPECT_TRUE(Shared(ShadeFaces(curved)));
  Mesh edged = Fold(20);
  edged.conditionalLines.push_back({{{0, 0, 0}, {0, 0, 1}}, {}, 0});
  edged.lines.push_back({{{0, 0, 1}, {0, 0, 0}}, 0});
  EXPECT_FALSE(Shared(ShadeFaces(edged)));
  Mesh sharp = Fold(80);
  sharp.conditionalLines.push_back({{{0, 0, 0}, {0, 0, 1}}, {}, 0});
  EXPECT_FALSE(Shared(ShadeFaces(sharp)));
  EXPECT_FALSE(Shared(ShadeFaces(Fold(20))));  // no line: only faces almost flat join
  EXPECT_TRUE(Shared(ShadeFaces(Fold(2))));
  // A joined corner's normal lies between the two faces'.
  const ShadedFaces s = ShadeFaces(curved);
  const Vec3 n = s.corners[s.indices[0]].normal;
  EXPECT_NEAR(std::atan2(n.x, -n.y) * 180 / std::numbers::pi, 10, 0.5);
}

TEST(ShadeFaces, TransparentFacesComeLast) {
  Mesh mesh;
  mesh.triangles.push_back(Face({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0xFFFFFF80));
  mesh.triangles.push_back(Face({5, 0, 0}, {6, 0, 0}, {5, 1, 0}));
  const ShadedFaces s = ShadeFaces(mesh);
  ASSERT_EQ(s.opaqueIndices, 3u);
  EXPECT_EQ(s.corners[s.indices[0]].position.x, 5);
  EXPECT_EQ(s.corners[s.indices[3]].colour, 0xFFFFFF80u);
}

// What the renderer draws is made when the model is read: every placed
// piece's smooth faces, and coarse levels for the copies of a colour
// placed often enough of a piece large enough.
TEST(PrepareDrawing, CoarseLevelsAreMadeOnReadingForTheColoursPlacedOftenEnough) {
  struct Case {
    int quads;
    int red, green;       // copies in each colour
    size_t coarseCopies;  // 0: no coarse levels
  };
  for (const Case& c : {Case{300, 8, 0, 8}, Case{300, 7, 1, 0}, Case{300, 8, 3, 8},
                        Case{300, 3, 9, 9}, Case{200, 8, 0, 0}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.quads << " quads, " << c.red << " red, " << c.green << " green");
    TempFolder folder;
    std::ofstream(folder / "big.dat") << Strip(c.quads);
    std::ofstream model(folder / "m.ldr");
    for (int i = 0; i < c.red + c.green; ++i)
      model << "1 " << (i < c.red ? 4 : 2) << " 0 " << 5 * i << " 0 1 0 0 0 1 0 0 0 1 big.dat\n";
    model.close();
    const Model m = ReadPieces(folder / "m.ldr");
    ASSERT_EQ(m.scene.pieces.size(), 2u);
    const Piece& big = m.scene.pieces[1];
    const PieceDrawing& drawing = big.drawing;
    ASSERT_TRUE(drawing.prepared);
    const ShadedFaces own = ShadeFaces(big.mesh);
    EXPECT_EQ(drawing.faces.indices, own.indices);
    EXPECT_EQ(drawing.faces.corners.size(), own.corners.size());
    const size_t coarse =
        static_cast<size_t>(std::count(drawing.mayCoarsen.begin(), drawing.mayCoarsen.end(), true));
    if (c.coarseCopies == 0) {
      EXPECT_TRUE(drawing.coarse.empty());
      continue;
    }
    EXPECT_EQ(coarse, c.coarseCopies);
    ASSERT_EQ(drawing.coarse.size(), 3u);
    for (size_t i = 0; i < drawing.coarse.size(); ++i) {
      EXPECT_LT(drawing.coarse[i].faces.indices.size(),
                own.indices.size() * 2);  // one a side at most
      if (i > 0) {
        EXPECT_LT(drawing.coarse[i].belowPixels, drawing.coarse[i - 1].belowPixels);
      }
    }
    EXPECT_FLOAT_EQ(drawing.centre.x, c.quads / 2.0f);
    EXPECT_FLOAT_EQ(drawing.radius, std::hypot(static_cast<float>(c.quads), 1.0f) / 2);
  }
}

TEST(PrepareDrawing, AMeshMadeIntoASceneIsPreparedAndAPieceNeverPlacedIsNot) {
  Mesh mesh;
  mesh.triangles.push_back(Face({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  const Scene scene = SceneOf(mesh);
  EXPECT_TRUE(scene.pieces.at(0).drawing.prepared);
  EXPECT_EQ(scene.pieces[0].drawing.faces.indices.size(), 3u);
  Scene unplaced;
  unplaced.pieces.push_back({mesh, {}, {}, {}});
  PrepareDrawing(unplaced);
  EXPECT_FALSE(unplaced.pieces[0].drawing.prepared);
}

TEST(CoarseMesh, FacesAndLinesThatCollapseGoAndThoseThatFallTogetherStayOnce) {
  Mesh mesh;
  for (int i = 0; i < 4; ++i) {
    const float x = static_cast<float>(i) / 10;
    mesh.triangles.push_back(
        Face({x, 0, 0}, {x + 0.1f, 0, 0}, {x, 1, 0}));  // thin: within one cell across
  }
  mesh.triangles.push_back(Face({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  mesh.triangles.push_back(
      Face({0.01f, 0, 0}, {1, 0, 0}, {0, 1, 0}));  // falls together with the last
  mesh.lines.push_back({{{0, 0, 0}, {1, 0, 0}}, 0});
  mesh.lines.push_back({{{0.3f, 0, 0}, {0.4f, 0, 0}}, 0});
  mesh.conditionalLines.push_back({{{0, 0, 0}, {0, 1, 0}}, {}, 0});
  const Mesh coarse = CoarseMesh(mesh, 2);
  EXPECT_EQ(coarse.triangles.size(), 1u);
  // A face not certified comes out once a side.
  for (Triangle& t : mesh.triangles) t.bfc = FaceBfc::NotCertified;
  const Mesh twoSided = CoarseMesh(mesh, 2);
  ASSERT_EQ(twoSided.triangles.size(), 2u);
  EXPECT_EQ(twoSided.triangles[0].p[0].x, twoSided.triangles[1].p[2].x);
  EXPECT_EQ(coarse.lines.size(), 1u);
  EXPECT_TRUE(coarse.conditionalLines.empty());
}

}  // namespace
}  // namespace quillon::ldraw
