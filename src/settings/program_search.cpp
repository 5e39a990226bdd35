#include "settings/program_search.h"

namespace quillon {

std::string FirstProgramFound(PlatformServices& services, const std::vector<const char*>& names,
                              const char* fallback) {
  for (const char* name : names)
    if (services.ProgramOnPath(name)) return name;
  return fallback;
}

}  // namespace quillon
