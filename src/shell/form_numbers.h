// Number text and reading in the decimal symbol of the window's settings.
#pragma once

#include <string>
#include <string_view>

#include "generation/number_text.h"
#include "shell/form1.h"

namespace quillon {

inline std::string_view FormSymbol(const Form1& form) {
  return EffectiveDecimalSymbol(form.DecimalSymbol.Text());
}

inline std::string NumText(const Form1& form, double v) { return NumberText(v, FormSymbol(form)); }

// A text that is not a number is a run-time error.
inline double ReadNumberOrFail(const Form1& form, std::string_view text) {
  return ReadNumberOrFail(text, FormSymbol(form));
}

}  // namespace quillon
