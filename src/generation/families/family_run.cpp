// The run's stage for the newer families: the body written from records.
#include "generation/families/family_run.h"

#include "generation/families/body_record_text.h"
#include "generation/run/output_lines.h"
#include "generation/types/joint_inputs.h"

namespace quillon {

void WriteFamilyBody(RunContext& run, FamilyBody makeBody) {
  const PrimitiveDescription& in = run.in;
  FamilyShape shape{in.divisions,
                    static_cast<Count16>(run.s.Steps.count),
                    in.winding == Winding::Cw,
                    run.name.folder,
                    run.name.fraction,
                    {},
                    in.marks.libraryConventions};
  if (const std::optional<JointRadii> radii = JointRadiiOf(in)) shape.radii = *radii;
  const BodyRecords body = makeBody(shape);
  // The library writes its truncated disc negatives without leading zeros.
  if (in.marks.libraryConventions && run.s.PrimType == kDiscNegativeTruncated)
    run.in.marks.removeLeadingZeros = true;
  // The library's files of these families hold the geometry lines alone.
  bool conditionalLines = in.marks.libraryConventions;
  const double last = static_cast<double>(body.size()) - 1;
  for (size_t i = 0; i < body.size(); ++i) {
    ShowProgress(run, ProgressBar::Main, static_cast<double>(i), last);
    if (!conditionalLines && body[i].kind == BodyRecord::Kind::ConditionalLine) {
      conditionalLines = true;
      RichTextBoxAdd(run, "");
      RichTextBoxAdd(run, "0 conditional lines");
    }
    const BodyRecord& record = body[i];
    auto write = [&](std::string& out) {
      AppendBodyRecordText(out, record, run.settings.decimalSymbol);
    };
    // A reference names a file and a meta line holds words, neither of which
    // is a number: they take every step.
    if (record.kind == BodyRecord::Kind::Reference || record.kind == BodyRecord::Kind::InvertNext)
      RichTextBoxAddWritten(run, write);
    else
      RichTextBoxAddNumberLine(run, write);
  }
}

}  // namespace quillon
