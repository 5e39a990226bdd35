#include "panel/panel.h"

#include "generation/numbers/number_text.h"
#include "generation/types/primitive_types.h"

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
}

std::string DivisionsToolTip(const Panel& form) {
  const int d = form.State.Divisions;
  const std::string_view symbol = EffectiveDecimalSymbol(form.DecimalSymbol.Text());
  return "360/" + IntText(d) + " = " + NumberText(RoundHalfEven(360.0 / d, 2), symbol) + " degrees";
}

}  // namespace quillon
