// The run's stages for the newer families: the refusal of what a family
// cannot make, the title and file name, and the body written from records.
#include "generation/body_record_text.h"
#include "generation/family_types.h"
#include "generation/file_names.h"
#include "generation/number_text.h"
#include "generation/output_lines.h"
#include "generation/type_bodies.h"

namespace quillon {
namespace {

const FamilyRow& FamilyOf(const RunContext& run) {
  return *FindPrimitiveType(run.s.PrimType)->family;
}

// The steps as the run derives them from the divisions and the fraction.
ArcChoice ArcOf(const PrimitiveDescription& in) {
  const double steps = RoundWhole(static_cast<double>(in.divisions) * in.segmentFraction);
  return {in.divisions, in.segmentFraction, static_cast<int>(steps)};
}

std::string FamilyTitlePrefix(const RunContext& run, const FamilyRow& family) {
  const std::string prefix = TitlePrefix(run.in);
  return !family.hiResTitle && prefix == "0 Hi-Res " ? "0 " : prefix;
}

}  // namespace

std::optional<std::string> RunRefusal(const PrimitiveDescription& in) {
  const PrimitiveType* type = FindPrimitiveType(in.type);
  if (!type) return std::nullopt;
  const ArcChoice arc = ArcOf(in);
  if (type->rule) return type->rule(type->caption, arc);
  if (!type->family) return std::nullopt;
  if (FamilyRefusal refusal = RefuseUnlessWholeSteps(type->caption, arc)) return refusal;
  if (type->family->rule) return type->family->rule(type->caption, arc);
  return std::nullopt;
}

void NameFamily(RunContext& run) {
  const FamilyRow& family = FamilyOf(run);
  RunState& s = run.s;
  if (family.eighthsName) {
    const std::string& stem = run.settings.nameStems.at(static_cast<size_t>(s.PrimType));
    s.PrimFileName = IntText(SphereEighths(ArcOf(run.in))) + "-8" + stem + ".dat";
  } else {
    SetFileNameHeader(run);
    ComposeFileName(run);
  }
  s.TitleText = FamilyTitlePrefix(run, family) + family.titleLead + " " +
                TitleFraction(run.in.fractionText) + family.titleTail;
}

void WriteFamilyBody(RunContext& run) {
  const PrimitiveDescription& in = run.in;
  const FamilyShape shape{in.divisions, static_cast<Count16>(run.s.Steps.count), in.winding == Winding::Cw,
                          DivisionFolder(run), FileNameFraction(run)};
  const BodyRecords body = FamilyOf(run).body(shape);
  bool conditionalLines = false;
  const double last = static_cast<double>(body.size()) - 1;
  for (size_t i = 0; i < body.size(); ++i) {
    ShowProgress(run, ProgressBar::Main, static_cast<double>(i), last);
    if (!conditionalLines && body[i].kind == BodyRecord::Kind::ConditionalLine) {
      conditionalLines = true;
      RichTextBoxAdd(run, "");
      RichTextBoxAdd(run, "0 conditional lines");
    }
    const BodyRecord& record = body[i];
    auto write = [&](std::string& out) { AppendBodyRecordText(out, record, run.settings.decimalSymbol); };
    // A reference names a file, which is no number: it takes every step.
    if (record.kind == BodyRecord::Kind::Reference)
      RichTextBoxAddWritten(run, write);
    else
      RichTextBoxAddNumberLine(run, write);
  }
}

}  // namespace quillon
