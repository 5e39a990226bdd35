#include "panel/divisions_panel.h"

#include <algorithm>

#include "generation/engine.h"
#include "generation/names/file_names.h"
#include "generation/numbers/number_text.h"
#include "generation/types/primitive_types.h"
#include "panel/panel_errors.h"
#include "panel/panel_limits.h"
#include "panel/panel_numbers.h"
#include "panel/refusal.h"

namespace quillon {
namespace {

// Turns InUpdate on for the life of a selection handling and off when it
// ends, also when it ends through an error.
class UpdateScope {
 public:
  explicit UpdateScope(Panel& form) : form_(form) { form_.State.InUpdate = true; }
  ~UpdateScope() { form_.State.InUpdate = false; }
  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;

 private:
  Panel& form_;
};

int SegmentCount(const Panel& form) { return BarCount(form.Segments_VScroll); }

// The text box and the list's tip show the count the state holds.
void ShowDivisions(Panel& form) {
  form.Divisions_TextBox.SetText(IntText(form.State.Divisions));
  form.ComboDivisions.ToolTipText = DivisionsToolTip(form);
}

// A standard fraction's segment count for the current divisions. A jump
// straight to very few divisions passes through counts such as 0.25 x 2.
int StandardSegmentCount(const Panel& form) {
  return quillon::StandardSegmentCount(form.State.SegmentFraction, form.State.Divisions);
}

void SetSegmentCount(Panel& form, int count) {
  form.Segments_VScroll.SetValue(BarPosition(form.Segments_VScroll, count));
}

void UpdateStems(Panel& form) {
  UpdateSizeStems(form.State.NameStems, form.Size_TextBox.Text(), form.DecimalSymbol.Text());
}

}  // namespace

int BarCount(const ScrollBar& bar) { return bar.Max() - bar.Value() + 1; }
int BarPosition(const ScrollBar& bar, int count) { return bar.Max() + 1 - count; }

void ComboDivisions_Click(Panel& form) {
  UpdateScope update(form);
  Capture(form, "Error in OptionButton_Divisions_Click Function", [&] {
    GeneratorState& s = form.State;
    if (form.ComboDivisions.ListIndex() == kCustomDivisionsEntry) {
      s.Divisions = static_cast<Count16>(BarCount(form.Divisions_VScroll));
    } else {
      s.Divisions = form.ComboDivisions.ListIndex() == 1 ? 48 : 16;
      form.Divisions_VScroll.SetValue(BarPosition(form.Divisions_VScroll, s.Divisions));
      if (s.Divisions < SegmentCount(form)) SetSegmentCount(form, s.Divisions);
    }
    ShowDivisions(form);
    ResetSegments(form);
    ComboSegments_Click(form);
  });
}

void ComboSegments_Click(Panel& form) {
  UpdateScope update(form);
  Capture(form, "Error in ComboBox_Segments_Click Function", [&] {
    GeneratorState& s = form.State;
    const int index = form.ComboSegments.ListIndex();
    if (index == kCustomSegmentsEntry) {
      s.SegmentFraction = static_cast<double>(SegmentCount(form)) / s.Divisions;
    } else {
      s.SegmentFraction = (index + 1) / 4.0;
      if (s.SegmentFraction == 0) s.SegmentFraction = 0.25;
      SetSegmentCount(form, StandardSegmentCount(form));
    }
    form.ComboSegments.ToolTipText = NumText(form, s.SegmentFraction);
    s.FractionSymbol = form.DecimalSymbol.Text();
    ResetSegments(form);
  });
}

void ResetSegments(Panel& form) {
  Capture(form, "Error in ResetSegments Function", [&] {
    if (form.ComboSegments.ListIndex() != kCustomSegmentsEntry) return;
    GeneratorState& s = form.State;
    s.SegmentFraction = RoundHalfEven(static_cast<double>(SegmentCount(form)) / s.Divisions, 4);
    std::string text = NumText(form, s.SegmentFraction);
    const std::string_view symbol = EffectiveDecimalSymbol(form.DecimalSymbol.Text());
    if (text.find(symbol) == std::string::npos) text += std::string(symbol) + "0";
    form.Segments_TextBox.Tag = text;
    form.ComboSegments.ToolTipText = text;
    s.FractionSymbol = form.DecimalSymbol.Text();
  });
}

void Divisions_VScroll_Change(Panel& form) {
  Capture(form, "Error in DivisionsVerticalScroll_Change Function", [&] {
    GeneratorState& s = form.State;
    ScrollBar& bar = form.Divisions_VScroll;
    if (!s.InUpdate && form.ComboDivisions.ListIndex() != kCustomDivisionsEntry)
      form.ComboDivisions.Select(kCustomDivisionsEntry);
    if (BarCount(bar) <= 4) bar.SetValue(BarPosition(bar, 4));
    const int count = BarCount(bar);
    s.Divisions = static_cast<Count16>(count);
    ShowDivisions(form);
    ResetSegments(form);
    if (SegmentCount(form) > count) SetSegmentCount(form, count);
    s.SegmentsIndex = static_cast<int16_t>(form.ComboSegments.ListIndex());
    if (SegmentCount(form) > 1 && s.SegmentsIndex < kCustomSegmentsEntry)
      SetSegmentCount(form, StandardSegmentCount(form));
  });
}

void Segments_VScroll_Change(Panel& form) {
  Capture(form, "Error in Segments_Vscroll_Change Function", [&] {
    if (!form.State.InUpdate && form.ComboSegments.ListIndex() != kCustomSegmentsEntry)
      form.ComboSegments.Select(kCustomSegmentsEntry);
    const int count = SegmentCount(form);
    if (count > form.State.Divisions) {
      if (form.ComboDivisions.ListIndex() != kCustomDivisionsEntry)
        form.ComboDivisions.Select(kCustomDivisionsEntry);
      form.Divisions_VScroll.SetValue(BarPosition(form.Divisions_VScroll, count));
    }
    form.Segments_TextBox.SetText(IntText(count));
    ResetSegments(form);
  });
}

void Size_VScroll_Change(Panel& form) {
  Capture(form, "Error in Size_Vscroll_Change Function", [&] {
    if (form.Size_TextBox.Tag != "1")
      form.Size_TextBox.SetText(IntText(BarCount(form.Size_VScroll)));
    form.Size_TextBox.Tag = "0";
    UpdateStems(form);
  });
}

void Size_TextBox_GotFocus(Panel& form) { form.Size_TextBox.SelectAll(); }

namespace {

bool TakesLargeSizes(const Panel& form) {
  return quillon::TakesLargeSizes(static_cast<Count16>(form.ComboType.ListIndex()),
                                  form.mnuLibraryConventions.Checked);
}

void RefuseTypedSize(Panel& form) {
  form.Size_TextBox.Tag = "0";
  RefuseValue(form, TakesLargeSizes(form) ? kLargeSizeRefusedMessage : kSizeRefusedMessage);
  form.ComboType.Select(form.ComboType.ListIndex());
}

// The checks of a typed size; false when it is refused.
bool AcceptTypedSize(Panel& form) {
  const double v = ReadNumberOrFail(form, form.Size_TextBox.Text());
  if (v < 0) return false;
  const PrimitiveType* type = FindPrimitiveType(form.ComboType.ListIndex());
  if (type && type->usesTorusInputs) return true;
  form.Size_TextBox.Tag = "1";
  if (form.ComboType.ListIndex() == kCone && v == 0) {
    // The name must follow the text the body uses, even though no bar moves.
    UpdateStems(form);
    return true;
  }
  const double n = RoundWhole(v);
  if (n < 1 || n > LargestTypedSize(static_cast<Count16>(form.ComboType.ListIndex()),
                                    form.mnuLibraryConventions.Checked))
    return false;
  // The bar ends at 100: a larger size leaves it there.
  const int before = form.Size_VScroll.Value();
  const int count = static_cast<int>(std::min(n, static_cast<double>(form.Size_VScroll.Max())));
  form.Size_VScroll.SetValue(BarPosition(form.Size_VScroll, count));
  if (form.Size_VScroll.Value() == before) UpdateStems(form);
  return true;
}

}  // namespace

void Size_TextBox_LostFocus(Panel& form) {
  if (!PassesCheck(form, [&] { return AcceptTypedSize(form); })) RefuseTypedSize(form);
}

}  // namespace quillon
