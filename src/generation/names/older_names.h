// The library's older names (Older library names): the obsolete ring names
// <f>rin<r>, a ring's file under its old name, and the short and old names
// the library keeps as stubs moved to today's names (<f>ri<r>, <f>r<r> to
// rings, <f>co<r> to cones, <f>edg to edges, <f>chr to chords, <f>cyl to
// cylinders, ring<r> to 4-4ring<r>).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generation/names/primitive_name.h"
#include "generation/types/primitive_description.h"

namespace quillon {

// An older name read: today's name of the primitive it stands for, with the
// folder ("48\\4-4ring10.dat"), and the older name itself.
struct OlderNameReading {
  std::string target;
  OlderName older;
};

// `name` in canonical form; nothing when it has none of the older forms.
std::optional<OlderNameReading> ReadOlderName(std::string_view name);

// The names of a file under `older` for the primitive named `own`: the
// older file name, and the title "~<own title> (Obsolete)" of an alias or
// "~Moved to <folder><own name>" of a stub.
PrimitiveName UnderOlderName(const PrimitiveName& own, const OlderName& older);

// A stub's one line: the primitive of the name `own`, unchanged.
std::string MovedStubLine(const PrimitiveName& own);

}  // namespace quillon
