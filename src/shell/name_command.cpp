#include "shell/name_command.h"

#include <optional>
#include <string>

#include "generation/names/primitive_naming.h"
#include "generation/types/primitive_types.h"
#include "panel/divisions_panel.h"
#include "shell/run_command.h"

namespace quillon {
namespace {

void TypeAndLeave(TextBox& box, const std::string& text) {
  box.GotFocus();
  box.SetText(text);
  box.LostFocus();
}

// A name's number texts are written with the point; the panel reads them
// in its decimal symbol.
std::string InPanelSymbol(const Form1& form, std::string text) {
  const std::string& symbol = form.DecimalSymbol.Text();
  if (symbol.empty() || symbol == ".") return text;
  for (size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + symbol.size()))
    text.replace(at, 1, symbol);
  return text;
}

void SetDivisions(Form1& form, const PrimitiveDescription& d) {
  form.ComboDivisions.Select(d.divisionsEntry);
  if (d.divisionsEntry == kCustomDivisionsEntry)
    form.Divisions_VScroll.SetValue(BarPosition(form.Divisions_VScroll, d.divisions));
}

void SetSegments(Form1& form, const PrimitiveDescription& d) {
  form.ComboSegments.Select(d.segmentsEntry);
  if (d.segmentsEntry == kCustomSegmentsEntry)
    form.Segments_VScroll.SetValue(BarPosition(form.Segments_VScroll, std::stoi(d.segmentsText)));
}

// Keeps the reduce marks of the window for the end of a run of a name, and
// gives them back with no older name pending.
class RunOfName {
 public:
  explicit RunOfName(Form1& form)
      : form_(form),
        autoReduce_(form.OptionsMenuAutoReduce.Checked),
        noReduce_(form.OptionsMenuNoReduce.Checked) {}
  ~RunOfName() {
    form_.OptionsMenuAutoReduce.Checked = autoReduce_;
    form_.OptionsMenuNoReduce.Checked = noReduce_;
    form_.NextRunOlderName = {};
  }
  RunOfName(const RunOfName&) = delete;
  RunOfName& operator=(const RunOfName&) = delete;

 private:
  Form1& form_;
  const bool autoReduce_, noReduce_;
};

}  // namespace

bool MakeFromDescription(Form1& form, const PrimitiveDescription& d) {
  const PrimitiveType& type = *FindPrimitiveType(d.type);
  form.ComboType.Select(d.type);
  SetDivisions(form, d);
  SetSegments(form, d);
  if (type.usesSize && !type.usesTorusInputs)
    TypeAndLeave(form.Size_TextBox, InPanelSymbol(form, d.sizeText));
  if (type.usesTorusInputs) {
    TypeAndLeave(form.TorusMajorRadius_TextBox, InPanelSymbol(form, d.majorRadiusText));
    TypeAndLeave(form.TorusTubeRadius_TextBox, InPanelSymbol(form, d.tubeRadiusText));
    form.ComboTorusType.Select(d.torusKind);
  }
  // The name decides whether its fraction is reduced (2 of 16 is 1-8), not
  // the marks, which stay as they were; an older name is the file's name for
  // this one run only. Both are put back however the run ends.
  const RunOfName restored(form);
  form.OptionsMenuAutoReduce.Checked = d.marks.autoReduce;
  form.OptionsMenuNoReduce.Checked = d.marks.noReduce;
  form.NextRunOlderName = d.olderName;
  return OkButton_Click(form);
}

void FileMenuNewFromName_Click(Form1& form) {
  const std::optional<std::string> typed =
      form.Services.AskText(kNewFromNamePrompt, kNewFromNameTitle);
  if (!typed || CanonicalPrimitiveName(*typed).empty()) return;
  const bool conventions = form.mnuLibraryConventions.Checked, older = form.mnuOlderNames.Checked;
  const std::optional<NamedDescription> named =
      DescriptionOfName(*typed, conventions, form.Author.Text(), older);
  if (!named) {
    const bool onlyOlder =
        !older && DescriptionOfName(*typed, conventions, form.Author.Text(), true);
    form.Services.ShowMessage("\"" + *typed + "\" is no name Quillon can make" +
                              (onlyOlder ? kOlderNameRefusalTail : "."));
    return;
  }
  MakeFromDescription(form, named->description);
}

}  // namespace quillon
