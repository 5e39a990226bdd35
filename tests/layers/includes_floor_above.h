// A header of the generator's numbers floor that includes from the floors
// above it, though they share the folder src/generation/ at the top.
#pragma once
// The order of the includes is the fixture's: left as written.
// clang-format off

#include "generation/numbers/number_text.h"
#include "generation/engine.h"
#include "generation/types/primitive_types.h"
