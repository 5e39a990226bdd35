#include "generation/section_hooks.h"

namespace quillon {

void Correct_Size_TextBox(Form1&) {}
void NameTorus(Form1&) {}
void WriteTorusHeader(Form1&) {}

}  // namespace quillon
