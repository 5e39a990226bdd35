#include "panel/panel_start.h"

#include <cmath>

#include "generation/names/file_names.h"
#include "generation/numbers/number_text.h"
#include "generation/types/primitive_types.h"
#include "panel/divisions_panel.h"
#include "panel/type_panel.h"

namespace quillon {

void WirePanelEvents(Panel& f) {
  f.ComboType.Click = [&f] { ComboType_Click(f); };
  f.TorusMajorRadius_VScroll.Change = [&f] { TorusMajorRadius_VScroll_Change(f); };
  f.TorusTubeRadius_VScroll.Change = [&f] { TorusTubeRadius_VScroll_Change(f); };
  f.TorusMajorRadius_TextBox.Change = [&f] { TorusMajorRadius_TextBox_Change(f); };
  f.TorusTubeRadius_TextBox.Change = [&f] { TorusTubeRadius_TextBox_Change(f); };
  f.TorusMajorRadius_TextBox.OnGotFocus = [&f] { TorusMajorRadius_TextBox_GotFocus(f); };
  f.TorusTubeRadius_TextBox.OnGotFocus = [&f] { TorusTubeRadius_TextBox_GotFocus(f); };
  f.TorusMajorRadius_TextBox.OnLostFocus = [&f] { TorusMajorRadius_TextBox_LostFocus(f); };
  f.TorusTubeRadius_TextBox.OnLostFocus = [&f] { TorusTubeRadius_TextBox_LostFocus(f); };
  f.ComboDivisions.Click = [&f] { ComboDivisions_Click(f); };
  f.ComboSegments.Click = [&f] { ComboSegments_Click(f); };
  f.Divisions_VScroll.Change = [&f] { Divisions_VScroll_Change(f); };
  f.Segments_VScroll.Change = [&f] { Segments_VScroll_Change(f); };
  f.Size_VScroll.Change = [&f] { Size_VScroll_Change(f); };
  f.Size_TextBox.OnGotFocus = [&f] { Size_TextBox_GotFocus(f); };
  f.Size_TextBox.OnLostFocus = [&f] { Size_TextBox_LostFocus(f); };
}

void InitialisePanel(Panel& panel) {
  GeneratorState& s = panel.State;
  s.Pi = 4 * std::atan(1.0);
  s.Divisions = 16;
  s.SegmentFraction = 0.25;
  // The decimal symbol is the one in 0.25 as the locale writes it.
  panel.DecimalSymbol.SetText(LocaleDecimalSymbol(panel.Services.LocaleQuarterText()));
  s.CommaMark = "$";
  ResetPanel(panel);
}

void ResetPanel(Panel& panel) {
  panel.State.NameStems = BaseStems();
  panel.ComboType.Select(kCircle);
  panel.ComboDivisions.Select(0);
  panel.ComboSegments.Select(0);
  // CERTIFY, or the Circle's CCW under the library's conventions.
  panel.ComboWinding.Select(
      DefaultWinding(*FindPrimitiveType(kCircle), panel.mnuLibraryConventions.Checked));
  panel.ComboTorusType.Select(0);
  ComboDivisions_Click(panel);
  ComboSegments_Click(panel);
}

}  // namespace quillon
