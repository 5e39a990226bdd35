// The settings a first start writes: the window's designed place, the save
// folder, and the programs found on this system.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolkit/platform_services.h"

namespace quillon {

inline constexpr const char* kDefaultAuthor = "Quillon";

// The keys of the "Quillon" section with their defaults, in the order they
// are read at start-up.
std::vector<std::pair<std::string, std::string>> DefaultMainSettings(PlatformServices& services);

// The first program of the list found on the search path, else `fallback`.
std::string FirstProgramFound(PlatformServices& services, const std::vector<const char*>& names,
                              const char* fallback);

}  // namespace quillon
