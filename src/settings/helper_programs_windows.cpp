#include "settings/helper_programs.h"

namespace quillon {

// Every Windows has both in its system folder, which programs are started from.
std::string DefaultCalculator(PlatformServices&) { return "calc.exe"; }

std::string DefaultTextEditor(PlatformServices&) { return "notepad.exe"; }

}  // namespace quillon
