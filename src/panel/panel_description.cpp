#include "panel/panel_description.h"

#include "panel/panel_values.h"

namespace quillon {

PanelValues ValuesOf(const Panel& panel) {
  PanelValues v;
  v.type = static_cast<Count16>(panel.ComboType.ListIndex());
  v.divisionsEntry = panel.ComboDivisions.ListIndex();
  v.divisions = panel.State.Divisions;
  v.segmentsEntry = panel.ComboSegments.ListIndex();
  v.segmentsText = panel.Segments_TextBox.Text();
  v.sizeText = panel.Size_TextBox.Text();
  v.majorRadiusText = panel.TorusMajorRadius_TextBox.Text();
  v.tubeRadiusText = panel.TorusTubeRadius_TextBox.Text();
  v.torusKind = panel.ComboTorusType.ListIndex();
  v.winding = WindingOfEntry(panel.ComboWinding.ListIndex());
  v.libraryConventions = panel.mnuLibraryConventions.Checked;
  v.fractionSymbol = panel.State.FractionSymbol;
  return v;
}

PrimitiveDescription ReadPanelDescription(const Panel& panel) {
  return DescriptionOf(ValuesOf(panel));
}

RunSettings ReadPanelSettings(const Panel& panel) {
  const GeneratorState& s = panel.State;
  RunSettings set;
  set.captureErrors = panel.mnuErrorCapture.Checked;
  set.decimalSymbol = panel.DecimalSymbol.Text();
  set.commaMark = s.CommaMark;
  set.nameStems = s.NameStems;
  set.pi = s.Pi;
  return set;
}

}  // namespace quillon
