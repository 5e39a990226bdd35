#include "ldraw/scene.h"

#include <algorithm>
#include <vector>

#include "toolkit/parallel_work.h"

namespace quillon::ldraw {
Bounds SceneBounds(const Scene& scene) {
  Bounds all;
  for (const Piece& piece : scene.pieces) {
    const Bounds own = MeshBounds(piece.mesh);
    if (own.empty) continue;
    // The corners of the piece's box, placed: a box around the placed piece.
    for (const Placement& at : piece.placements)
      for (int corner = 0; corner < 8; ++corner)
        all.Add(at.Apply({corner & 1 ? own.max.x : own.min.x, corner & 2 ? own.max.y : own.min.y,
                          corner & 4 ? own.max.z : own.min.z}));
  }
  return all;
}

uint64_t SceneTriangles(const Scene& scene) {
  uint64_t n = 0;
  for (const Piece& piece : scene.pieces)
    n += piece.mesh.triangles.size() * piece.placements.size();
  return n;
}

Scene SceneOf(Mesh mesh) {
  Scene scene;
  scene.pieces.push_back({std::move(mesh), {Placement()}, {ColourEntry{}}, {}});
  PrepareDrawing(scene);
  return scene;
}

void PrepareDrawing(Piece& piece) {
  piece.drawing = DrawingOf(piece.mesh, piece.placements.size(), piece.colours);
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
