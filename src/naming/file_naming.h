// The conventional file name of every primitive but the torus: a fraction of
// the circle ("1-4", "3-16"), a type stem that may carry the size ("ring3",
// "con10", "ndis") and ".dat"; and the header's name line for every type.
#pragma once

#include <string>

#include "shell/form1.h"

namespace quillon {

// Puts the stem table back to its base contents.
void FillBaseStems(Form1& form);

// Recomputes the size-bearing stems (Ring, Cone, Dish) from the size text.
// The stems always carry "." as decimal point.
void UpdateSizeStems(Form1& form);

// Builds FractionName, offering each possible reduction of a custom fraction
// (or taking the first one when automatic reduction is on).
void SetFileNameHeader(Form1& form);

// Joins fraction, stem and ".dat" into PrimFileName.
void ComposeFileName(Form1& form);

// "0 Name: " with the division folder when the divisions are not 16.
std::string NameLine(const Form1& form);

// The text of the reduction question for a candidate fraction.
std::string ReductionPromptText(const std::string& candidate);
inline constexpr const char* kReductionPromptTitle = "Reduce file name?";

}  // namespace quillon
