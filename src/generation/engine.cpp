#include "generation/engine.h"

#include "generation/body_table.h"
#include "generation/names/file_names.h"
#include "generation/names/older_names.h"
#include "generation/names/primitive_naming.h"
#include "generation/names/torus_names.h"
#include "generation/numbers/number_text.h"
#include "generation/run/output_lines.h"
#include "generation/run/run_context.h"
#include "generation/types/run_entries.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

const char* BfcLine(Winding winding) {
  switch (winding) {
    case Winding::Cw: return "0 BFC CERTIFY CW";
    case Winding::Ccw: return "0 BFC CERTIFY CCW";
    case Winding::Certify: return "0 BFC CERTIFY";
    case Winding::NoCertify: return "0 BFC NOCERTIFY";
    case Winding::Typed: return nullptr;
  }
  return nullptr;
}

const PrimitiveType& TypeOf(const RunContext& run) {
  const PrimitiveType* type = FindPrimitiveType(run.s.PrimType);
  if (!type) throw RunTimeError("Invalid procedure call or argument");
  return *type;
}

// Every row of the type table has its body (body_table.cpp).
const TypeBody& BodyOf(const PrimitiveType& type) { return *FindTypeBody(type.index); }

// With automatic reduction on, a custom fraction that equals a quarter, a
// half, three quarters or the whole circle becomes that fixed entry.
void SegmentCheck(RunContext& run) {
  Capture(run, "Error in SegmentCheck Function", [&] {
    const std::optional<int> entry = FixedSegmentsEntry(run.in, run.settings.decimalSymbol);
    if (!entry) return;
    SelectSegmentsEntry(run.in, *entry, run.settings.decimalSymbol);
    run.result.segmentsEntry = *entry;
  });
}

// A custom division count of 16 or 48 is treated as that fixed entry.
void NormaliseCustomDivisions(RunContext& run) {
  const std::optional<int> entry = FixedDivisionsEntry(run.in);
  if (!entry) return;
  SelectDivisionsEntry(run.in, *entry);
  run.result.divisionsEntry = *entry;
}

// "0 Unofficial Primitive", or under the library's conventions its
// !LDRAW_ORG line by the divisions and the licence line.
void WriteStatusLines(RunContext& run) {
  if (!run.in.marks.libraryConventions) {
    RichTextBoxAdd(run, "0 Unofficial Primitive");
    return;
  }
  const Count16 d = run.in.divisions;
  RichTextBoxAdd(run, d == 48  ? "0 !LDRAW_ORG Unofficial_48_Primitive"
                      : d == 8 ? "0 !LDRAW_ORG Unofficial_8_Primitive"
                               : "0 !LDRAW_ORG Unofficial_Primitive");
  RichTextBoxAdd(run, "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt");
}

// Title, file name and header lines 1 to 7, and the type's own lines (none
// in a stub). A torus's size text is cut to four decimals first, as its
// name has it, and stays so when the name fails. Returns the primitive's
// own names, which a file under an older name does not carry.
PrimitiveName WriteHeader(RunContext& run, const PrimitiveType& type) {
  RunState& s = run.s;
  const PrimitiveDescription& in = run.in;
  s.SegmentsIndex = static_cast<Count16>(in.segmentsEntry);
  if (type.usesTorusInputs)
    SetSizeText(run, TorusSizeToFourDecimals(in.sizeText, run.settings.decimalSymbol));
  const PrimitiveName own = NamePrimitive(in, run.settings, run.out);
  run.name = in.olderName.kind == OlderNameKind::None ? own : UnderOlderName(own, in.olderName);
  RichTextBoxAdd(run, run.name.title);
  RichTextBoxAdd(run, run.name.NameLine());
  run.result.fileName = run.name.fileName;
  RichTextBoxAddVerbatim(run, "0 Author: " + in.author);
  WriteStatusLines(run);
  RichTextBoxAdd(run, "");
  if (const char* bfc = BfcLine(in.winding)) RichTextBoxAdd(run, bfc);
  RichTextBoxAdd(run, "");
  const TypeBody& body = BodyOf(type);
  if (body.header && in.olderName.kind != OlderNameKind::MovedStub) body.header(run);
  return own;
}

void DeriveStepAngles(RunContext& run) {
  StepAngles& steps = run.s.Steps;
  const PrimitiveDescription& in = run.in;
  steps.count =
      static_cast<Angle32>(RoundWhole(static_cast<double>(in.divisions) * in.segmentFraction));
  steps.angle = static_cast<Angle32>(360.0 / in.divisions);
  steps.first = 0;
  steps.last = CInt16(static_cast<double>(steps.count - 1.0f));
}

// Runs the whole file.
void RunAll(RunContext& run) {
  RunState& s = run.s;
  s.PendingText.clear();
  s.PrimType = run.in.type;
  SegmentCheck(run);
  NormaliseCustomDivisions(run);
  const PrimitiveType& type = TypeOf(run);
  const PrimitiveName own = WriteHeader(run, type);

  DeriveStepAngles(run);
  run.out.ProgressShown();
  if (run.in.olderName.kind == OlderNameKind::MovedStub)
    RichTextBoxAdd(run, MovedStubLine(own));
  else
    WriteTypeBody(run, BodyOf(type));
  // The library's files have no trailer.
  if (run.in.marks.libraryConventions) return EndWithoutLastLineEnd(run);
  RichTextBoxAdd(run, "");
  RichTextBoxAdd(run, "0 end of file ");
  RichTextBoxAdd(run, "EOF");
}

}  // namespace

RunResult RunGeneration(const PrimitiveDescription& description, const RunSettings& settings,
                        RunState& state, RunReport& report) {
  RunResult result;
  RunGeneration(description, settings, state, report, result);
  return result;
}

void RunGeneration(const PrimitiveDescription& description, const RunSettings& settings,
                   RunState& state, RunReport& report, RunResult& result) {
  result = RunResult{};
  if (const std::optional<std::string> refusal = RunRefusal(description)) {
    report.ShowMessage(*refusal);
    result.outcome = RunOutcome::Refused;
    return;
  }
  RunSettings withStems;
  const RunSettings* used = &settings;
  if (settings.nameStems.empty()) {
    withStems = settings;
    withStems.nameStems = BaseStems();
    used = &withStems;
  }
  RunContext run{description, *used, state, report, result};
  const bool completed = Capture(run, kRunFailedMessage, [&] { RunAll(run); });
  result.outcome = completed ? RunOutcome::Completed : RunOutcome::Failed;
}

}  // namespace quillon
