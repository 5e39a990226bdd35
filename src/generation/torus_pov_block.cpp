#include "generation/section_hooks.h"

namespace quillon {

void WriteTorusPovBlock(Form1&) {}

}  // namespace quillon
