#include "generation/numbers/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quillon {
namespace {

struct RoundCase {
  double value;
  int digits;
  const char* expected;
};

// Decimal ties are ties even where the double lies a hair below the half.
TEST(RoundHalfEven, RoundsTheFifteenDigitText) {
  const RoundCase cases[] = {
      {0.5 * 0.7071, 4, "0.3536"},
      {0.5 * 0.3827, 4, "0.1914"},
      {0.5 * 0.9239, 4, "0.462"},
      {3.5 * 0.9239, 4, "3.2336"},
      {2.5 * 0.1305, 4, "0.3262"},
      {3 * 0.9239, 4, "2.7717"},
      {3 * 0.3827, 4, "1.1481"},
      {4 * 0.3827, 4, "1.5308"},
      {0.92387953251, 4, "0.9239"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {4.5, 0, "4"},
      {-2.5, 0, "-2"},
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {6.123233995736766e-17, 4, "0"},
      {-1.8369701987210297e-16, 4, "0"},
      {0.00005, 4, "0"},
      {0.00015, 4, "0.0002"},
      {0.99995, 4, "1"},
      {5.0 / 16, 4, "0.3125"},
      {2.0 / 6, 4, "0.3333"},
      {5.0 / 7, 4, "0.7143"},
      {360.0 / 7, 2, "51.43"},
      {1234.56785, 4, "1234.5678"},
      {-0.35355, 4, "-0.3536"},
  };
  for (const RoundCase& c : cases)
    EXPECT_EQ(NumberText(RoundHalfEven(c.value, c.digits), "."), c.expected)
        << c.value << " to " << c.digits;
}

TEST(NumberText, WritesGeneralForm) {
  EXPECT_EQ(NumberText(0, "."), "0");
  EXPECT_EQ(NumberText(-0.0, "."), "0");
  EXPECT_EQ(NumberText(100, "."), "100");
  EXPECT_EQ(NumberText(-1, "."), "-1");
  EXPECT_EQ(NumberText(0.25, "."), "0.25");
  EXPECT_EQ(NumberText(0.25, ","), "0,25");
  EXPECT_EQ(NumberText(-0.3827, "."), "-0.3827");
  EXPECT_EQ(NumberText(1.0 / 3, "."), "0.333333333333333");
  EXPECT_EQ(NumberText(1 / 0.92387953251128674, "."), "1.08239220029239");
  EXPECT_EQ(NumberText(5.0 / 19, "."), "0.263157894736842");
  EXPECT_EQ(NumberText(1e-5, "."), "0.00001");
  EXPECT_EQ(NumberText(1.5, ""), "1.5");
}

// The quick writer of common values writes what the general form writes, and
// leaves the others to it: more than four decimals, 10^5 and more, values
// that are not finite, long decimal symbols.
TEST(NumberText, ShortValuesAreWrittenInPlaceAndTheOthersLeftToTheGeneralForm) {
  struct Case {
    double value;
    const char* symbol;
    const char* inPlace;  // null: left to the general form
    const char* general;
  };
  const std::string nine(9, '#');
  const Case cases[] = {
      {0, ".", "0", "0"},
      {-0.0, ",", "0", "0"},
      {0.3536, ".", "0.3536", "0.3536"},
      {-0.0001, ".", "-0.0001", "-0.0001"},
      {-1.25, ",", "-1,25", "-1,25"},
      {0.5, "", "0.5", "0.5"},
      {1.5, "<>", "1<>5", "1<>5"},
      {12.5, "########", "12########5", "12########5"},
      {12.5, nine.c_str(), nullptr, "12#########5"},
      {12345, ".", "12345", "12345"},
      {99999.9999, ".", "99999.9999", "99999.9999"},
      {-99999.9999, ".", "-99999.9999", "-99999.9999"},
      {100000, ".", nullptr, "100000"},
      {-100000.5, ".", nullptr, "-100000.5"},
      {0.00001, ".", nullptr, "0.00001"},
      {0.12345, ".", nullptr, "0.12345"},
      {std::numeric_limits<double>::infinity(), ".", nullptr, "Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), ".", nullptr, "NaN"},
  };
  for (const Case& c : cases) {
    char text[kShortNumberRoom + 8];
    const char* end = WriteShortNumberText(text, c.value, c.symbol);
    if (c.inPlace) {
      ASSERT_NE(end, nullptr) << c.value;
      EXPECT_EQ(std::string(text, static_cast<size_t>(end - text)), c.inPlace) << c.value;
    } else {
      EXPECT_EQ(end, nullptr) << c.value;
    }
    EXPECT_EQ(NumberText(c.value, c.symbol), c.general) << c.value;
  }
}

TEST(ReadNumber, AcceptsTheLocaleForm) {
  EXPECT_EQ(ReadNumber(" 2.5 ", "."), 2.5);
  EXPECT_EQ(ReadNumber("-3", "."), -3);
  EXPECT_EQ(ReadNumber("+4", "."), 4);
  EXPECT_EQ(ReadNumber(".5", "."), 0.5);
  EXPECT_EQ(ReadNumber("5.", "."), 5);
  EXPECT_EQ(ReadNumber("2,5", ","), 2.5);
  for (const char* bad : {"", " ", "x", "1.5", "1e3", "inf", "nan", "1,,5", "1 5", "--1", "-", ","})
    EXPECT_FALSE(ReadNumber(bad, ",").has_value()) << bad;
  EXPECT_FALSE(ReadNumber("1.2.3", ".").has_value());
}

TEST(CInt16, RoundsAndRefusesOverflow) {
  EXPECT_EQ(CInt16(2.5), 2);
  EXPECT_EQ(CInt16(-0.5), 0);
  EXPECT_THROW(CInt16(40000), std::exception);
}

}  // namespace
}  // namespace quillon
