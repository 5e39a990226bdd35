#include "ldraw/singular_matrix.h"

#include <algorithm>
#include <cmath>

#include "ldraw/check_codes.h"
#include "ldraw/quoted_text.h"

namespace quillon::ldraw {
namespace {

// Relative to the matrix's largest entry (cubed, for the determinant).
constexpr double kSingular = 1e-9;
// How thick referenced geometry may be and still count as flat.
constexpr double kFlat = 0.0001;

double Determinant(const float* m) {
  return double(m[0]) * (double(m[4]) * m[8] - double(m[5]) * m[7]) -
         double(m[1]) * (double(m[3]) * m[8] - double(m[5]) * m[6]) +
         double(m[2]) * (double(m[3]) * m[7] - double(m[4]) * m[6]);
}

// The extent of the box along `n` (not normalised: scaled by |n|).
double Extent(const Box& box, const double n[3]) {
  double lo = 0, hi = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const double p[3] = {corner & 1 ? box.max[0] : box.min[0], corner & 2 ? box.max[1] : box.min[1],
                         corner & 4 ? box.max[2] : box.min[2]};
    const double d = p[0] * n[0] + p[1] * n[1] + p[2] * n[2];
    lo = corner == 0 ? d : std::min(lo, d);
    hi = corner == 0 ? d : std::max(hi, d);
  }
  return hi - lo;
}

// Whether the geometry in `box` is flat along every direction the matrix
// `m` (row-major a..i) sends to nothing.
bool FlatWhereCollapsed(const float* m, double scale, const Box& box) {
  if (box.empty) return true;
  bool anyColumn = false;
  for (int j = 0; j < 3; ++j) {
    const bool zero = std::fabs(m[j]) <= kSingular * scale &&
                      std::fabs(m[3 + j]) <= kSingular * scale &&
                      std::fabs(m[6 + j]) <= kSingular * scale;
    if (!zero) continue;
    anyColumn = true;
    if (box.max[j] - box.min[j] > kFlat) return false;
  }
  if (anyColumn) return true;
  // No zero column: the collapsed direction is across two rows that are
  // not parallel (the largest of the three cross products).
  double best[3] = {0, 0, 0}, bestLength = 0;
  for (int a = 0; a < 3; ++a) {
    const float* r = m + 3 * a;
    const float* s = m + 3 * ((a + 1) % 3);
    const double n[3] = {double(r[1]) * s[2] - double(r[2]) * s[1],
                         double(r[2]) * s[0] - double(r[0]) * s[2],
                         double(r[0]) * s[1] - double(r[1]) * s[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length > bestLength) bestLength = length, std::copy(n, n + 3, best);
  }
  if (bestLength == 0) return false;  // rank 1 or 0 without a zero column: a line or a point
  return Extent(box, best) <= kFlat * bestLength;
}

}  // namespace

void CheckSingularMatrices(ModelGraph& graph, const Node& node, Report& out) {
  for (const Command& c : node.unit->parsed.commands) {
    if (c.kind != CommandKind::Reference) continue;
    const float* m = c.f + 3;
    double scale = 0;
    for (int i = 0; i < 9; ++i) scale = std::max(scale, double(std::fabs(m[i])));
    if (scale > 0 && std::fabs(Determinant(m)) > kSingular * scale * scale * scale) continue;
    // What a reference leads nowhere squashes is unknown; it is reported as such.
    const int32_t target = node.targets[c.name];
    if (target < 0 || FlatWhereCollapsed(m, scale, graph.At(target).box)) continue;
    out.Add(MakeDiagnostic(node.shown, c.line, Check::SingularMatrix,
                           "the matrix of " + QuoteForMessage(node.unit->parsed.names[c.name]) +
                               " has determinant 0 and squashes it flat"));
  }
}

}  // namespace quillon::ldraw
