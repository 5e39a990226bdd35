// Names formatted from a description and parsed back into descriptions: for
// every type of the type table, the name a description formats to is the name
// its run writes, and of the descriptions that name reads back to, the first
// that formats to it again writes the very same file.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "generation/names/file_names.h"
#include "generation/names/primitive_naming.h"
#include "generation/numbers/number_text.h"

namespace quillon::testing {
namespace {

PrimitiveDescription Base(const PrimitiveType& type, Count16 divisions, bool conventions) {
  PrimitiveDescription in;
  in.type = type.index;
  in.winding = WindingOfEntry(DefaultWinding(type, conventions));
  in.marks.libraryConventions = conventions;
  in.divisionsEntry = divisions == 48 ? 1 : 0;
  in.divisions = divisions;
  in.divisionsText = IntText(divisions);
  if (type.usesTorusInputs) in.sizeText = "0.5";
  return in;
}

// The first fixed segments entry the type can be made with, at `divisions`.
std::optional<PrimitiveDescription> FixedFraction(const PrimitiveType& type, Count16 divisions,
                                                  bool conventions) {
  for (int entry = 0; entry < 4; ++entry) {
    PrimitiveDescription in = Base(type, divisions, conventions);
    in.segmentsEntry = entry;
    in.segmentFraction = (entry + 1) / 4.0;
    in.fractionText = NumberText(in.segmentFraction, ".");
    in.segmentsText = IntText(static_cast<long long>(in.segmentFraction * divisions));
    if (!RunRefusal(in)) return in;
  }
  return std::nullopt;
}

// An eighth of the circle as a custom count, named 1-8 when reduced and
// 2-16 or 6-48 when not.
std::optional<PrimitiveDescription> CustomEighth(const PrimitiveType& type, Count16 divisions,
                                                 bool conventions, bool reduced) {
  PrimitiveDescription in = Base(type, divisions, conventions);
  in.segmentsEntry = kCustomSegmentsEntry;
  in.segmentsText = IntText(divisions / 8);
  in.segmentFraction = 0.125;
  in.fractionText = in.customFractionText = "0.125";
  (reduced ? in.marks.autoReduce : in.marks.noReduce) = true;
  if (RunRefusal(in)) return std::nullopt;
  return in;
}

struct Made {
  RunOutcome outcome;
  std::string fileName, text;
};

Made Make(const PrimitiveDescription& description, const RunSettings& settings) {
  CollectedReport report;
  RunState state;
  const RunResult result = RunGeneration(description, settings, state, report);
  return {result.outcome, result.fileName, report.text};
}

// Formats `description`, parses the name back and runs the first description
// that formats to it again: it writes the same file as `description`.
void ExpectRoundTrip(const PrimitiveDescription& description, const std::string& what) {
  const RunSettings settings = SettingsFor(description);
  NoReduction questions;
  const PrimitiveName name = NamePrimitive(description, settings, questions);
  const Made made = Make(description, settings);
  ASSERT_EQ(made.outcome, RunOutcome::Completed) << what;
  EXPECT_EQ(made.fileName, name.fileName) << what;
  EXPECT_EQ(made.text.substr(0, made.text.find("\r\n0 Author")),
            name.title + "\r\n" + name.NameLine())
      << what;

  const std::string reference = name.folder + name.fileName;
  const bool conventions = description.marks.libraryConventions;
  for (const NamedDescription& named :
       DescriptionsForName(reference, conventions, description.author)) {
    if (!NamesFile(named)) continue;
    const Made again = Make(named.description, named.settings);
    EXPECT_EQ(again.text, made.text) << what << " " << reference;
    return;
  }
  ADD_FAILURE() << what << ": nothing read back from " << reference << " names it";
}

TEST(FileNameRoundTrip, EveryTypesNameReadsBackToADescriptionThatWritesItsFile) {
  for (const PrimitiveType& type : PrimitiveTypes())
    for (const Count16 divisions : {Count16{16}, Count16{48}})
      for (const bool conventions : {false, true}) {
        const std::string what = std::string(type.commandName) + " " + IntText(divisions) +
                                 (conventions ? " under the conventions" : "");
        const std::optional<PrimitiveDescription> fixed =
            FixedFraction(type, divisions, conventions);
        if (fixed) ExpectRoundTrip(*fixed, what + ", fixed fraction");
        for (const bool reduced : {false, true})
          if (const std::optional<PrimitiveDescription> custom =
                  CustomEighth(type, divisions, conventions, reduced))
            ExpectRoundTrip(*custom, what + (reduced ? ", reduced eighth" : ", custom eighth"));
      }
}

}  // namespace
}  // namespace quillon::testing
