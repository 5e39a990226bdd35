// A model as pieces placed many times: each piece the mesh of one file in
// one inversion, in the file's own coordinates, with every placement of it
// in the model and the colour each gives it (its main colour, 16, and edge
// colour, 24; the file's own colours stay in the piece). Memory grows with
// the distinct files, not with their copies or colours.
#pragma once

#include <vector>

#include "ldraw/geometry.h"
#include "ldraw/mesh.h"
#include "ldraw/piece_drawing.h"

namespace quillon::ldraw {

struct Piece {
  Mesh mesh;
  std::vector<Placement> placements;
  std::vector<ColourEntry> colours;  // one a placement
  PieceDrawing drawing;              // made from the rest by PrepareDrawing
};

struct Scene {
  // The first holds the model's own lines and the small files merged into
  // it, placed once where the model is.
  std::vector<Piece> pieces;
};

// Everything the scene draws, every placement counted.
Bounds SceneBounds(const Scene& scene);
// The faces drawn, every placement counted.
uint64_t SceneTriangles(const Scene& scene);
// `mesh` as a scene of one piece placed once, prepared for drawing.
Scene SceneOf(Mesh mesh);
// Fills `piece.drawing` from its mesh, placements and colours (DrawingOf).
void PrepareDrawing(Piece& piece);
// Every piece of `scene` placed at least once, on the usable processors.
void PrepareDrawing(Scene& scene);

}  // namespace quillon::ldraw
