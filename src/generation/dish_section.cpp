#include "generation/section_hooks.h"

namespace quillon {

void WriteDishSection(Form1&) {}

}  // namespace quillon
