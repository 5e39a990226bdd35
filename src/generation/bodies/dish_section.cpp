// Dish: no geometry of its own yet. A run writes an illustration made of
// existing primitives instead: the rim circle, the sphere of which the dish
// would be a cap, and a flattened hemisphere that approximates the dish.
#include "generation/bodies/arc_bodies.h"

namespace quillon {
namespace {

// The note's comma is written through the comma mark, so that a locale whose
// decimal symbol is the comma does not turn it into a point.
void AddComments(std::vector<std::string>& lines) {
  for (const char* line :
       {"0 Dish function not ready yet.", "0 This example uses spheres for illustration.",
        "0   Red sphere is the true radius.",
        "0   Transparent sphere is the approximate size of the dish.",
        "0   Note: When size=1$ dish1=4-8sphere. Increase size and press OK"})
    lines.emplace_back(line);
}

void AddReferences(std::vector<std::string>& lines, const ArcShape& shape) {
  const NumberRules& rules = shape.numbers;
  const std::string& t = shape.sizeText;
  // The prefix also supplies the blank before the file name.
  const std::string f = shape.folder48 ? " 48\\" : " ";
  const double r = ReadNumberOrFail(rules, t);
  // The sphere through the rim circle (radius r, height 0) and the point at
  // depth 1 below its centre.
  const double big = ((2 * r) * (2 * r) + 4) / 8;
  const std::string R = NumText(rules, big), R1 = NumText(rules, big - 1),
                    minusR = NumText(rules, -big);
  lines.push_back("1 1  0 0 0  " + t + " 0 0  0 1 0  0 0 " + t + f + "4-4edge.dat");
  lines.push_back("1 4  0 " + R1 + " 0  " + R + " 0 0  0 " + minusR + " 0  0 0 " + R + f +
                  "4-8sphe.dat");
  lines.push_back("1 40  0 0 0  " + t + " 0 0  0 -1 0  0 0 " + t + f + "4-8sphe.dat");
}

void AddPovAlternative(std::vector<std::string>& lines, const std::string& c) {
  lines.emplace_back("");
  lines.emplace_back("0 L3P ELSEPOV");
  lines.emplace_back("0       //POV code goes here");
  lines.push_back("0       //sphere{x1" + c + "y1" + c + "z1" + c + "Radius clipped_by{box{x2" + c +
                  "y2" + c + "z2" + c + "x3" + c + "y3" + c + "x3}}}");
  lines.emplace_back("0 L3P ENDPOV");
}

}  // namespace

std::vector<std::string> DishSectionLines(const ArcShape& shape) {
  std::vector<std::string> lines;
  if (shape.pov) {
    lines.emplace_back("0 L3P IFNOTPOV");
    lines.emplace_back("");
  }
  AddComments(lines);
  AddReferences(lines, shape);
  if (shape.pov) AddPovAlternative(lines, shape.commaMark);
  return lines;
}

}  // namespace quillon
