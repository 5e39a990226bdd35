// The torus header lines that follow the common header: the radii, the
// sweep, two commented-out circle references and the ray-tracer marker.
#include <string>

#include "generation/output_lines.h"
#include "generation/section_hooks.h"

namespace quillon {
namespace {

// " = " when the fraction text is exactly segments / divisions, " ~ " when
// it is a rounded value of it.
std::string SweepSeparator(const Form1& form) {
  const double fraction = ReadNumberOrFail(form, form.ComboSegments.ToolTipText);
  const double segments = ReadNumberOrFail(form, form.Segments_TextBox.Text());
  const double divisions = ReadNumberOrFail(form, form.Divisions_TextBox.Text());
  return fraction == segments / divisions ? " = " : " ~ ";
}

}  // namespace

void WriteTorusHeader(Form1& form) {
  const std::string& size = form.Size_TextBox.Text();
  RichTextBoxAdd(form, "0 Major Radius: " + form.TorusMajorRadius_TextBox.Text());
  RichTextBoxAdd(form, "0 Tube(Minor) Radius: " + form.TorusTubeRadius_TextBox.Text());
  RichTextBoxAdd(form, "0 Segments(Sweep): " + form.Segments_TextBox.Text() + "/" +
                           form.Divisions_TextBox.Text() + SweepSeparator(form) +
                           form.ComboSegments.ToolTipText);
  RichTextBoxAdd(form, "0 1  9  0 0 0  1 0 0  0 1 0  0 0 1  4-4edge.dat");
  RichTextBoxAdd(form, "0 1 12  1 0 0  " + size + " 0 0  0 0 " + size + "  0 1 0  4-4edge.dat");
  if (form.OptionsMenuPOV.Checked) RichTextBoxAdd(form, "0 L3P IFNOTPOV");
  RichTextBoxAdd(form, "");
}

}  // namespace quillon
