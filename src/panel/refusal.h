// A value the panel refuses: the user sees why, and the form counts it.
#pragma once

#include "panel/panel.h"
#include "panel/refusal_messages.h"

namespace quillon {

// Shows the refusal's message and counts it in the form's RefusedValues.
inline void RefuseValue(Panel& form, const char* message) {
  ++form.RefusedValues;
  form.Services.ShowMessage(message);
}

}  // namespace quillon
