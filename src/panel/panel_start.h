// The panel's start: each of its controls wired to its handler, its first
// values, and the reset of a new document. The window's record wires its
// panel when it is made.
#pragma once

#include "panel/panel.h"

namespace quillon {

// Connects the panel's controls to their handlers (divisions_panel.h,
// type_panel.h).
void WirePanelEvents(Panel& panel);

// The panel's start: Pi, 16 divisions of a quarter, the decimal symbol of
// the locale, the comma mark; then ResetPanel.
void InitialisePanel(Panel& panel);

// The panel of a new document: the base stems and the first entry of every
// list, each list's handler run.
void ResetPanel(Panel& panel);

}  // namespace quillon
