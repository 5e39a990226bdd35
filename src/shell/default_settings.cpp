#include "shell/default_settings.h"

namespace quillon {

std::string FirstProgramFound(PlatformServices& services, const std::vector<const char*>& names,
                              const char* fallback) {
  for (const char* name : names)
    if (services.ProgramOnPath(name)) return name;
  return fallback;
}

std::vector<std::pair<std::string, std::string>> DefaultMainSettings(PlatformServices& services) {
  return {
      {"MainLeft", "100"},
      {"MainTop", "100"},
      {"MainWidth", "4700"},
      {"MainHeight", "3500"},
      {"DataDir", services.DefaultDataFolder()},
      {"CalculatorPath",
       FirstProgramFound(services,
                         {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"},
                         "xcalc")},
      {"TextEditorPath",
       FirstProgramFound(services, {"gnome-text-editor", "gedit", "kate", "mousepad", "xed", "pluma"},
                         "xdg-open")},
      {"RenderPath", FirstProgramFound(services, {"ldview", "leocad"}, "leocad")},
      {"LibraryConventions", "0"},
  };
}

}  // namespace quillon
