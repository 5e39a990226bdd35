// The two values naming deals in: the names a file carries (file name,
// folder, title line), and the panel's inputs that a file name stands for.
#pragma once

#include <string>

namespace quillon {

struct PrimitiveName {
  std::string fileName;  // "1-4cyli.dat", "t04i5000.dat"
  std::string folder;    // the division folder: "" for 16 divisions, else "48\\"
  // The fraction as the file name has it ("1-4", "3-16"), which composite
  // bodies name their parts with; empty for names without one (sphere
  // eighths, tori).
  std::string fraction;
  std::string title;  // the whole title line: "0 Hi-Res Cylinder 1.0"

  // "0 Name: " with the folder and the file name.
  std::string NameLine() const { return "0 Name: " + folder + fileName; }
};

// The inputs of the panel that a reference name stands for.
struct PrimitiveInputs {
  std::string type;                     // the type's quillon-gen name: circle, ring, ..., sphere
  std::string divisions;                // "16", "48" or a custom count
  std::string segments;                 // "1-4" to "4-4", or a custom count
  std::string size;                     // Ring, Cone, Dish; empty otherwise
  std::string ratio, torusKind;         // tori only: tube / major ("0.5000", "1.500"), kind
  std::string majorRadius, tubeRadius;  // the cylinder joint only: R and r ("5", "4")
  std::string fileName;                 // the name the file must get: 1-4cyli.dat
};

}  // namespace quillon
