#include "shell/window_commands.h"

namespace quillon {

void WireWindowCommands(Form1&) {}

}  // namespace quillon
