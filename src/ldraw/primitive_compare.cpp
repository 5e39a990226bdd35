#include "ldraw/primitive_compare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "ldraw/check_codes.h"
#include "ldraw/line_reader.h"
#include "ldraw/quoted_text.h"
#include "ldraw/resolver.h"

namespace quillon::ldraw {
namespace {

// A geometry line as compared: its type, name and numbers in ten-thousandths,
// the points in the order that makes equal lines equal.
struct Shape {
  int type = 0;
  std::string name;
  std::vector<int64_t> numbers;
  int line = 0;
  std::string text;
  auto Key() const { return std::tie(type, name, numbers); }
};

using Point = std::array<int64_t, 3>;

std::vector<Point> Points(const std::vector<int64_t>& n, size_t count) {
  std::vector<Point> p(count);
  for (size_t i = 0; i < count; ++i) p[i] = {n[3 * i], n[3 * i + 1], n[3 * i + 2]};
  return p;
}

std::vector<int64_t> Flat(const std::vector<Point>& points) {
  std::vector<int64_t> n;
  for (const Point& p : points) n.insert(n.end(), p.begin(), p.end());
  return n;
}

// Faces from their least corner on, winding kept; lines and conditional
// lines with their ends in order (a conditional line's control points are
// left out).
void Normalise(Shape& s) {
  if (s.type == 3 || s.type == 4) {
    std::vector<Point> p = Points(s.numbers, static_cast<size_t>(s.type));
    std::rotate(p.begin(), std::min_element(p.begin(), p.end()), p.end());
    s.numbers = Flat(p);
  } else if (s.type == 2 || s.type == 5) {
    std::vector<Point> p = Points(s.numbers, 2);
    std::sort(p.begin(), p.end());
    s.numbers = Flat(p);
  }
}

// A line the reader understands as one of type 1 to 5; those it refuses
// draw nothing, and so have no part in the comparison either.
Shape ShapeOf(const LdrawLine& line, const double* v) {
  Shape s;
  s.type = line.type;
  s.line = line.number;
  s.text = std::string(Trimmed(line.text));
  // The colour is not geometry; numbers within the reader's bounds are far
  // from int64's reach in 1e-4 units.
  for (int i = 0; i < NumbersOfType(line.type); ++i)
    s.numbers.push_back(std::llround(v[i] * 10000));
  if (s.type == 1) s.name = CanonicalName(line.rest);
  Normalise(s);
  return s;
}

constexpr int kExpandDepth = 4;            // references inside references expanded
constexpr size_t kExpandShapes = 200'000;  // past this, references stay as they are

// A reference's shapes placed by its numbers (x y z a..i in 1e-4 units).
void Place(const Shape& ref, const std::vector<Shape>& inner, std::vector<Shape>& out) {
  double m[9], t[3];
  for (int i = 0; i < 3; ++i) t[i] = static_cast<double>(ref.numbers[i]);
  for (int i = 0; i < 9; ++i) m[i] = static_cast<double>(ref.numbers[3 + i]) / 10000;
  const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                     m[2] * (m[3] * m[7] - m[4] * m[6]);
  const auto point = [&](const int64_t* p, int64_t* q) {
    for (int i = 0; i < 3; ++i)
      q[i] = std::llround(m[3 * i] * double(p[0]) + m[3 * i + 1] * double(p[1]) +
                          m[3 * i + 2] * double(p[2]) + t[i]);
  };
  for (const Shape& s : inner) {
    Shape placed = s;
    placed.line = ref.line;
    placed.text = ref.text;
    if (s.type == 1) {
      point(s.numbers.data(), placed.numbers.data());
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          placed.numbers[3 + 3 * i + j] = std::llround((m[3 * i] * double(s.numbers[3 + j]) +
                                                        m[3 * i + 1] * double(s.numbers[6 + j]) +
                                                        m[3 * i + 2] * double(s.numbers[9 + j])));
    } else {
      const size_t corners = s.numbers.size() / 3;  // a conditional line is kept by its ends
      for (size_t c = 0; c < corners; ++c)
        point(s.numbers.data() + 3 * c, placed.numbers.data() + 3 * c);
      // A mirroring placement turns a face over; its winding is kept.
      if (det < 0 && (s.type == 3 || s.type == 4)) {
        std::vector<Point> p = Points(placed.numbers, corners);
        std::reverse(p.begin(), p.end());
        placed.numbers = Flat(p);
      }
    }
    Normalise(placed);
    out.push_back(std::move(placed));
  }
}

// A text's lines as shapes, as read (references not expanded).
std::vector<Shape> ShapesOf(std::string_view text) {
  std::vector<Shape> shapes;
  ForEachLdrawLine(text, 1, [&](const LdrawLine& line, const double* numbers) {
    if (line.kind == LineKind::Drawing) shapes.push_back(ShapeOf(line, numbers));
  });
  return shapes;
}

// The shapes with each reference to a primitive Quillon writes replaced by
// what it draws, placed.
std::vector<Shape> Expanded(const std::vector<Shape>& read, GeneratedPrimitives* expand,
                            int depth = 0) {
  std::vector<Shape> shapes;
  for (const Shape& s : read) {
    if (s.type == 1 && expand && depth < kExpandDepth && shapes.size() < kExpandShapes) {
      if (const std::optional<std::string> inner = expand->Generate(s.name)) {
        Place(s, Expanded(ShapesOf(*inner), expand, depth + 1), shapes);
        continue;
      }
    }
    shapes.push_back(s);
  }
  return shapes;
}

// Edges and conditional lines as a set: one drawn twice (where two placed
// quarters meet) is one.
std::vector<Shape> LinesOnce(std::vector<Shape> shapes) {
  std::map<std::tuple<int, std::vector<int64_t>>, bool> seen;
  std::erase_if(shapes, [&](const Shape& s) {
    return (s.type == 2 || s.type == 5) &&
           !seen.emplace(std::tuple(s.type, s.numbers), true).second;
  });
  return shapes;
}

// What a set of faces covers: the edges on its boundary (those not shared
// by two of its faces, corners on a grid of the tolerance) and its area as
// a vector (the winding counts). Faces split another way cover the same.
struct Cover {
  std::map<std::pair<Point, Point>, int> edges;  // undirected, odd counts only
  double area[3] = {0, 0, 0};
};

Cover CoverOf(const std::vector<const Shape*>& faces, int64_t grid) {
  Cover c;
  const auto key = [&](const int64_t* p) {
    return Point{(p[0] + grid / 2) / grid, (p[1] + grid / 2) / grid, (p[2] + grid / 2) / grid};
  };
  for (const Shape* f : faces) {
    const int n = f->type;
    for (int i = 0; i < n; ++i) {
      Point a = key(f->numbers.data() + 3 * i), b = key(f->numbers.data() + 3 * ((i + 1) % n));
      if (a == b) continue;
      if (b < a) std::swap(a, b);
      if (++c.edges[{a, b}] == 2) c.edges.erase({a, b});
    }
    const int64_t* o = f->numbers.data();
    for (int i = 1; i + 1 < n; ++i) {
      const int64_t* p = o + 3 * i;
      const int64_t* q = o + 3 * (i + 1);
      const double u[3] = {double(p[0] - o[0]), double(p[1] - o[1]), double(p[2] - o[2])};
      const double v[3] = {double(q[0] - o[0]), double(q[1] - o[1]), double(q[2] - o[2])};
      c.area[0] += (u[1] * v[2] - u[2] * v[1]) / 2;
      c.area[1] += (u[2] * v[0] - u[0] * v[2]) / 2;
      c.area[2] += (u[0] * v[1] - u[1] * v[0]) / 2;
    }
  }
  return c;
}

// Equal within `tolerance` ten-thousandths in every number.
bool Near(const Shape& a, const Shape& b, int64_t tolerance) {
  if (a.type != b.type || a.name != b.name || a.numbers.size() != b.numbers.size()) return false;
  for (size_t i = 0; i < a.numbers.size(); ++i)
    if (std::llabs(a.numbers[i] - b.numbers[i]) > tolerance) return false;
  return true;
}

// How far the library's ways of rounding a primitive may move its points:
// exact trigonometry against unit values of four decimals scaled up, at
// most 0.001 LDU times its size (its largest coordinate), never below the
// last decimal.
int64_t Tolerance(const std::vector<Shape>& made) {
  int64_t size = 0;
  for (const Shape& s : made)
    for (size_t i = 0; i < (s.type == 1 ? 3 : s.numbers.size()); ++i)  // a reference: its position
      size = std::max<int64_t>(size, std::llabs(s.numbers[i]));
  return std::max<int64_t>(1, size / 1000);
}

// For each unpaired line of the file, how far its numbers are from the
// nearest unpaired one of the same type and size Quillon writes (the most
// any number differs); the largest of those, in LDU. Few lines are left
// when a file is close; past a few thousand it is not measured.
double LargestDistance(const std::vector<Shape>& mine, const std::vector<bool>& matched,
                       const std::vector<Shape>& theirs, const std::vector<bool>& paired) {
  constexpr size_t kMeasured = 2000;
  if (mine.size() > kMeasured || theirs.size() > kMeasured) return 0;
  int64_t largest = 0;
  for (size_t i = 0; i < mine.size(); ++i) {
    if (matched[i]) continue;
    int64_t nearest = -1;
    for (size_t j = 0; j < theirs.size(); ++j) {
      if (paired[j] || theirs[j].type != mine[i].type ||
          theirs[j].numbers.size() != mine[i].numbers.size())
        continue;
      int64_t most = 0;
      for (size_t k = 0; k < mine[i].numbers.size(); ++k)
        most = std::max<int64_t>(most, std::llabs(mine[i].numbers[k] - theirs[j].numbers[k]));
      if (nearest < 0 || most < nearest) nearest = most;
    }
    largest = std::max(largest, nearest);
  }
  return static_cast<double>(largest) / 10000;
}

}  // namespace

struct ComparedLines::Shapes {
  std::vector<Shape> read;
};

ComparedLines::ComparedLines() : shapes_(std::make_unique<Shapes>()) {}
ComparedLines::~ComparedLines() = default;

void ComparedLines::Line(const LdrawLine& line, const double* numbers) {
  if (line.kind == LineKind::Drawing) shapes_->read.push_back(ShapeOf(line, numbers));
}

PrimitiveDifference ComparePrimitive(const ComparedLines& file, std::string_view made,
                                     GeneratedPrimitives* expand) {
  std::vector<Shape> mine = LinesOnce(Expanded(file.shapes_->read, expand));
  std::vector<Shape> theirs = LinesOnce(Expanded(ShapesOf(made), expand));
  const int64_t tolerance = Tolerance(theirs);
  // Exact matches first, by sorting both; what is left is paired within the
  // tolerance (few lines, when the file is close).
  auto less = [](const Shape& a, const Shape& b) { return a.Key() < b.Key(); };
  std::vector<Shape> restMine, restTheirs;
  std::sort(theirs.begin(), theirs.end(), less);
  std::vector<bool> used(theirs.size(), false);
  for (Shape& s : mine) {
    auto [lo, hi] = std::equal_range(theirs.begin(), theirs.end(), s, less);
    auto free = std::find_if(lo, hi, [&](const Shape& t) {
      return !used[static_cast<size_t>(&t - theirs.data())];
    });
    if (free != hi)
      used[static_cast<size_t>(&*free - theirs.data())] = true;
    else
      restMine.push_back(std::move(s));
  }
  for (size_t i = 0; i < theirs.size(); ++i)
    if (!used[i]) restTheirs.push_back(std::move(theirs[i]));
  PrimitiveDifference d;
  std::vector<bool> paired(restTheirs.size(), false), matched(restMine.size(), false);
  for (size_t i = 0; i < restMine.size(); ++i) {
    size_t j = 0;
    while (j < restTheirs.size() && (paired[j] || !Near(restMine[i], restTheirs[j], tolerance)))
      ++j;
    if (j < restTheirs.size()) paired[j] = matched[i] = true;
  }
  // The faces left on either side may cover the same surface, split into
  // other faces: then they are the same.
  std::vector<const Shape*> facesMine, facesTheirs;
  for (size_t i = 0; i < restMine.size(); ++i)
    if (!matched[i] && (restMine[i].type == 3 || restMine[i].type == 4))
      facesMine.push_back(&restMine[i]);
  for (size_t j = 0; j < restTheirs.size(); ++j)
    if (!paired[j] && (restTheirs[j].type == 3 || restTheirs[j].type == 4))
      facesTheirs.push_back(&restTheirs[j]);
  if (!facesMine.empty() || !facesTheirs.empty()) {
    const Cover a = CoverOf(facesMine, 2 * tolerance + 1),
                b = CoverOf(facesTheirs, 2 * tolerance + 1);
    // The area may differ by the tolerance along the boundary's length.
    const double slack = static_cast<double>(tolerance) *
                         static_cast<double>(std::max(tolerance, int64_t{1})) *
                         static_cast<double>(a.edges.size() + b.edges.size() + 1) * 10000;
    bool same = a.edges == b.edges;
    for (int k = 0; k < 3 && same; ++k) same = std::abs(a.area[k] - b.area[k]) <= slack;
    if (same) {
      for (const Shape* f : facesMine) matched[static_cast<size_t>(f - restMine.data())] = true;
      for (const Shape* f : facesTheirs) paired[static_cast<size_t>(f - restTheirs.data())] = true;
    }
  }
  // A primitive that covers no area may be the empty file instead.
  const bool onlyEmpty =
      !restMine.empty() && std::all_of(restMine.begin(), restMine.end(), [](const Shape& s) {
        return s.type == 1 && s.name == "empty.dat";
      });
  if (onlyEmpty && !std::count(used.begin(), used.end(), true)) {
    std::vector<const Shape*> all;
    for (const Shape& t : restTheirs)
      if (t.type == 3 || t.type == 4) all.push_back(&t);
    const Cover c = CoverOf(all, 1);
    if (std::abs(c.area[0]) + std::abs(c.area[1]) + std::abs(c.area[2]) == 0) {
      std::fill(matched.begin(), matched.end(), true);
      std::fill(paired.begin(), paired.end(), true);
    }
  }
  for (size_t i = 0; i < restMine.size(); ++i) {
    if (matched[i]) continue;
    if (d.extra++ == 0 || restMine[i].line < d.firstExtraLine) d.firstExtraLine = restMine[i].line;
    d.extraFaces += restMine[i].type == 3 || restMine[i].type == 4;
  }
  d.largest = LargestDistance(restMine, matched, restTheirs, paired);
  for (size_t j = 0; j < restTheirs.size(); ++j)
    if (!paired[j] && d.missing++ == 0) d.firstMissing = restTheirs[j].text;
  return d;
}

void AddPrimitiveFindings(const PrimitiveDifference& d, const std::string& shown,
                          const std::string& name, Report& out) {
  const std::string quoted = QuoteForMessage(name);
  if (d.extra > 0) {
    const std::string more =
        d.extra > 1 ? " (and " + std::to_string(d.extra - 1) + " more lines)" : "";
    std::string how =
        " (" + std::to_string(d.extraFaces) + (d.extraFaces == 1 ? " face" : " faces");
    if (d.largest > 0) {
      char distance[32];
      std::snprintf(distance, sizeof distance, "%.4f", d.largest);
      how += std::string(", at most ") + distance + " LDU from the nearest";
    }
    out.Add(MakeDiagnostic(shown, d.firstExtraLine, Check::PrimitiveDiffers,
                           "this line" + more + " has no counterpart in the " + quoted +
                               " Quillon writes" + how + ")"));
  }
  if (d.missing > 0)
    out.Add(MakeDiagnostic(shown, 0, Check::PrimitiveDiffers,
                           std::to_string(d.missing) + " lines of the " + quoted +
                               " Quillon writes are missing, the first: " +
                               QuoteForMessage(d.firstMissing)));
}

}  // namespace quillon::ldraw
