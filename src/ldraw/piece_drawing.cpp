#include "ldraw/piece_drawing.h"

#include <cmath>
#include <map>
#include <utility>

#include "ldraw/coarse_mesh.h"
#include "ldraw/scene.h"
#include "toolkit/parallel_work.h"

namespace quillon::ldraw {
namespace {

// Pieces placed often in one colour get coarser meshes for those copies that
// are small on screen: a level is drawn where the copy is narrower than
// `belowPixels`, which keeps its grid cells at most about five pixels wide.
struct Level {
  int cells;
  float belowPixels;
};
constexpr Level kLevels[] = {{64, 300}, {16, 80}, {6, 30}};
constexpr size_t kLevelsFromTriangles = 512, kLevelsFromPlacements = 8;

// Which placements' copies may be drawn coarse: those of a colour placed
// often enough. Empty when the piece is too small or too rarely placed.
std::vector<bool> MayCoarsen(const Piece& piece) {
  if (piece.mesh.triangles.size() < kLevelsFromTriangles || piece.placements.size() < kLevelsFromPlacements)
    return {};
  std::map<std::pair<Rgba, Rgba>, size_t> perColour;
  for (const ColourEntry& c : piece.colours) ++perColour[{c.face, c.edge}];
  std::vector<bool> may(piece.placements.size());
  for (size_t k = 0; k < may.size(); ++k)
    may[k] = k < piece.colours.size() &&
             perColour[{piece.colours[k].face, piece.colours[k].edge}] >= kLevelsFromPlacements;
  return may;
}

void AddCoarseLevels(const Mesh& mesh, PieceDrawing& drawing) {
  for (const Level& level : kLevels) {
    Mesh coarse = CoarseMesh(mesh, level.cells);
    drawing.coarse.push_back({ShadeFaces(coarse), std::move(coarse.lines), level.belowPixels});
  }
  const Bounds b = MeshBounds(mesh);
  drawing.centre = {(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, (b.min.z + b.max.z) / 2};
  drawing.radius = std::hypot(b.max.x - b.min.x, b.max.y - b.min.y, b.max.z - b.min.z) / 2;
}

}  // namespace

void PrepareDrawing(Piece& piece) {
  PieceDrawing& drawing = piece.drawing;
  drawing = {};
  drawing.prepared = true;
  drawing.faces = ShadeFaces(piece.mesh);
  drawing.mayCoarsen = MayCoarsen(piece);
  for (const bool may : drawing.mayCoarsen)
    if (may) {
      AddCoarseLevels(piece.mesh, drawing);
      break;
    }
}

void PrepareDrawing(Scene& scene) {
  // Each piece's drawing is its own, made from its own mesh: made side by
  // side, they come out as one after another would make them.
  std::vector<Piece*> placed;
  for (Piece& piece : scene.pieces)
    if (!piece.placements.empty()) placed.push_back(&piece);
  ForEachIndex(placed.size(), [&](size_t i) { PrepareDrawing(*placed[i]); });
}

}  // namespace quillon::ldraw
