// Which of several programs a first start names: the first one installed.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform_services.h"

namespace quillon {

// The first program of the list found on the search path, else `fallback`.
std::string FirstProgramFound(PlatformServices& services, const std::vector<const char*>& names,
                              const char* fallback);

}  // namespace quillon
