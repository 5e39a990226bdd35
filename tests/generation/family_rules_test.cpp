// Which divisions and fractions each newer family accepts, and the message
// that refuses the others.
#include <gtest/gtest.h>

#include "generation/types/family_rules.h"

namespace quillon::testing {
namespace {

using Rule = FamilyRefusal (*)(const std::string&, const ArcChoice&);

struct RuleCase {
  const char* name;
  Rule rule;
  ArcChoice arc;
  const char* refusal;  // nullptr: accepted
};

TEST(FamilyRulesTest, AcceptsWhatTheFamilyCanMakeAndNamesTheRuleOtherwise) {
  const RuleCase cases[] = {
      {"quarter of 16", RefuseUnlessWholeSteps, {16, 0.25, 4}, nullptr},
      {"custom 5 of 7", RefuseUnlessWholeSteps, {7, 0.7143, 5}, nullptr},
      {"quarter of 10",
       RefuseUnlessWholeSteps,
       {10, 0.25, 2},
       "T needs a fraction that covers a whole number of steps: 0.25 of 10 divisions is 2.5 "
       "steps."},
      {"half", RefuseUnlessAtMostHalf, {16, 0.5, 8}, nullptr},
      {"over half",
       RefuseUnlessAtMostHalf,
       {16, 0.5625, 9},
       "T covers at most half a circle (a fraction of at most 0.5)."},
      {"tangent 16ths of 48", RefuseUnlessTangentGrid, {48, 0.0625, 3}, nullptr},
      {"tangent lo-res", RefuseUnlessTangentGrid, {8, 0.375, 3}, nullptr},
      {"tangent 32", RefuseUnlessTangentGrid, {32, 0.125, 4}, nullptr},
      {"tangent not 16ths",
       RefuseUnlessTangentGrid,
       {48, 0.0417, 2},
       "T needs 8 divisions, or a multiple of 16 divisions and a fraction in 16ths of the circle."},
      {"tangent 24",
       RefuseUnlessTangentGrid,
       {24, 0.25, 6},
       "T needs 8 divisions, or a multiple of 16 divisions and a fraction in 16ths of the circle."},
      {"below quarter", RefuseUnlessBelowQuarter, {16, 0.1875, 3}, nullptr},
      {"quarter",
       RefuseUnlessBelowQuarter,
       {16, 0.25, 4},
       "T covers less than a quarter circle (at 0.25 it is the Disc Negative)."},
      {"sphere eighth", RefuseUnlessSphereEighths, {16, 0.125, 2}, nullptr},
      {"sphere whole 12", RefuseUnlessSphereEighths, {12, 1, 12}, nullptr},
      {"sphere 3-8",
       RefuseUnlessSphereEighths,
       {16, 0.375, 6},
       "T needs a multiple of 4 divisions and a fraction of 1/8, 1/4, 1/2 or the whole sphere "
       "(0.125, 0.25, 0.5 or 1)."},
      {"sphere 18",
       RefuseUnlessSphereEighths,
       {18, 0.5, 9},
       "T needs a multiple of 4 divisions and a fraction of 1/8, 1/4, 1/2 or the whole sphere "
       "(0.125, 0.25, 0.5 or 1)."},
      {"ering 16", RefuseUnlessSixteenDivisions, {16, 0.75, 12}, nullptr},
      {"ering 48",
       RefuseUnlessSixteenDivisions,
       {48, 0.25, 12},
       "T is made with 16 divisions only."},
      {"aring 48", RefuseUnlessHiResSixteenths, {48, 0.1875, 9}, nullptr},
      {"aring 16",
       RefuseUnlessHiResSixteenths,
       {16, 0.25, 4},
       "T is made with 48 divisions only, and a fraction in 16ths of the circle."},
      {"aring not 16ths",
       RefuseUnlessHiResSixteenths,
       {48, 0.0208, 1},
       "T is made with 48 divisions only, and a fraction in 16ths of the circle."},
  };
  for (const RuleCase& c : cases) {
    const FamilyRefusal refusal = c.rule("T", c.arc);
    if (c.refusal)
      EXPECT_EQ(refusal.value_or("(accepted)"), c.refusal) << c.name;
    else
      EXPECT_FALSE(refusal) << c.name << ": " << *refusal;
  }
}

TEST(FamilyRulesTest, SphereEighths) {
  EXPECT_EQ(SphereEighths({16, 0.125, 2}), 1);
  EXPECT_EQ(SphereEighths({48, 0.25, 12}), 2);
  EXPECT_EQ(SphereEighths({8, 0.5, 4}), 4);
  EXPECT_EQ(SphereEighths({16, 1, 16}), 8);
  EXPECT_EQ(SphereEighths({16, 0.75, 12}), 0);
}

}  // namespace
}  // namespace quillon::testing
