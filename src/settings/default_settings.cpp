#include "settings/default_settings.h"

#include "settings/helper_programs.h"
#include "toolkit/command_line.h"

namespace quillon {

std::string FirstProgramFound(PlatformServices& services, const std::vector<const char*>& names,
                              const char* fallback) {
  for (const char* name : names)
    if (services.ProgramOnPath(name)) return name;
  return fallback;
}

std::string DefaultViewer(PlatformServices& services) {
  const std::string beside = services.ProgramFolder() + "/" + kOwnViewer;
  if (services.ProgramOnPath(beside)) return QuotedWord(beside);
  return FirstProgramFound(services, {"ldview"}, kOwnViewer);
}

std::vector<std::pair<std::string, std::string>> DefaultMainSettings(PlatformServices& services) {
  return {
      {"MainLeft", "100"},
      {"MainTop", "100"},
      {"MainWidth", "4700"},
      {"MainHeight", "3500"},
      {"DataDir", services.DefaultDataFolder()},
      {"CalculatorPath", DefaultCalculator(services)},
      {"TextEditorPath", DefaultTextEditor(services)},
      {"RenderPath", DefaultViewer(services)},
      {"LibraryConventions", "0"},
      {kColourLinesKey, "1"},
  };
}

}  // namespace quillon
