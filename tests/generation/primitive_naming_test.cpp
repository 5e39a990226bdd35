// Names formatted from a description without a run: the reduction questions
// through the port, in order, and every name the header writes.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "generation/names/file_names.h"
#include "generation/names/primitive_naming.h"
#include "generation/numbers/number_text.h"
#include "generation/types/primitive_types.h"

namespace quillon::testing {
namespace {

class ScriptedReduction : public FileNameReduction {
 public:
  explicit ScriptedReduction(std::deque<bool> answers) : answers_(std::move(answers)) {}
  bool ReduceFileName(const std::string& candidate) override {
    asked.push_back(candidate);
    if (answers_.empty()) return false;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
  }
  std::vector<std::string> asked;

 private:
  std::deque<bool> answers_;
};

// `segments` custom segments of `divisions` (a custom count unless 16 or 48).
PrimitiveDescription Custom(Count16 type, int segments, Count16 divisions) {
  PrimitiveDescription in;
  in.type = type;
  in.divisions = divisions;
  in.divisionsText = IntText(divisions);
  in.divisionsEntry = divisions == 16 ? 0 : divisions == 48 ? 1 : kCustomDivisionsEntry;
  in.segmentsEntry = kCustomSegmentsEntry;
  in.segmentsText = IntText(segments);
  in.segmentFraction = RoundHalfEven(static_cast<double>(segments) / divisions, 4);
  in.fractionText = NumberText(in.segmentFraction, ".");
  if (in.fractionText.find('.') == std::string::npos) in.fractionText += ".0";
  in.customFractionText = in.fractionText;
  return in;
}

PrimitiveDescription Marked(PrimitiveDescription in, bool autoReduce, bool noReduce,
                            bool conventions) {
  in.marks.autoReduce = autoReduce;
  in.marks.noReduce = noReduce;
  in.marks.libraryConventions = conventions;
  return in;
}

PrimitiveDescription Sized(PrimitiveDescription in, const std::string& size) {
  in.sizeText = size;
  return in;
}

RunSettings StemsFor(const PrimitiveDescription& in) {
  RunSettings settings;
  settings.nameStems = BaseStems();
  if (FindPrimitiveType(in.type)->sizeStems) UpdateSizeStems(settings.nameStems, in.sizeText, ".");
  return settings;
}

struct NamingCase {
  const char* what;
  PrimitiveDescription description;
  std::deque<bool> answers;
  std::vector<std::string> asked;
  std::string title, nameLine, fraction;
};

TEST(PrimitiveNaming, AsksThroughThePortAndNamesEveryLine) {
  const NamingCase cases[] = {
      {"every divisor offered, the largest first",
       Custom(kCircle, 16, 16),
       {false, false, false, true},
       {"1-1", "2-2", "4-4", "8-8"},
       "0 Circle 1.0",
       "0 Name: 8-8edge.dat",
       "8-8"},
      {"every offer refused",
       Custom(kCircle, 6, 24),
       {},
       {"1-4", "2-8", "3-12"},
       "0 Custom Circle 0.25",
       "0 Name: 24\\6-24edge.dat",
       "6-24"},
      {"automatic reduction asks nothing",
       Marked(Custom(kCircle, 3, 24), true, false, false),
       {},
       {},
       "0 Custom Circle 0.125",
       "0 Name: 24\\1-8edge.dat",
       "1-8"},
      {"no-reduce asks nothing",
       Marked(Custom(kCylinder, 6, 48), false, true, false),
       {},
       {},
       "0 Hi-Res Cylinder 0.125",
       "0 Name: 48\\6-48cyli.dat",
       "6-48"},
      {"a fraction without a divisor",
       Custom(kDisc, 3, 16),
       {},
       {},
       "0 Disc 0.1875",
       "0 Name: 3-16disc.dat",
       "3-16"},
      {"a large ring under the conventions",
       Marked(Sized(Custom(kRing, 6, 48), "12"), true, false, true),
       {},
       {},
       "0 Hi-Res Ring 12 x 0.125",
       "0 Name: 48\\1-8ring12.dat",
       "1-8"},
      {"a family's fraction in its name",
       Custom(kCylinderOpen, 3, 16),
       {true},
       {},
       "0 Cylinder Open 0.1875",
       "0 Name: 3-16cylo.dat",
       "3-16"},
      {"a sphere by its eighths, unasked",
       Custom(kSphere, 4, 16),
       {},
       {},
       "0 Sphere 0.25",
       "0 Name: 2-8sphe.dat",
       ""},
      {"a torus by its ratio, the size to four decimals",
       Sized(Custom(kTorus, 4, 16), "0.33335"),
       {},
       {},
       "0 Torus Inside  1 x 0.3333 x 0.25",
       "0 Name: t04i3333.dat",
       ""},
      {"a mixed-mode torus by its sweep",
       Sized(Custom(kTorusMixed, 12, 48), "0.5"),
       {},
       {},
       "0 Mixed-Mode Torus Inner  1 x 0.5000 x 0.2500",
       "0 Name: 48\\tm04i5000.dat",
       ""},
  };
  for (const NamingCase& c : cases) {
    ScriptedReduction questions(c.answers);
    const PrimitiveName name = NamePrimitive(c.description, StemsFor(c.description), questions);
    EXPECT_EQ(questions.asked, c.asked) << c.what;
    EXPECT_EQ(name.title, c.title) << c.what;
    EXPECT_EQ(name.NameLine(), c.nameLine) << c.what;
    EXPECT_EQ(name.fraction, c.fraction) << c.what;
  }
}

TEST(PrimitiveNaming, ASizeThatIsNotANumberFailsAfterTheQuestions) {
  const PrimitiveDescription ring = Custom(kRing, 4, 16);
  RunSettings settings = StemsFor(ring);
  ScriptedReduction questions({});
  EXPECT_THROW(NamePrimitive(Sized(ring, "abc"), settings, questions), std::exception);
  EXPECT_EQ(questions.asked, (std::vector<std::string>{"1-4", "2-8"}));
}

}  // namespace
}  // namespace quillon::testing
