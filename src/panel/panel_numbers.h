// Number text and reading in the decimal symbol of the panel (a setting).
#pragma once

#include <string>
#include <string_view>

#include "generation/numbers/number_text.h"
#include "panel/panel.h"

namespace quillon {

inline std::string_view FormSymbol(const Panel& form) {
  return EffectiveDecimalSymbol(form.DecimalSymbol.Text());
}

inline std::string NumText(const Panel& form, double v) { return NumberText(v, FormSymbol(form)); }

// A text that is not a number is a run-time error.
inline double ReadNumberOrFail(const Panel& form, std::string_view text) {
  return ReadNumberOrFail(text, FormSymbol(form));
}

}  // namespace quillon
