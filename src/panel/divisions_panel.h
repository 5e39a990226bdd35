// The linked divisions, segments and size inputs. The scroll bars are
// inverted: the count a bar stands for is maximum - position + 1. The
// divisions count is held once, in the state: the divisions bar and the
// list's Custom entry take it from the bar; the text box and the tip show it.
#pragma once

#include <string>

#include "panel/panel.h"

namespace quillon {

void ComboDivisions_Click(Panel& form);
void ComboSegments_Click(Panel& form);
void Divisions_VScroll_Change(Panel& form);
void Segments_VScroll_Change(Panel& form);
void Size_VScroll_Change(Panel& form);
void Size_TextBox_GotFocus(Panel& form);
void Size_TextBox_LostFocus(Panel& form);

// Re-derives the custom fraction and its text from the two bars.
void ResetSegments(Panel& form);

// The count an inverted bar stands for, and the position of a count.
int BarCount(const ScrollBar& bar);
int BarPosition(const ScrollBar& bar, int count);

// The divisions list's tip for the state's count: "360/16 = 22.5 degrees".
std::string DivisionsToolTip(const Panel& form);

}  // namespace quillon
