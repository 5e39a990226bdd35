// The size text of a torus as its names write it; a run of a torus takes it
// as its size text too.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

// A torus's size text as its names write it: cut (not rounded) or padded to
// four decimals in the decimal symbol of `decimalSymbol` ("0.5" -> "0.5000",
// "0.33335" -> "0.3333", "2" -> "2.0000").
std::string TorusSizeToFourDecimals(const std::string& sizeText, std::string_view decimalSymbol);

}  // namespace quillon
