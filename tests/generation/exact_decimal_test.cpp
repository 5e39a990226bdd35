// Exact rounding for the library's geometry: decimal texts read exactly,
// products rounded half away from zero on their exact value.
#include <gtest/gtest.h>

#include "generation/bodies/tangent_corners.h"
#include "generation/numbers/exact_decimal.h"

namespace quillon {
namespace {

TEST(ExactDecimalTest, ReadsTextsExactly) {
  const struct {
    const char* text;
    const char* symbol;
    long long num, den;
  } cases[] = {
      {"2.5", ".", 5, 2}, {" -0.25 ", ".", -1, 4},      {"2,5", ",", 5, 2}, {"10", ".", 10, 1},
      {".5", ".", 1, 2},  {"0.3333", ".", 3333, 10000}, {"+7", ".", 7, 1},  {"1.50", ".", 3, 2},
  };
  for (const auto& c : cases) {
    const std::optional<Fraction> f = ExactDecimal(c.text, c.symbol);
    ASSERT_TRUE(f) << c.text;
    EXPECT_EQ(static_cast<long long>(f->num), c.num) << c.text;
    EXPECT_EQ(static_cast<long long>(f->den), c.den) << c.text;
  }
  for (const char* text : {"", "abc", "1.2.3", "-", "1.0000000000000000001", "2,5"})
    EXPECT_FALSE(ExactDecimal(text, ".")) << text;
}

TEST(ExactDecimalTest, QuotientsInLowestTerms) {
  const std::optional<Fraction> third = Quotient({1, 1}, {3, 1});
  ASSERT_TRUE(third);
  EXPECT_EQ(static_cast<long long>(third->num), 1);
  EXPECT_EQ(static_cast<long long>(third->den), 3);
  EXPECT_FALSE(Quotient({1, 1}, {0, 1}));
}

// 1.5 x 0.9239 = 1.38585 is a tie on its exact value, whatever its double.
TEST(ExactDecimalTest, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(Scaled4({3, 2}, 9239), 13859);
  EXPECT_EQ(Scaled4({3, 2}, -9239), -13859);
  EXPECT_EQ(Round4(135355 * 9239LL, 100000LL * 10000), 12505);  // 1.35355 x 0.9239
  EXPECT_EQ(Round4(1, 3), 3333);
  EXPECT_EQ(Round4(-1, 20000), -1);  // -0.00005
  EXPECT_EQ(Round4(-1, 20001), 0);   // never a negative zero: a whole number
}

TEST(ExactDecimalTest, UnitValuesAndCorners) {
  EXPECT_EQ(CircleUnit(22.5).c, 9239);
  const struct {
    double step;
    long long tan, sec;
  } steps[] = {{22.5, 4142, 10824}, {7.5, 1317, 10086}, {45, 10000, 14142}};
  for (const auto& s : steps) {
    EXPECT_EQ(TangentUnit(-s.step, s.step).s, -s.tan) << s.step;
    EXPECT_EQ(TangentUnit(0, s.step).c, s.sec) << s.step;
  }
  // A step of 90 degrees has no corner: the circle's point stands for it.
  EXPECT_EQ(TangentUnit(-90, 90).s, -10000);
}

}  // namespace
}  // namespace quillon
