#include "shell/form1.h"

#include "panel/divisions_panel.h"
#include "panel/type_panel.h"
#include "shell/option_marks.h"

namespace quillon {
namespace {

MenuItem Mark(const char* caption, bool checked) {
  MenuItem item;
  item.Caption = caption;
  item.Checked = checked;
  return item;
}

}  // namespace

Form1::Form1(PlatformServices& services)
    : Services(services),
      ComboType({"Circle", "Ring", "Cone", "Torus", "Cylinder", "Disc", "Disc Negative", "Chord",
                 "Dish"}),
      ComboWinding({"CW", "CCW", "CERTIFY", "NO CERTIFY"}, "BFC Winding"),
      ComboTorusType({"Inside", "Outside", "Tube"}),
      TorusMajorRadius_TextBox("2"),
      TorusMajorRadius_VScroll(1, 99, 98),
      TorusTubeRadius_TextBox("1"),
      TorusTubeRadius_VScroll(1, 99, 99),
      ComboDivisions({"16", "48", "Custom"}),
      Divisions_VScroll(1, 360, 360),
      ComboSegments({"1-4", "2-4", "3-4", "4-4", "Custom"}),
      Segments_VScroll(1, 360, 360),
      Size_TextBox("1"),
      Size_VScroll(1, 100, 100),
      Render_Vscroll(1, 20, 4),
      mnuRLZ(Mark("Remove Leading &Zeros", false)),
      mnuErrorCapture(Mark("Capture &errors and continue", true)),
      mnuOldStyleCyli(Mark("Or&iginal style cyli and cones", true)),
      OptionsMenuPOV(Mark("&POV Enhanced (Torus)", false)),
      OptionsMenuDisplayOrigin(Mark("&Display Origin in Renderer", false)),
      mnuCLinesRef(Mark("Display C-&Lines Ref. in Renderer", false)),
      OptionsMenuAutoReduce(Mark("&Automatically Reduce Filenames", false)),
      OptionsMenuNoReduce(Mark("&Do Not Reduce Filenames", false)) {
  ComboWinding.ToolTipText = "BFC Winding";
  ComboDivisions.ToolTipText = "360/16 = 22.5 degrees";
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
  Author.SetText("Quillon");
  WireEvents();
}

void Form1::WireEvents() {
  Form1& f = *this;
  ComboType.Click = [&f] { ComboType_Click(f); };
  TorusMajorRadius_VScroll.Change = [&f] { TorusMajorRadius_VScroll_Change(f); };
  TorusTubeRadius_VScroll.Change = [&f] { TorusTubeRadius_VScroll_Change(f); };
  TorusMajorRadius_TextBox.Change = [&f] { TorusMajorRadius_TextBox_Change(f); };
  TorusTubeRadius_TextBox.Change = [&f] { TorusTubeRadius_TextBox_Change(f); };
  TorusMajorRadius_TextBox.OnGotFocus = [&f] { TorusMajorRadius_TextBox_GotFocus(f); };
  TorusTubeRadius_TextBox.OnGotFocus = [&f] { TorusTubeRadius_TextBox_GotFocus(f); };
  TorusMajorRadius_TextBox.OnLostFocus = [&f] { TorusMajorRadius_TextBox_LostFocus(f); };
  TorusTubeRadius_TextBox.OnLostFocus = [&f] { TorusTubeRadius_TextBox_LostFocus(f); };

  ComboDivisions.Click = [&f] { ComboDivisions_Click(f); };
  ComboSegments.Click = [&f] { ComboSegments_Click(f); };
  Divisions_VScroll.Change = [&f] { Divisions_VScroll_Change(f); };
  Segments_VScroll.Change = [&f] { Segments_VScroll_Change(f); };
  Size_VScroll.Change = [&f] { Size_VScroll_Change(f); };
  Size_TextBox.OnGotFocus = [&f] { Size_TextBox_GotFocus(f); };
  Size_TextBox.OnLostFocus = [&f] { Size_TextBox_LostFocus(f); };

  WireOptionMarks(f);
}

}  // namespace quillon
