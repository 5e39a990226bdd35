// Whether a file's geometry is what Quillon writes for its name: faces and
// edge lines by their vertices (a face may start at any of its corners),
// conditional lines by their ends, references by name and numbers; the
// header is not compared. Numbers are equal within 0.001 LDU times the
// primitive's size (its largest coordinate), at least 0.0001: the library's
// ways of rounding (exact trigonometry against scaled four-decimal unit
// values) differ by that much.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ldraw/line_reader.h"
#include "ldraw/report.h"
#include "ldraw/resolver.h"

namespace quillon::ldraw {

struct PrimitiveDifference {
  size_t extra = 0;  // lines of the file with no counterpart
  int firstExtraLine = 0;
  size_t extraFaces = 0;  // of the extra lines, triangles and quads
  // The most any extra line is from the nearest line of its type Quillon
  // writes that was left unpaired, in LDU (0: none to measure against).
  double largest = 0;
  size_t missing = 0;  // lines Quillon writes that the file lacks
  std::string firstMissing;
  size_t Total() const { return extra + missing; }
};

// A file's geometry as the comparison takes it, gathered from its lines as
// they are read (those not understood draw nothing and are left out).
class ComparedLines {
 public:
  ComparedLines();
  ~ComparedLines();
  void Line(const LdrawLine& line, const double* numbers);

 private:
  friend PrimitiveDifference ComparePrimitive(const ComparedLines&, std::string_view,
                                              GeneratedPrimitives*);
  struct Shapes;
  std::unique_ptr<Shapes> shapes_;
};

// `file`: the file's lines; `made`: the whole file Quillon writes under that name.
// `expand`: references to the primitives it writes are compared as what
// they draw, placed (null: references by name and numbers).
PrimitiveDifference ComparePrimitive(const ComparedLines& file, std::string_view made,
                                     GeneratedPrimitives* expand = nullptr);

// The findings for a difference (none when there is none): `name` is the
// primitive's name as Quillon writes it.
void AddPrimitiveFindings(const PrimitiveDifference& d, const std::string& shown,
                          const std::string& name, Report& out);

}  // namespace quillon::ldraw
