// How a run is carried out and shown, apart from what it makes: what the
// engine, the names and the bodies read besides the description.
#pragma once

#include <numbers>
#include <string>
#include <vector>

namespace quillon {

// Numbers in the decimal symbol of `decimalSymbol`.
struct RunSettings {
  bool captureErrors = true;  // "Capture errors and continue"
  std::string decimalSymbol = ".";
  std::string commaMark = "$";         // stands for every comma of a line
  std::vector<std::string> nameStems;  // by type; empty: the base stems
  double pi = std::numbers::pi;
  int progressWidth = 1000;  // the progress bars' full width
};

}  // namespace quillon
