// The panel's rules as pure functions: typed inputs to a description or a
// refusal, applied in the panel's fixed order.
#include "panel/describe_primitive.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "generation/numbers/number_text.h"
#include "panel/panel_values.h"
#include "panel/refusal_messages.h"

namespace quillon::testing {
namespace {

// Every field of a description, so that a test compares it whole.
std::string Fields(const PrimitiveDescription& d) {
  // Joined into one string, so that a single comparison covers the description and a failure
  // prints both sides in full. The fraction is always written with a point here, whatever decimal
  // symbol the case uses; the texts keep their own symbol.
  return "type " + std::to_string(d.type) + ", divisions " + std::to_string(d.divisionsEntry) +
         "/" + std::to_string(d.divisions) + "/" + d.divisionsText + ", segments " +
         std::to_string(d.segmentsEntry) + "/" + d.segmentsText + ", fraction " +
         NumberText(d.segmentFraction, ".") + " \"" + d.fractionText + "\" \"" +
         d.customFractionText + "\", size \"" + d.sizeText + "\", radii \"" + d.majorRadiusText +
         "\" \"" + d.tubeRadiusText + "\", kind " + std::to_string(d.torusKind) + ", winding " +
         std::to_string(static_cast<int>(d.winding)) + ", conventions " +
         std::to_string(d.marks.libraryConventions) + ", author " + d.author;
}

// What a panel started with `type` describes: 16 divisions of a quarter, a
// size of 1 (a torus's ratio of its radii 2 and 1), the winding proposed.
PrimitiveDescription Started(Count16 type, Winding winding = Winding::Ccw) {
  // The other fields keep the defaults of PrimitiveDescription. The winding is the caller's to
  // pass because a circle's proposal varies: Certify on a started panel, CCW once the library
  // conventions are on.
  PrimitiveDescription d;
  d.type = type;
  d.winding = winding;
  if (type == kTorus || type == kTorusMixed) d.sizeText = "0.5";
  return d;
}

// Works on its own copy and returns it, so that a wanted description can be written as one
// expression inside the table of cases.
PrimitiveDescription Changed(PrimitiveDescription d,
                             const std::function<void(PrimitiveDescription&)>& change) {
  change(d);
  return d;
}

// A custom count writes the same text to fractionText and customFractionText, while a fixed entry
// of the list changes fractionText alone. Called after Divisions where both are needed, since each
// sets segmentsText and the last one stands.
void Custom(PrimitiveDescription& d, const char* segments, double fraction, const char* text) {
  d.segmentsEntry = kCustomSegmentsEntry;
  d.segmentsText = segments;
  d.segmentFraction = fraction;
  d.fractionText = d.customFractionText = text;
}

// The segments are passed in rather than worked out, so the table states the rounding it expects:
// a quarter of 6 is 1.5 and becomes 2, a quarter of 10 is 2.5 and becomes 2 as well. The segments
// entry and the fraction are left as they were.
void Divisions(PrimitiveDescription& d, int entry, Count16 count, const char* segments) {
  d.divisionsEntry = entry;
  d.divisions = count;
  d.divisionsText = IntText(count);
  d.segmentsText = segments;
}

// The list's custom entry together with the count typed for it; a plain ListChoice{1} picks a
// fixed entry instead and gives no count.
constexpr ListChoice kCustomDivisions(int n) { return {kCustomDivisionsEntry, n}; }
constexpr ListChoice kCustomSegments(int n) { return {kCustomSegmentsEntry, n}; }

// Inputs a case leaves out keep the defaults of TypedInputs and stand for what the user did not
// touch, so wanted is a started panel plus the effects of the inputs named.
struct DescribedCase {
  const char* name;
  TypedInputs inputs;
  PrimitiveDescription wanted;
};

// Each case is described from scratch, so none depends on the one before. Cases with several
// inputs show the order in which they take effect, as where a radius sets the torus kind before a
// chosen kind replaces it.
TEST(DescribePrimitiveTest, InputsDescribeWhatThePanelShows) {
  const DescribedCase cases[] = {
      {"a started panel", {}, Started(kCircle, Winding::Certify)},
      {"the conventions propose CCW for a circle",
       {.libraryConventions = true},
       Changed(Started(kCircle), [](auto& d) { d.marks.libraryConventions = true; })},
      {"48 divisions take 12 segments for a quarter",
       {.divisions = ListChoice{1}},
       Changed(Started(kCircle, Winding::Certify), [](auto& d) { Divisions(d, 1, 48, "12"); })},
      {"a custom count of 16 leaves the list at its entry",
       {.type = kDisc, .divisions = kCustomDivisions(16)},
       Started(kDisc)},
      {"a custom count of 48 stays custom",
       {.type = kDisc, .divisions = kCustomDivisions(48)},
       Changed(Started(kDisc), [](auto& d) { Divisions(d, 2, 48, "12"); })},
      {"fewer than four divisions end at four, with one segment",
       {.type = kDisc, .divisions = kCustomDivisions(2)},
       Changed(Started(kDisc), [](auto& d) { Divisions(d, 2, 4, "1"); })},
      {"a quarter of 6 rounds its half to even",
       {.type = kDisc, .divisions = kCustomDivisions(6)},
       Changed(Started(kDisc), [](auto& d) { Divisions(d, 2, 6, "2"); })},
      {"a quarter of 10 rounds its half to even",
       {.type = kDisc, .divisions = kCustomDivisions(10)},
       Changed(Started(kDisc), [](auto& d) { Divisions(d, 2, 10, "2"); })},
      {"a fixed fraction follows custom divisions",
       {.type = kDisc, .divisions = kCustomDivisions(24), .segments = ListChoice{2}},
       Changed(Started(kDisc),
               [](auto& d) {
                 // Three quarters of 24 divisions are 18 segments.
                 Divisions(d, 2, 24, "18");
                 d.segmentsEntry = 2;
                 d.segmentFraction = 0.75;
                 d.fractionText = "0.75";
               })},
      {"the whole circle's fraction is written 1",
       {.segments = ListChoice{3}},
       Changed(Started(kCircle, Winding::Certify),
               [](auto& d) {
                 // The fixed entry writes the whole circle as 1, where a custom count of 16 out of
                 // 16 writes 1.0.
                 d.segmentsEntry = 3;
                 d.segmentsText = "16";
                 d.segmentFraction = 1;
                 d.fractionText = "1";
               })},
      {"a custom count is a fraction of four decimals",
       {.type = kDisc, .segments = kCustomSegments(5)},
       Changed(Started(kDisc), [](auto& d) { Custom(d, "5", 0.3125, "0.3125"); })},
      {"a custom count of the whole circle is written 1.0",
       {.type = kDisc, .segments = kCustomSegments(16)},
       Changed(Started(kDisc), [](auto& d) { Custom(d, "16", 1, "1.0"); })},
      {"a custom fraction of 48 divisions is rounded",
       {.type = kDisc, .divisions = ListChoice{1}, .segments = kCustomSegments(20)},
       Changed(Started(kDisc),
               [](auto& d) {
                 // Divisions leaves 12 segments, the quarter of 48, and Custom then replaces them
                 // with the 20 typed: 20 / 48 = 0.41666..., written 0.4167.
                 Divisions(d, 1, 48, "12");
                 Custom(d, "20", 0.4167, "0.4167");
               })},
      {"segments beyond the divisions raise them to a custom count",
       {.type = kDisc, .segments = kCustomSegments(20)},
       Changed(Started(kDisc),
               [](auto& d) {
                 // 20 segments do not fit in the 16 divisions of a started panel, so the divisions
                 // become 20 under the custom entry and the fraction is 20 / 20.
                 Divisions(d, 2, 20, "20");
                 Custom(d, "20", 1, "1.0");
               })},
      {"segments beyond four divisions raise them",
       {.type = kDisc, .divisions = kCustomDivisions(3), .segments = kCustomSegments(7)},
       Changed(Started(kDisc),
               [](auto& d) {
                 // The typed 3 is first raised to the least count of 4; 7 segments are still too
                 // many for that, so the divisions end at 7.
                 Divisions(d, 2, 7, "7");
                 Custom(d, "7", 1, "1.0");
               })},
      {"a comma locale writes its fractions with the comma",
       {.type = kDisc, .segments = kCustomSegments(8), .decimalSymbol = ","},
       Changed(Started(kDisc), [](auto& d) { Custom(d, "8", 0.5, "0,5"); })},
      {"a comma locale writes the whole circle 1,0",
       {.type = kDisc, .segments = kCustomSegments(16), .decimalSymbol = ","},
       Changed(Started(kDisc), [](auto& d) { Custom(d, "16", 1, "1,0"); })},
      {"a typed size keeps its text",
       {.type = kRing, .sizeText = "2.50"},
       Changed(Started(kRing), [](auto& d) { d.sizeText = "2.50"; })},
      {"a cone takes a size of 0",
       {.type = kCone, .sizeText = "0"},
       Changed(Started(kCone), [](auto& d) { d.sizeText = "0"; })},
      {"rings reach 999 under the conventions",
       {.type = kRing, .sizeText = "999", .libraryConventions = true},
       Changed(Started(kRing),
               [](auto& d) {
                 // Without the conventions a ring's size must round to less than 100.
                 d.sizeText = "999";
                 d.marks.libraryConventions = true;
               })},
      {"a torus takes any size text",
       {.type = kTorus, .sizeText = "300"},
       Changed(Started(kTorus), [](auto& d) { d.sizeText = "300"; })},
      {"a torus's size is the ratio of its radii",
       {.type = kTorus, .majorRadiusText = "4"},
       Changed(Started(kTorus),
               [](auto& d) {
                 // The tube keeps its started radius of 1, so the ratio is 1 / 4.
                 d.majorRadiusText = "4";
                 d.sizeText = "0.25";
               })},
      {"a tube of 0 makes a ratio of 0",
       {.type = kTorus, .tubeRadiusText = "0"},
       Changed(Started(kTorus),
               [](auto& d) {
                 // 0 / 2 is accepted as a ratio, although a major radius of 0 is refused.
                 d.tubeRadiusText = "0";
                 d.sizeText = "0";
               })},
      {"a ratio above one makes the torus Outside",
       {.type = kTorusMixed, .tubeRadiusText = "3"},
       Changed(Started(kTorusMixed),
               [](auto& d) {
                 // 3 / 2 = 1.5 is above one, which moves the kind to entry 1.
                 d.tubeRadiusText = "3";
                 d.sizeText = "1.5";
                 d.torusKind = 1;
               })},
      {"Outside stays when a later ratio is below one",
       {.type = kTorus, .majorRadiusText = "0.5", .tubeRadiusText = "0.25"},
       Changed(Started(kTorus),
               [](auto& d) {
                 // The major radius is applied first, against the started tube of 1: 1 / 0.5 = 2
                 // makes the kind Outside. The tube then brings the ratio to 0.25 / 0.5 = 0.5,
                 // which does not turn the kind back. Working out the ratio once, from both radii
                 // together, would miss this.
                 d.majorRadiusText = "0.5";
                 d.tubeRadiusText = "0.25";
                 d.sizeText = "0.5";
                 d.torusKind = 1;
               })},
      {"a chosen kind comes after the radii",
       {.type = kTorus, .tubeRadiusText = "3", .torusKind = 2},
       Changed(Started(kTorus),
               [](auto& d) {
                 // The ratio of 1.5 alone would give kind 1; the chosen kind is applied later and
                 // wins.
                 d.tubeRadiusText = "3";
                 d.sizeText = "1.5";
                 d.torusKind = 2;
               })},
      {"radii in a comma locale",
       {.type = kTorus, .majorRadiusText = "2,5", .decimalSymbol = ","},
       Changed(Started(kTorus),
               [](auto& d) {
                 // 1 / 2.5 = 0.4, written with the locale's comma. The started fraction's text
                 // takes the comma too, though no segments were chosen.
                 d.majorRadiusText = "2,5";
                 d.sizeText = "0,4";
                 d.fractionText = "0,25";
               })},
      {"a winding chosen after the type's is proposed",
       {.type = kRing, .winding = Winding::Cw},
       Started(kRing, Winding::Cw)},
      {"a typed winding text", {.winding = Winding::Typed}, Started(kCircle, Winding::Typed)},
  };
  // A refusal stops the test at that case, since there is no description to compare; a wrong
  // description is reported and the loop goes on.
  for (const DescribedCase& c : cases) {
    const Described described = DescribePrimitive(c.inputs);
    const auto* description = std::get_if<PrimitiveDescription>(&described);
    // The message is built only when the check fails, so the refusal is not asked for while the
    // variant holds a description.
    ASSERT_NE(description, nullptr) << c.name << ": " << std::get<Refusal>(described).message;
    EXPECT_EQ(Fields(*description), Fields(c.wanted)) << c.name;
  }
}

// A refusal comes in two forms: an input the type does not use is named in unused with an empty
// message, while a value that is not accepted leaves unused empty and carries the message to show.
struct RefusedCase {
  const char* name;
  TypedInputs inputs;
  std::optional<PanelInput> unused;
  const char* message;
};

// Cases with two bad inputs fix the order of the checks. A major radius of 0 with a tube of 50
// must give the message for the radius: taken first, the tube would make 50 / 2 = 25 and be
// refused as too large a ratio instead. Likewise a ring's size of 0 is reported before its unused
// radius.
TEST(DescribePrimitiveTest, TheFirstRefusedInputEndsIt) {
  // Limits are tested on the rounded size: 99.5 is refused because it becomes 100, and a cone's
  // 0.5 because it becomes 0, although a typed 0 is accepted for a cone. Ratios are checked after
  // each radius: a major radius of 0.1 gives 1 / 0.1 = 10, above 9.999, while 0.5 gives 2 and
  // passes, until the tube makes it 5.5 / 0.5 = 11.
  const RefusedCase cases[] = {
      {"a size for a circle", {.sizeText = "3"}, PanelInput::Size, ""},
      {"a major radius for a ring",
       {.type = kRing, .majorRadiusText = "3"},
       PanelInput::MajorRadius,
       ""},
      {"a tube radius for a disc",
       {.type = kDisc, .tubeRadiusText = "3"},
       PanelInput::TubeRadius,
       ""},
      {"a torus kind for a cone", {.type = kCone, .torusKind = 1}, PanelInput::TorusKind, ""},
      {"a size that is no number", {.type = kRing, .sizeText = "abc"}, {}, kSizeRefusedMessage},
      {"an empty size", {.type = kRing, .sizeText = ""}, {}, kSizeRefusedMessage},
      {"a negative size", {.type = kDish, .sizeText = "-1"}, {}, kSizeRefusedMessage},
      {"a size of 0 but for a cone", {.type = kRing, .sizeText = "0"}, {}, kSizeRefusedMessage},
      {"a size rounding to 0", {.type = kCone, .sizeText = "0.5"}, {}, kSizeRefusedMessage},
      {"a size rounding to 100", {.type = kRing, .sizeText = "99.5"}, {}, kSizeRefusedMessage},
      {"a size above 99", {.type = kCone, .sizeText = "150"}, {}, kSizeRefusedMessage},
      {"a size above 999 under the conventions",
       {.type = kRing, .sizeText = "1000", .libraryConventions = true},
       {},
       kLargeSizeRefusedMessage},
      {"a dish's size above 99 under the conventions",
       {.type = kDish, .sizeText = "150", .libraryConventions = true},
       {},
       kSizeRefusedMessage},
      {"a size with the wrong decimal symbol",
       {.type = kRing, .sizeText = "2.5", .decimalSymbol = ","},
       {},
       kSizeRefusedMessage},
      {"a negative torus size", {.type = kTorus, .sizeText = "-1"}, {}, kSizeRefusedMessage},
      {"a major radius of 0", {.type = kTorus, .majorRadiusText = "0"}, {}, kNotValidNumberMessage},
      {"a negative tube", {.type = kTorus, .tubeRadiusText = "-2"}, {}, kNotValidNumberMessage},
      {"a radius that is no number",
       {.type = kTorusMixed, .majorRadiusText = "x"},
       {},
       kNotValidNumberMessage},
      {"a ratio above 9.999",
       {.type = kTorus, .majorRadiusText = "0.1"},
       {},
       kRatioTooLargeMessage},
      {"a tube making a ratio above 9.999",
       {.type = kTorus, .majorRadiusText = "0.5", .tubeRadiusText = "5.5"},
       {},
       kRatioTooLargeMessage},
      {"the size before the radii",
       {.type = kTorus, .sizeText = "x", .majorRadiusText = "0"},
       {},
       kSizeRefusedMessage},
      {"the major radius before the tube",
       {.type = kTorus, .majorRadiusText = "0", .tubeRadiusText = "50"},
       {},
       kNotValidNumberMessage},
      {"the size before an unused radius",
       {.type = kRing, .sizeText = "0", .majorRadiusText = "3"},
       {},
       kSizeRefusedMessage},
  };
  for (const RefusedCase& c : cases) {
    const Described described = DescribePrimitive(c.inputs);
    const auto* refusal = std::get_if<Refusal>(&described);
    ASSERT_NE(refusal, nullptr) << c.name;
    // An empty optional equals only another empty one, so a refused value that also named an
    // unused input would fail here.
    EXPECT_EQ(refusal->unused, c.unused) << c.name;
    EXPECT_EQ(refusal->message, c.message) << c.name;
  }
}

// A ring's stem gives up a letter when the size has two digits: ring3, but rin12. The size is
// taken as text, so 10.0 keeps its trailing zero, and a decimal comma becomes a point in the name.
// The stems of a circle and a torus carry no size.
TEST(DescribePrimitiveTest, SizedStemsFollowTheSizeText) {
  const struct {
    Count16 type;
    const char* size;
    const char* symbol;
    const char* stem;
  } cases[] = {{kRing, "3", ".", "ring3"},    {kRing, "12", ".", "rin12"},
               {kCone, "2,5", ",", "con2.5"}, {kDish, "10.0", ".", "dis10.0"},
               {kCircle, "1", ".", "edge"},   {kTorus, "0.5", ".", "torus"}};
  for (const auto& c : cases) {
    PrimitiveDescription d;
    d.type = c.type;
    d.sizeText = c.size;
    // The stems are looked up by primitive type, and the symbol passed must be the one the size
    // text was written with.
    EXPECT_EQ(NameStemsOf(d, c.symbol).at(c.type), c.stem) << c.size;
  }
}

}  // namespace
}  // namespace quillon::testing
