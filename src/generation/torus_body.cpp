#include "generation/section_hooks.h"

namespace quillon {

void WriteTorusStep(Form1&) {}

}  // namespace quillon
