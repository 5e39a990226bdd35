// What the panel's controls hold once its rules have settled them: the
// entries chosen and the counts and texts shown. A primitive's description
// is read from these values alone, by the window at OK and by quillon-gen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generation/engine.h"

namespace quillon {

struct PanelValues {
  Count16 type = kCircle;          // position in the type list
  int divisionsEntry = 0;          // kDivisionsEntries
  int divisions = 16;              // the divisions count
  int segmentsEntry = 0;           // kSegmentsEntries
  std::string segmentsText = "4";  // the segment count
  std::string sizeText = "1";
  std::string majorRadiusText = "2";
  std::string tubeRadiusText = "1";
  int torusKind = 0;  // kTorusKinds
  Winding winding = Winding::Certify;
  bool libraryConventions = false;
  // The decimal symbol setting the fraction is written in: the one in use
  // when the fraction was last chosen or derived.
  std::string fractionSymbol = ".";
};

// The description of the values: a fixed segments entry's fraction is its
// quarters, a custom one the segment count over the divisions to four
// decimals, written with at least one decimal. Marks other than the
// conventions and the author are left at their defaults.
PrimitiveDescription DescriptionOf(const PanelValues& values);

// The file-name stems a run of `description` names its file by: the base
// stems, the sized ones following the size text.
std::vector<std::string> NameStemsOf(const PrimitiveDescription& description,
                                     std::string_view decimalSymbol);

// How the panel runs a description: errors captured, numbers in
// `decimalSymbol`, the stems of NameStemsOf.
RunSettings PanelRunSettings(const PrimitiveDescription& description,
                             const std::string& decimalSymbol);

// The text of a custom fraction: its number text, given a decimal when it
// has none ("1" is "1.0").
std::string CustomFractionText(double fraction, std::string_view decimalSymbol);

// The fraction of a fixed segments entry: a quarter, a half, ...
double EntryFraction(int segmentsEntry);

// The whole number a count text holds; 0 when it holds none.
int CountOfText(std::string_view text);

}  // namespace quillon
