// The input panel as a record: the controls that describe a primitive (type,
// winding, torus radii and kind, divisions, segments, size), the decimal
// symbol and the two marks its rules read, the state its handlers keep, and
// the platform they report refusals through. The main window is built on
// it; quillon-gen applies the same rules without one (describe_primitive.h).
#pragma once

#include <string>

#include "controls/controls.h"
#include "panel/generator_state.h"
#include "toolkit/platform_services.h"

namespace quillon {

struct Panel {
  explicit Panel(PlatformServices& services);
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  PlatformServices& Services;
  GeneratorState State;

  // Type and torus inputs.
  DropDownList ComboType;
  EditableCombo ComboWinding;
  DropDownList ComboTorusType;
  Label Label2;
  TextBox TorusMajorRadius_TextBox;
  ScrollBar TorusMajorRadius_VScroll;
  TextBox TorusTubeRadius_TextBox;
  ScrollBar TorusTubeRadius_VScroll;

  // Divisions, segments and size.
  DropDownList ComboDivisions;
  ScrollBar Divisions_VScroll;
  TextBox Divisions_TextBox;
  DropDownList ComboSegments;
  ScrollBar Segments_VScroll;
  TextBox Segments_TextBox;
  Label SizeLabel;
  TextBox Size_TextBox;
  ScrollBar Size_VScroll;

  // The decimal symbol numbers are read and written in (a setting).
  TextBox DecimalSymbol;
  // "Capture errors and continue", and the library's conventions, which
  // decide the windings proposed and the sizes accepted.
  MenuItem mnuErrorCapture;
  MenuItem mnuLibraryConventions;
};

// The divisions list's tip for the state's count: "360/16 = 22.5 degrees".
std::string DivisionsToolTip(const Panel& form);

}  // namespace quillon
