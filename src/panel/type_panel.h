// Type selection and the torus inputs: major and tube radius (bars for whole
// numbers, boxes for any non-negative number) and the torus kind. For a
// torus the size text is the ratio tube / major to four decimals.
#pragma once

#include <string>

#include "shell/form1.h"

namespace quillon {

void ComboType_Click(Form1& form);

void TorusMajorRadius_VScroll_Change(Form1& form);
void TorusTubeRadius_VScroll_Change(Form1& form);
void TorusMajorRadius_TextBox_Change(Form1& form);
void TorusTubeRadius_TextBox_Change(Form1& form);
void TorusMajorRadius_TextBox_GotFocus(Form1& form);
void TorusTubeRadius_TextBox_GotFocus(Form1& form);
void TorusMajorRadius_TextBox_LostFocus(Form1& form);
void TorusTubeRadius_TextBox_LostFocus(Form1& form);

// Round(tube / major, 4) as number text; a radius that is not a number or a
// major radius of 0 is a run-time error.
std::string TorusSizeText(const Form1& form);

}  // namespace quillon
