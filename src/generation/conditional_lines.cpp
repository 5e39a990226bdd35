#include "generation/section_hooks.h"

namespace quillon {

void WriteConditionalLines(Form1&) {}

}  // namespace quillon
