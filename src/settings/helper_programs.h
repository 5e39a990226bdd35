// The text editor and the calculator a first start names: on this system
// the first of the common ones found, on Windows the system's own.
#pragma once

#include <string>

#include "toolkit/platform_services.h"

namespace quillon {

std::string DefaultCalculator(PlatformServices& services);
std::string DefaultTextEditor(PlatformServices& services);

}  // namespace quillon
