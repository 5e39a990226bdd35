// The linked divisions, segments and size inputs. The scroll bars are
// inverted: the count a bar stands for is maximum - position + 1.
#pragma once

#include "shell/form1.h"

namespace quillon {

void ComboDivisions_Click(Form1& form);
void ComboSegments_Click(Form1& form);
void Divisions_VScroll_Change(Form1& form);
void Segments_VScroll_Change(Form1& form);
void Size_VScroll_Change(Form1& form);
void Size_TextBox_GotFocus(Form1& form);
void Size_TextBox_LostFocus(Form1& form);

// Re-derives the custom fraction and its text from the two bars.
void ResetSegments(Form1& form);

// The count an inverted bar stands for, and the position of a count.
int BarCount(const ScrollBar& bar);
int BarPosition(const ScrollBar& bar, int count);

}  // namespace quillon
