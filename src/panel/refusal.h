// A value the panel refuses: the user sees why.
#pragma once

#include "panel/panel.h"
#include "panel/refusal_messages.h"

namespace quillon {

// Shows the refusal's message.
inline void RefuseValue(Panel& form, const char* message) { form.Services.ShowMessage(message); }

}  // namespace quillon
