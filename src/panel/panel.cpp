#include "panel/panel.h"

#include <cmath>

#include "generation/engine.h"
#include "generation/names/file_names.h"
#include "generation/numbers/number_text.h"
#include "generation/types/primitive_types.h"
#include "panel/divisions_panel.h"
#include "panel/type_panel.h"

namespace quillon {
namespace {

std::vector<std::string> TypeCaptions() {
  std::vector<std::string> captions;
  for (const PrimitiveType& type : PrimitiveTypes()) captions.emplace_back(type.caption);
  return captions;
}

template <size_t N>
std::vector<std::string> Entries(const char* const (&entries)[N]) {
  return {std::begin(entries), std::end(entries)};
}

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

}  // namespace

Panel::Panel(PlatformServices& services)
    : Services(services),
      ComboType(TypeCaptions()),
      ComboWinding({"CW", "CCW", "CERTIFY", "NO CERTIFY"}, "BFC Winding"),
      ComboTorusType(Entries(kTorusKinds)),
      TorusMajorRadius_TextBox("2"),
      TorusMajorRadius_VScroll(1, 99, 98),
      TorusTubeRadius_TextBox("1"),
      TorusTubeRadius_VScroll(1, 99, 99),
      ComboDivisions(Entries(kDivisionsEntries)),
      Divisions_VScroll(1, 360, 360),
      ComboSegments(Entries(kSegmentsEntries)),
      Segments_VScroll(1, 360, 360),
      Size_TextBox("1"),
      Size_VScroll(1, 100, 100),
      DecimalSymbol(".") {
  mnuErrorCapture.Checked = true;
  ComboWinding.ToolTipText = "BFC Winding";
  ComboDivisions.ToolTipText = DivisionsToolTip(*this);
  Divisions_TextBox.ToolTipText = Segments_TextBox.ToolTipText = "Use scrolls to change values";
  TorusMajorRadius_TextBox.ToolTipText = "Major Radius";
  TorusTubeRadius_TextBox.ToolTipText = "Tube Radius";
  Label2.Caption = "&Major/Tube";
  Label2.ToolTipText = "Select Radius Below";
  SizeLabel.Caption = "S&ize (radius)";
  SizeLabel.ToolTipText = "Select Radius Below";
  Size_TextBox.Tag = "0";
  Label2.Enabled = false;
  ComboTorusType.Enabled = false;
  TorusMajorRadius_TextBox.Enabled = TorusTubeRadius_TextBox.Enabled = false;
  TorusMajorRadius_VScroll.Enabled = TorusTubeRadius_VScroll.Enabled = false;
  SizeLabel.Enabled = Size_TextBox.Enabled = Size_VScroll.Enabled = false;
  WirePanelEvents(*this);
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
