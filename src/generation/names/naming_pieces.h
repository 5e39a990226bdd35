// The pieces the naming module builds names from, shared by its files:
// the fraction and its reductions, the division folder, the title's start,
// the tori's names and the cylinder joint's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generation/names/file_name_reduction.h"
#include "generation/names/primitive_name.h"
#include "generation/types/primitive_description.h"

namespace quillon {

// The segments over the divisions ("4-16"), or the first reduction a custom
// fraction takes ("1-4"); a segment count that is not a number is a
// run-time error.
std::string ReducedFraction(const PrimitiveDescription& in, std::string_view decimalSymbol,
                            FileNameReduction& questions);

// The fraction the file name starts with: the fixed entry's text ("1-4"),
// or `reduced` for a custom fraction or custom divisions.
std::string FileNameFraction(const PrimitiveDescription& in, const std::string& reduced);

// "" for 16 divisions, else the count and "\".
std::string DivisionFolder(const PrimitiveDescription& in);

// The title's start by the divisions: "0 ", "0 Hi-Res ", "0 Custom ", and
// under the library's conventions "0 Lo-Res " for 8 divisions.
std::string TitlePrefix(const PrimitiveDescription& in);

// The fraction as the title writes it: the whole circle "1" as "1.0".
std::string TitleFraction(const std::string& fractionText);

// The tori: the title after `titleStart` and the file name by the ratio.
PrimitiveName TorusName(const PrimitiveDescription& in, std::string_view decimalSymbol,
                        const std::string& titleStart);
PrimitiveName MixedTorusName(const PrimitiveDescription& in, std::string_view decimalSymbol);
// The ratio a mixed-mode torus of the library's conventions is named by: the
// exact tube / major rounded to four decimals, halves up ("0.3063" for 49
// over 160); the size text cut to four decimals when the radii are no exact
// decimals.
std::string LibraryMixedRatioText(const PrimitiveDescription& in, std::string_view decimalSymbol);

// cylj4x5.dat, titled "Cylinder Joint  4 to  5" (each radius in two places).
PrimitiveName CylinderJointName(const PrimitiveDescription& in);

// The inputs a joint's file name stands for ("cylj4x5.dat"); none for any
// other name.
std::optional<PrimitiveInputs> CylinderJointInputs(std::string_view base);

}  // namespace quillon
