// A header of a layer without Qt: standard headers only, some named with a q.
#pragma once
// The order of the includes is the fixture's: left as written.
// clang-format off

#include <queue>
#include <cstdint>
