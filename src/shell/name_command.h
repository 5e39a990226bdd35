// File > New from Name...: the panel set to the primitive a library file
// name stands for, then OK.
#pragma once

#include "generation/types/primitive_description.h"
#include "window/form1.h"

namespace quillon {

inline constexpr const char* kNewFromNamePrompt =
    "The library name of the primitive (such as 1-4cyli.dat or 48\\1-4con109.dat):";
inline constexpr const char* kNewFromNameTitle = "New from Name";
// The end of the refusal of one of the library's older names while Older
// library names is off.
inline constexpr const char* kOlderNameRefusalTail =
    " without Options > Older library names: it is one of the library's older names.";

// Asks for the name; a cancel or an empty answer changes nothing, a name
// Quillon cannot make under the conventions mark is refused with a message.
// With Older library names on, the name may be one of the library's older
// names: the file is made under it (an alias or a moved stub).
void FileMenuNewFromName_Click(Form1& form);

// Sets the panel to `description` (type, divisions, segments, size, torus
// radii and kind) through its handlers, as the user would, then runs OK.
// False when a handler refused a value or the run did not complete.
bool MakeFromDescription(Form1& form, const PrimitiveDescription& description);

}  // namespace quillon
