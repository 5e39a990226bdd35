// Expands a model graph into one flat mesh: every placement of every file,
// its colours resolved and its faces' BFC state inherited from the files
// above it.
#pragma once

#include "ldraw/colours.h"
#include "ldraw/mesh.h"
#include "ldraw/model_graph.h"
#include "ldraw/scene.h"

namespace quillon::ldraw {

// `root` must have been walked. The mesh gets exactly what the root's
// counts say (references past the limits left out).
void BuildMesh(ModelGraph& graph, int root, const ColourTable& colours, ColourEntry mainColour,
               Mesh& mesh);

// The same drawing as pieces: each file large enough built once for each
// colour and inversion it is placed with, smaller ones merged into the
// piece that places them.
void BuildScene(ModelGraph& graph, int root, const ColourTable& colours, ColourEntry mainColour,
                Scene& scene);

}  // namespace quillon::ldraw
