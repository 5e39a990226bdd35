// The window record's events wired to their handlers: the OK command, the
// option marks, the shell's and the find, save, preview and window commands.
// The record knows none of them; whoever builds a window record wires it
// here, once, before its first event.
#pragma once

#include "window/form1.h"

namespace quillon {

void WireWindowEvents(Form1& form);

}  // namespace quillon
