// One primitive as a plain value: everything that decides the file a run
// writes. Texts are as the panel holds them (a size keeps its trailing zeros
// and its decimal symbol), so that a run writes them as they were typed.
#pragma once

#include <string>

#include "generation/types/type_index.h"

namespace quillon {

// The BFC line a file starts with: the winding list's four entries, or a
// text typed into its box, which writes no BFC line.
enum class Winding { Typed = -1, Cw = 0, Ccw = 1, Certify = 2, NoCertify = 3 };

// The winding of the list's entry `index`; any other index is a typed text.
inline Winding WindingOfEntry(int index) {
  return index >= 0 && index <= 3 ? static_cast<Winding>(index) : Winding::Typed;
}

// The option marks a run reads, each in the state the window starts with.
struct RunMarks {
  bool removeLeadingZeros = false;  // " 0.5" written as " .5"
  bool oldStyleCylinders = true;    // no tangent control points at open ends
  bool pov = false;                 // the ray-tracer alternative blocks
  bool displayOrigin = false;       // the origin markers of the preview
  bool autoReduce = false;          // reduce fractions without asking
  bool noReduce = false;            // never reduce fractions
  bool libraryConventions = false;  // today's library header and names
};

// The entries of the segments and torus-kind lists.
inline constexpr const char* kSegmentsEntries[] = {"1-4", "2-4", "3-4", "4-4", "Custom"};
inline constexpr int kCustomSegmentsEntry = 4;
inline constexpr const char* kDivisionsEntries[] = {"16", "48", "Custom"};
inline constexpr int kCustomDivisionsEntry = 2;
inline constexpr const char* kTorusKinds[] = {"Inside", "Outside", "Tube"};

// An entry's text; empty outside the list.
template <size_t N>
const char* EntryText(const char* const (&entries)[N], int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? entries[index] : "";
}

// A file under one of the library's older names (Older library names), for
// the primitive the description is of: the old ring name with the ring's
// body, or a stub moved to the primitive's own name.
enum class OlderNameKind { None, ObsoleteAlias, MovedStub };

struct OlderName {
  OlderNameKind kind = OlderNameKind::None;
  std::string fileName;  // "4-4rin10.dat", without the folder
};

struct PrimitiveDescription {
  Count16 type = kCircle;  // position in the type list
  int divisionsEntry = 0;  // kDivisionsEntries
  Count16 divisions = 16;
  std::string divisionsText = "16";
  int segmentsEntry = 0;  // kSegmentsEntries
  double segmentFraction = 0.25;
  std::string fractionText = "0.25";  // the fraction as the title writes it
  std::string segmentsText = "4";     // the segment count
  std::string customFractionText;     // a custom fraction's text (four decimals)
  std::string sizeText = "1";
  std::string majorRadiusText = "2";
  std::string tubeRadiusText = "1";
  int torusKind = 0;  // kTorusKinds
  Winding winding = Winding::Ccw;
  RunMarks marks;  // the conventions among them
  std::string author = "Quillon";
  OlderName olderName;  // none: the file under its own name
};

}  // namespace quillon
