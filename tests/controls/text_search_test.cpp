#include "controls/text_search.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

constexpr std::string_view kText = "0 Circle\r\n0 circle 1\r\n2 24 circles\r\n0 CIRCLE_2";

TEST(TextSearch, ForwardAndBackwardWithEveryOption) {
  struct Case {
    const char* needle;
    SearchOptions options;
    size_t from, forward;     // first match at or after `from`
    size_t before, backward;  // last match ending by `before`
  };
  const Case cases[] = {
      {"circle", {}, 0, 2, kText.size(), 38},
      {"circle", {}, 3, 12, 30, 12},
      {"circle", {true, false}, 0, 12, kText.size(), 27},
      {"circle", {false, true}, 0, 2, kText.size(), 12},  // "circles", "CIRCLE_2" are not words
      {"circle", {true, true}, 0, 12, 11, kNoMatch},
      {"CIRCLE", {true, false}, 0, 38, 37, kNoMatch},
      {"2", {false, true}, 0, 22, kText.size(), 22},  // not in "24" nor in "CIRCLE_2"
      {"absent", {}, 0, kNoMatch, kText.size(), kNoMatch},
      {"", {}, 0, kNoMatch, kText.size(), kNoMatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.needle);
    EXPECT_EQ(FindForward(kText, c.needle, c.from, c.options), c.forward);
    EXPECT_EQ(FindBackward(kText, c.needle, c.before, c.options), c.backward);
  }
}

TEST(TextSearch, EveryMatchWithoutOverlap) {
  EXPECT_EQ(FindAll("aaaaa", "aa", {}), (std::vector<size_t>{0, 2}));
  EXPECT_EQ(FindAll(kText, "circle", {}), (std::vector<size_t>{2, 12, 27, 38}));
  EXPECT_TRUE(FindAll(kText, "", {}).empty());
}

// Every match, with case and without, where a plain search finds it: needles
// whose last byte comes earlier in them, that differ from the text only in
// case, that hold bytes past ASCII, and that stand at the very end.
TEST(TextSearch, EveryMatchIsWhereAPlainSearchFindsIt) {
  const std::string text =
      "0 end of file\r\n0 END OF FILE\r\n0 0 00 000 abab ababab \xc3\xa9t\xc3\xa9 "
      "\xc3\x89T\xc3\x89 x0";
  auto plain = [&](std::string_view needle, bool matchCase) {
    auto fold = [&](std::string s) {
      if (!matchCase)
        for (char& c : s) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      return s;
    };
    const std::string haystack = fold(text), wanted = fold(std::string(needle));
    std::vector<size_t> spots;
    for (size_t at = haystack.find(wanted); at != std::string::npos;
         at = haystack.find(wanted, at + wanted.size()))
      spots.push_back(at);
    return spots;
  };
  for (const char* needle : {"0 end of file", "0 END", "0", "00", "0 0", "abab", "bab", "\xc3\xa9",
                             "\xa9t\xc3", "T\xc3\x89", "x0", "e", "E"})
    for (const bool matchCase : {true, false}) {
      SCOPED_TRACE(std::string(needle) + (matchCase ? " with case" : " without case"));
      EXPECT_EQ(FindAll(text, needle, {matchCase, false}), plain(needle, matchCase));
    }
}

// A match near the start of a text far longer than one search window.
TEST(TextSearch, BackwardsAcrossWindows) {
  std::string text = "x needle y";
  text.append(300000, '.');
  EXPECT_EQ(FindBackward(text, "needle", text.size(), {}), 2u);
  EXPECT_EQ(FindBackward(text, "needle", text.size(), {false, true}), 2u);
  text.replace(150000, 6, "needle");
  EXPECT_EQ(FindBackward(text, "NEEDLE", text.size(), {}), 150000u);
}

TEST(TextLines, NumbersAndStartsOverEveryLineEnd) {
  const std::string_view text = "one\r\ntwo\rthree\nfour";
  EXPECT_EQ(LineCount(text), 4u);
  EXPECT_EQ(LineStart(text, 1), 0u);
  EXPECT_EQ(LineStart(text, 2), 5u);
  EXPECT_EQ(LineStart(text, 3), 9u);
  EXPECT_EQ(LineStart(text, 4), 15u);
  EXPECT_EQ(LineStart(text, 5), kNoMatch);
  EXPECT_EQ(LineStart(text, 0), kNoMatch);
  EXPECT_EQ(LineNumberAt(text, 0), 1u);
  EXPECT_EQ(LineNumberAt(text, 4), 1u);  // between CR and LF
  EXPECT_EQ(LineNumberAt(text, 5), 2u);
  EXPECT_EQ(LineNumberAt(text, 18), 4u);
  EXPECT_EQ(LineCount(""), 1u);
  EXPECT_EQ(LineCount("end\r\n"), 2u);
}

}  // namespace
}  // namespace quillon
