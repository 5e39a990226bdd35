// The 2-8, 4-8 and 8-8 spheres: copies of the folder's own 1-8 sphere.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "generation/families/sphere_octant.h"

namespace quillon {

// A reference line's placement and file.
struct SphereReference {
  static constexpr int kColour = 16;
  SpherePoint position;
  std::array<double, 9> matrix;  // row by row, as a reference line writes it
  std::string file;
  bool operator==(const SphereReference&) const = default;
};

// How the copies are placed: mirrored in the coordinate planes, or turned
// about the axes so that every copy keeps its winding.
enum class SphereCopies { Mirrors, Rotations };

// The references of the `eighths`-8 sphere (2, 4 or 8) to
// `<folderPrefix>1-8sphe.dat`; empty for any other count.
std::vector<SphereReference> SphereCompositeReferences(int eighths, std::string_view folderPrefix,
                                                       SphereCopies copies);

}  // namespace quillon
