#include "generation/families/sphere_composites.h"

#include <span>

namespace quillon {
namespace {

using Matrix = std::array<double, 9>;

constexpr Matrix Mirror(int sx, int sy, int sz) {
  return {1.0 * sx, 0, 0, 0, 1.0 * sy, 0, 0, 0, 1.0 * sz};
}

constexpr std::array<Matrix, 2> kMirrorsHalf = {Mirror(1, 1, 1), Mirror(-1, 1, 1)};
constexpr std::array<Matrix, 4> kMirrorsQuarter = {Mirror(1, 1, 1), Mirror(1, 1, -1),
                                                   Mirror(-1, 1, 1), Mirror(-1, 1, -1)};
constexpr std::array<Matrix, 8> kMirrorsWhole = {Mirror(1, 1, 1),   Mirror(1, 1, -1),
                                                 Mirror(1, -1, 1),  Mirror(1, -1, -1),
                                                 Mirror(-1, 1, 1),  Mirror(-1, 1, -1),
                                                 Mirror(-1, -1, 1), Mirror(-1, -1, -1)};

// Each turn is named for the octant it carries x, y, z >= 0 to.
constexpr Matrix kToPPP = {1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr Matrix kToMPP = {0, 0, -1, 0, 1, 0, 1, 0, 0};
constexpr Matrix kToMPM = {-1, 0, 0, 0, 1, 0, 0, 0, -1};
constexpr Matrix kToPPM = {0, 0, 1, 0, 1, 0, -1, 0, 0};
constexpr Matrix kToMMP = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
constexpr Matrix kToMMM = {0, 0, -1, 0, -1, 0, -1, 0, 0};
constexpr Matrix kToPMM = {1, 0, 0, 0, -1, 0, 0, 0, -1};
constexpr Matrix kToPMP = {0, 0, 1, 0, -1, 0, 1, 0, 0};

constexpr std::array<Matrix, 2> kTurnsHalf = {kToPPP, kToMPP};
constexpr std::array<Matrix, 4> kTurnsQuarter = {kToPPP, kToMPP, kToMPM, kToPPM};
constexpr std::array<Matrix, 8> kTurnsWhole = {kToPPP, kToPPM, kToMPM, kToMPP,
                                               kToMMP, kToMMM, kToPMM, kToPMP};

std::span<const Matrix> Placements(int eighths, SphereCopies copies) {
  const bool turned = copies == SphereCopies::Rotations;
  switch (eighths) {
    case 2:
      return turned ? std::span<const Matrix>(kTurnsHalf) : std::span<const Matrix>(kMirrorsHalf);
    case 4:
      return turned ? std::span<const Matrix>(kTurnsQuarter)
                    : std::span<const Matrix>(kMirrorsQuarter);
    case 8:
      return turned ? std::span<const Matrix>(kTurnsWhole) : std::span<const Matrix>(kMirrorsWhole);
    default: return {};
  }
}

}  // namespace

std::vector<SphereReference> SphereCompositeReferences(int eighths, std::string_view folderPrefix,
                                                       SphereCopies copies) {
  const std::string file = std::string(folderPrefix) + "1-8sphe.dat";
  std::vector<SphereReference> references;
  for (const Matrix& m : Placements(eighths, copies)) references.push_back({{}, m, file});
  return references;
}

}  // namespace quillon
