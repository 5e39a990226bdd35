// The settings a first start writes: the window's designed place, the save
// folder, and the programs found on this system.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolkit/platform_services.h"

namespace quillon {

inline constexpr const char* kDefaultAuthor = "Quillon";
inline constexpr const char* kOwnViewer = "quillon-view";
// "1" when Current Library Conventions is on, in the "Quillon" section.
inline constexpr const char* kLibraryConventionsKey = "LibraryConventions";
// "1" when Older library names is on, in the "Quillon" section. Not written
// by a first start: a missing key reads as off.
inline constexpr const char* kOlderNamesKey = "OlderNames";
// "1" when Colour Output Lines is on (as at a first start), in the "Quillon"
// section.
inline constexpr const char* kColourLinesKey = "ColourOutputLines";
// The LDraw library folder for quillon-view, in the "Quillon" section. Not
// written by a first start: an empty one means the viewer's own search.
inline constexpr const char* kLDrawDirKey = "LDrawDir";

// The keys of the "Quillon" section with their defaults, in the order they
// are read at start-up.
std::vector<std::pair<std::string, std::string>> DefaultMainSettings(PlatformServices& services);

// The viewer Render starts: quillon-view installed beside this program (its
// full path), else LDView when on the path, else quillon-view from the path.
std::string DefaultViewer(PlatformServices& services);

}  // namespace quillon
