// The main window's own commands: the layout rule, the Edit commands, the
// settings and notes frames, Word Wrap and the dialogs' menu items.
#pragma once

#include "shell/form1.h"

namespace quillon {

void WireWindowCommands(Form1& form);

}  // namespace quillon
