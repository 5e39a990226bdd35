#include "ldraw/winding_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "ldraw/check_codes.h"
#include "ldraw/geometry.h"

namespace quillon::ldraw {
namespace {

using Point = std::array<double, 3>;
// A corner as the faces meeting there share it: in thousandths of an LDU.
using Key = std::array<int64_t, 3>;

struct KeyHash {
  size_t operator()(const Key& k) const {
    return std::hash<int64_t>{}(k[0] * 73856093 ^ k[1] * 19349663 ^ k[2] * 83492791);
  }
};

struct Face {
  std::array<int, 4> corners{};  // vertex ids, wound counter-clockwise as the file means it
  int count = 3;
  int line = 0;  // the checked file's line it comes from
};

// A placed file still to expand.
struct Pending {
  int node;
  Placement placement;
  bool inverted;  // INVERTNEXT and mirroring matrices, summed
  int line;       // the checked file's type 1 line that placed it (0: the file itself)
};

class Surface {
 public:
  int Vertex(const Point& p) {
    const Key k = {std::llround(p[0] * 1000), std::llround(p[1] * 1000), std::llround(p[2] * 1000)};
    const auto [it, added] = ids_.try_emplace(k, static_cast<int>(points_.size()));
    if (added) points_.push_back(p);
    return it->second;
  }
  const Point& At(int id) const { return points_[static_cast<size_t>(id)]; }
  std::vector<Face> faces;

 private:
  std::unordered_map<Key, int, KeyHash> ids_;
  std::vector<Point> points_;
};

Point Apply(const Placement& p, const float* v) {
  Point r;
  for (int i = 0; i < 3; ++i)
    r[i] = p.m[i * 3] * v[0] + p.m[i * 3 + 1] * v[1] + p.m[i * 3 + 2] * v[2] + p.t[i];
  return r;
}

bool HasArea(const Point* p, int count) {
  double n[3] = {0, 0, 0};  // Newell's normal, twice the vector area
  for (int i = 0; i < count; ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % count];
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  return n[0] * n[0] + n[1] * n[1] + n[2] * n[2] > 1e-12;
}

// Every certified face below `index`, placed; false past the budget.
bool Expand(ModelGraph& graph, int index, Surface& surface) {
  std::vector<Pending> pending{{index, Placement(), false, 0}};
  size_t work = 0;
  while (!pending.empty()) {
    const Pending item = pending.back();
    pending.pop_back();
    const Node& node = graph.At(item.node);
    bool clockwise = node.unit->parsed.clockwise, invertNext = false, clip = true;
    for (const Command& c : node.unit->parsed.commands) {
      if (++work > 4 * kWindingFaceBudget) return false;
      switch (c.kind) {
        case CommandKind::Winding: clockwise = c.clockwise; break;
        case CommandKind::Clip: clip = true; break;
        case CommandKind::NoClip: clip = false; break;
        case CommandKind::InvertNext: invertNext = true; break;
        case CommandKind::Reference: {
          const int32_t target = node.targets[c.name];
          const bool next = invertNext;
          invertNext = false;
          if (target < 0 || !clip || !graph.At(target).unit->parsed.certified) break;
          const Placement local = PlacementOf(c);
          pending.push_back({target, item.placement.Then(local),
                             (item.inverted != next) != (local.Determinant() < 0),
                             item.line ? item.line : c.line});
          break;
        }
        case CommandKind::Triangle:
        case CommandKind::Quad: {
          invertNext = false;
          if (!clip) break;
          if (surface.faces.size() >= kWindingFaceBudget) return false;
          Face face;
          face.count = c.kind == CommandKind::Triangle ? 3 : 4;
          face.line = item.line ? item.line : c.line;
          Point p[4];
          for (int i = 0; i < face.count; ++i) p[i] = Apply(item.placement, c.f + 3 * i);
          // A face that covers nothing has no side to face (and is reported as degenerate).
          if (!HasArea(p, face.count)) break;
          for (int i = 0; i < face.count; ++i) face.corners[i] = surface.Vertex(p[i]);
          // Mirrored placements turn the winding over, as does CW.
          if (item.inverted != clockwise)
            std::reverse(face.corners.begin(), face.corners.begin() + face.count);
          surface.faces.push_back(face);
          break;
        }
        default: invertNext = false; break;
      }
    }
  }
  return true;
}

struct Edge {
  int faces[2] = {-1, -1};
  bool forward[2] = {false, false};  // the face runs it from the lower id to the higher
  int count = 0;
};

struct EdgeHash {
  size_t operator()(const std::pair<int, int>& e) const {
    return std::hash<uint64_t>{}((static_cast<uint64_t>(e.first) << 32) ^
                                 static_cast<uint32_t>(e.second));
  }
};

double Volume(const Surface& s, const Face& f, bool flip) {
  double v = 0;
  for (int i = 1; i + 1 < f.count; ++i) {
    const Point& a = s.At(f.corners[0]);
    Point b = s.At(f.corners[i]), c = s.At(f.corners[i + 1]);
    if (flip) std::swap(b, c);
    v += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
         a[2] * (b[0] * c[1] - b[1] * c[0]);
  }
  return v / 6;
}

}  // namespace

void CheckWinding(ModelGraph& graph, int index, Report& out) {
  const Node& node = graph.At(index);
  if (!node.unit->parsed.certified) return;
  // A file whose faces are known to pass the budget is not expanded at all:
  // a model of thousands of copies would cost seconds for nothing.
  if (node.total.saturated || node.total.Faces() > kWindingFaceBudget) return;
  Surface surface;
  if (!Expand(graph, index, surface) || surface.faces.empty()) return;
  std::vector<Face>& faces = surface.faces;
  std::unordered_map<std::pair<int, int>, Edge, EdgeHash> edges;
  edges.reserve(faces.size() * 2);
  for (size_t f = 0; f < faces.size(); ++f) {
    for (int i = 0; i < faces[f].count; ++i) {
      const int a = faces[f].corners[i], b = faces[f].corners[(i + 1) % faces[f].count];
      if (a == b) continue;
      Edge& e = edges[{std::min(a, b), std::max(a, b)}];
      if (e.count < 2) e.faces[e.count] = static_cast<int>(f), e.forward[e.count] = a < b;
      ++e.count;
    }
  }
  // Each face's neighbours across the edges it shares with exactly one
  // other face, and whether they wind against it there.
  // In one array, each face's run of them from first[f] to first[f + 1].
  std::vector<size_t> first(faces.size() + 1, 0);
  for (const auto& [ends, e] : edges)
    if (e.count == 2 && e.faces[0] != e.faces[1])
      ++first[static_cast<size_t>(e.faces[0]) + 1], ++first[static_cast<size_t>(e.faces[1]) + 1];
  for (size_t f = 0; f < faces.size(); ++f) first[f + 1] += first[f];
  std::vector<std::pair<int, bool>> links(first.back());
  std::vector<size_t> fill(first.begin(), first.end() - 1);
  for (const auto& [ends, e] : edges) {
    if (e.count != 2 || e.faces[0] == e.faces[1]) continue;
    const bool against = e.forward[0] == e.forward[1];
    links[fill[static_cast<size_t>(e.faces[0])]++] = {e.faces[1], against};
    links[fill[static_cast<size_t>(e.faces[1])]++] = {e.faces[0], against};
  }
  std::vector<int> side(faces.size(), -1);  // 0 or 1 within its surface
  std::vector<int> patch;
  std::map<int, bool> reversed;  // line -> reported already
  bool insideOut = false;
  for (size_t start = 0; start < faces.size(); ++start) {
    if (side[start] >= 0) continue;
    // A face that shares no edge is a patch of its own: nothing to compare.
    if (first[start] == first[start + 1]) {
      side[start] = 0;
      continue;
    }
    patch.assign(1, static_cast<int>(start));
    side[start] = 0;
    bool orientable = true;
    for (size_t k = 0; k < patch.size(); ++k) {
      const int f = patch[k];
      for (size_t l = first[static_cast<size_t>(f)]; l < first[static_cast<size_t>(f) + 1]; ++l) {
        const auto [g, against] = links[l];
        const int want = side[static_cast<size_t>(f)] ^ against;
        if (side[static_cast<size_t>(g)] < 0) {
          side[static_cast<size_t>(g)] = want;
          patch.push_back(g);
        } else if (side[static_cast<size_t>(g)] != want) {
          orientable = false;
        }
      }
    }
    if (!orientable || patch.size() < 2) continue;
    size_t ones = 0;
    for (int f : patch) ones += side[static_cast<size_t>(f)];
    const size_t zeros = patch.size() - ones;
    if (ones != zeros && ones != 0 && zeros != 0) {
      const int minority = ones < zeros ? 1 : 0;
      for (int f : patch)
        if (side[static_cast<size_t>(f)] == minority)
          reversed.try_emplace(faces[static_cast<size_t>(f)].line, false);
    }
    // A closed surface: every edge of its faces shared by two.
    bool closed = true;
    for (int f : patch) {
      const Face& face = faces[static_cast<size_t>(f)];
      for (int i = 0; i < face.count && closed; ++i) {
        const int a = face.corners[i], b = face.corners[(i + 1) % face.count];
        closed = a == b || edges[{std::min(a, b), std::max(a, b)}].count == 2;
      }
    }
    if (!closed || ones == zeros) continue;
    const int majority = ones > zeros ? 1 : 0;
    double volume = 0;
    for (int f : patch)
      volume +=
          Volume(surface, faces[static_cast<size_t>(f)], side[static_cast<size_t>(f)] != majority);
    insideOut = insideOut || volume < 0;
  }
  for (const auto& [line, unused] : reversed)
    out.Add(
        MakeDiagnostic(node.shown, line, Check::BfcWinding,
                       "a face winds against the faces it shares its edges with: it is reversed"));
  if (insideOut)
    out.Add(MakeDiagnostic(node.shown, 0, Check::BfcWinding,
                           "a closed surface is inside out: its faces point inwards"));
}

}  // namespace quillon::ldraw
