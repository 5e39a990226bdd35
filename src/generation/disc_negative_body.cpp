#include "generation/section_hooks.h"

namespace quillon {

void WriteDiscNegativeStep(Form1&) {}

}  // namespace quillon
