// Text from a file as messages show it: cut, and with nothing a terminal acts on.
#include <gtest/gtest.h>

#include <string>

#include "ldraw/quoted_text.h"

namespace quillon::ldraw {
namespace {

TEST(QuoteForMessage, EscapesControlsAndBrokenUtf8AndCutsAt80Characters) {
  const std::string eighty(80, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"1-4cyli.dat", "1-4cyli.dat"},
      {"48\\1-4cyli.dat", "48\\1-4cyli.dat"},  // a backslash is the library's folder mark
      {"\x1b[31mred", "\\x1b[31mred"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\tend\x7f", "tab\\x09end\\x7f"},
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},                // C1 control sequence introducer
      {"caf\xc3\xa9", "caf\xc3\xa9"},  // UTF-8 kept
      {"\xe2\x82\xac", "\xe2\x82\xac"},
      {"\xff\xc3", "\\xff\\xc3"},           // not UTF-8: a stray byte, a cut sequence
      {"\xc0\xaf", "\\xc0\\xaf"},           // overlong
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // surrogate
      {eighty, eighty},
      {eighty + "b", eighty + "..."},
      {std::string(79, 'a') + "\xc3\xa9\xc3\xa9", std::string(79, 'a') + "\xc3\xa9..."},
      {std::string(100'000, 'x'), std::string(80, 'x') + "..."},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(QuoteForMessage(text), shown) << text;
}

}  // namespace
}  // namespace quillon::ldraw
