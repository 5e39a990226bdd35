// The type-specific stages that a run calls beyond the simple round bodies.
#pragma once

#include "shell/form1.h"

namespace quillon {

// Disc Negative: the triangles of one step of the main loop.
void WriteDiscNegativeStep(Form1& form);

// Cone and Cylinder: the conditional-lines section after the main loop.
void WriteConditionalLines(Form1& form);

// Dish: the illustration section after the main loop.
void WriteDishSection(Form1& form);

// Torus: the size text to four decimals, the title and PrimFileName.
void Correct_Size_TextBox(Form1& form);
void NameTorus(Form1& form);
// Torus: the header lines after the common header.
void WriteTorusHeader(Form1& form);
// Torus: the faces and conditional lines of one main step.
void WriteTorusStep(Form1& form);
// Torus with the ray-tracer option: the alternative block after the body.
void WriteTorusPovBlock(Form1& form);

}  // namespace quillon
