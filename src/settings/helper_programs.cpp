#include "settings/helper_programs.h"

#include "settings/program_search.h"

namespace quillon {

std::string DefaultCalculator(PlatformServices& services) {
  return FirstProgramFound(services,
                           {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"},
                           "xcalc");
}

std::string DefaultTextEditor(PlatformServices& services) {
  return FirstProgramFound(services,
                           {"gnome-text-editor", "gedit", "kate", "mousepad", "xed", "pluma"},
                           "xdg-open");
}

}  // namespace quillon
