// The primitive a panel describes, read from what its controls show (the
// divisions count from the state, which they show), and how a run of it is
// carried out.
#pragma once

#include "generation/engine.h"
#include "panel/panel.h"
#include "panel/panel_values.h"

namespace quillon {

// The values the panel's controls hold now.
PanelValues ValuesOf(const Panel& panel);

// The description of ValuesOf: every value but the option marks the panel
// does not hold (only the library's conventions) and the author.
PrimitiveDescription ReadPanelDescription(const Panel& panel);

RunSettings ReadPanelSettings(const Panel& panel);

}  // namespace quillon
