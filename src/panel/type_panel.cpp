#include "panel/type_panel.h"

#include "generation/names/file_names.h"
#include "generation/numbers/number_text.h"
#include "generation/types/family_rules.h"
#include "generation/types/primitive_types.h"
#include "panel/divisions_panel.h"
#include "panel/panel_errors.h"
#include "panel/panel_limits.h"
#include "panel/panel_numbers.h"
#include "panel/refusal.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

// The parts of one radius input: its box and bar, and which way its bar
// steps to shrink the ratio.
struct RadiusInput {
  TextBox& box;
  ScrollBar& bar;
  int shrinkStep;  // major: -1 (radius + 1); tube: +1 (radius - 1)
  const char* barErrorMessage;
};

RadiusInput Major(Panel& form) {
  return {form.TorusMajorRadius_TextBox, form.TorusMajorRadius_VScroll, -1,
          "Error in TorusMajorRadius_Vscroll_Change Function"};
}

RadiusInput Tube(Panel& form) {
  return {form.TorusTubeRadius_TextBox, form.TorusTubeRadius_VScroll, +1,
          "Error in TorusTubeRadius_Vscroll_Change Function"};
}

// Refuses a ratio above the largest the conventions setting allows.
bool RatioTooLarge(Panel& form, double ratio) {
  const bool library = form.mnuLibraryConventions.Checked;
  if (ratio <= LargestRatio(library)) return false;
  RefuseValue(form, library ? kLargeRatioTooLargeMessage : kRatioTooLargeMessage);
  return true;
}

void ForceOutsideAbove(Panel& form, double ratio) {
  if (ratio > kOutsideRatio && form.ComboTorusType.ListIndex() != kOutsideKind)
    form.ComboTorusType.Select(kOutsideKind);
}

void RadiusBarChange(Panel& form, const RadiusInput& input) {
  Capture(form, input.barErrorMessage, [&] {
    input.box.SetText(IntText(BarCount(input.bar)));
    form.Size_TextBox.SetText(TorusSizeText(form));
    const double ratio = ReadNumberOrFail(form, form.Size_TextBox.Text());
    if (RatioTooLarge(form, ratio)) {
      input.bar.SetValue(input.bar.Value() + input.shrinkStep);
    } else {
      ForceOutsideAbove(form, ratio);
    }
  });
}

// The checks of a radius box; false when the typed value is refused.
bool CheckRadius(Panel& form, const RadiusInput& input) {
  const double v = ReadNumberOrFail(form, input.box.Text());
  if (v < 0) return false;
  form.Size_TextBox.SetText(TorusSizeText(form));
  const double ratio = ReadNumberOrFail(form, form.Size_TextBox.Text());
  if (RatioTooLarge(form, ratio)) {
    RadiusBarChange(form, input);
  } else {
    ForceOutsideAbove(form, ratio);
  }
  return true;
}

void RadiusLostFocus(Panel& form, const RadiusInput& input) {
  if (PassesCheck(form, [&] { return CheckRadius(form, input); })) return;
  RefuseValue(form, kNotValidNumberMessage);
  RadiusBarChange(form, input);
}

void EnableSizeInputs(Panel& form, bool enabled) {
  form.SizeLabel.Enabled = form.Size_TextBox.Enabled = form.Size_VScroll.Enabled = enabled;
}

void EnableTorusInputs(Panel& form, bool enabled) {
  form.Label2.Enabled = enabled;
  form.TorusMajorRadius_TextBox.Enabled = form.TorusTubeRadius_TextBox.Enabled = enabled;
  form.TorusMajorRadius_VScroll.Enabled = form.TorusTubeRadius_VScroll.Enabled = enabled;
  form.ComboTorusType.Enabled = enabled;
}

// The divisions entry of a type made with one count only (the Mixed-Mode
// Torus: 48), or -1 for a type that takes any.
int OnlyDivisionsEntry(const PrimitiveType& type) {
  return type.rule == RefuseUnlessMixedTorusSweep ? 1 : -1;
}

}  // namespace

std::string TorusSizeText(const Panel& form) {
  return TorusSizeText(form.TorusMajorRadius_TextBox.Text(), form.TorusTubeRadius_TextBox.Text(),
                       form.DecimalSymbol.Text());
}

void ComboType_Click(Panel& form) {
  Capture(form, "Error in ComboBox_Type Function", [&] {
    const int index = form.ComboType.ListIndex();
    form.State.PrimType = static_cast<Count16>(index);
    const PrimitiveType* type = FindPrimitiveType(index);
    if (!type) throw RunTimeError("Invalid procedure call or argument");
    form.ComboWinding.Select(DefaultWinding(*type, form.mnuLibraryConventions.Checked));
    if (const int only = OnlyDivisionsEntry(*type);
        only >= 0 && form.ComboDivisions.ListIndex() != only) {
      form.ComboDivisions.Select(only);  // and its Click sets the bars
    }
    // The newer families' names are longer than the list's box shows.
    form.ComboType.ToolTipText = type->family ? type->caption : "";
    EnableSizeInputs(form, type->usesSize);
    if (type->usesSize)
      Size_VScroll_Change(form);
    else
      form.Size_TextBox.SetText("1");
    if (type->usesTorusInputs) {
      form.Size_VScroll.Enabled = false;
      EnableTorusInputs(form, true);
      // The cylinder joint takes the two radii, but is of no kind.
      if (type->index == kCylinderJoint) form.ComboTorusType.Enabled = false;
      TorusMajorRadius_VScroll_Change(form);
    } else {
      EnableTorusInputs(form, false);
    }
  });
}

void TorusMajorRadius_VScroll_Change(Panel& form) { RadiusBarChange(form, Major(form)); }
void TorusTubeRadius_VScroll_Change(Panel& form) { RadiusBarChange(form, Tube(form)); }

void TorusMajorRadius_TextBox_Change(Panel& form) {
  if (!form.TorusMajorRadius_TextBox.Text().empty()) TorusMajorRadius_TextBox_LostFocus(form);
}
void TorusTubeRadius_TextBox_Change(Panel& form) {
  if (!form.TorusTubeRadius_TextBox.Text().empty()) TorusTubeRadius_TextBox_LostFocus(form);
}

void TorusMajorRadius_TextBox_GotFocus(Panel& form) { form.TorusMajorRadius_TextBox.SelectAll(); }
void TorusTubeRadius_TextBox_GotFocus(Panel& form) { form.TorusTubeRadius_TextBox.SelectAll(); }

void TorusMajorRadius_TextBox_LostFocus(Panel& form) { RadiusLostFocus(form, Major(form)); }
void TorusTubeRadius_TextBox_LostFocus(Panel& form) { RadiusLostFocus(form, Tube(form)); }

}  // namespace quillon
