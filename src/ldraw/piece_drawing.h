// What the renderer needs of a piece beyond its mesh, made once when the
// model is read rather than in the frame that first draws it: the faces
// with their smooth normals, and, for a piece placed often in one colour,
// coarser meshes for its copies that are small on screen.
#pragma once

#include <cstdint>
#include <vector>

#include "ldraw/geometry.h"
#include "ldraw/mesh.h"
#include "ldraw/shaded_faces.h"

namespace quillon::ldraw {

struct Piece;
struct Scene;

// A coarse mesh (no conditional lines), drawn for a copy narrower than
// `belowPixels` on screen. Every face that is not certified is there once
// for each side, so its back faces may be left out.
struct CoarseLevel {
  ShadedFaces faces;
  std::vector<EdgeLine> lines;
  float belowPixels = 0;
};

struct PieceDrawing {
  bool prepared = false;
  ShadedFaces faces;                // the piece's own mesh
  std::vector<CoarseLevel> coarse;  // finest first; empty when no copy may be coarse
  std::vector<bool> mayCoarsen;     // a placement's copies may use the coarse levels
  Vec3 centre;                      // of the mesh's box, and half its diagonal
  float radius = 0;
};

// Fills `piece.drawing` from its mesh, placements and colours.
void PrepareDrawing(Piece& piece);
// Every piece of `scene` placed at least once, on the usable processors.
void PrepareDrawing(Scene& scene);

}  // namespace quillon::ldraw
