// Numbers as LDraw lines hold them, read without the locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ldraw/text_fields.h"

namespace quillon::ldraw {
namespace {

TEST(NumberField, ReadsWhatFilesHoldAndRefusesTheRest) {
  const std::pair<const char*, float> read[] = {{"-0.9239", -0.9239f},
                                                {"1", 1.0f},
                                                {".5", 0.5f},
                                                {"1.", 1.0f},
                                                {"+2", 2.0f},
                                                {"0.35355", 0.35355f},
                                                {"-0", -0.0f},
                                                {"1e3", 1000.0f},
                                                {"2.5E-1", 0.25f},
                                                {"00000000000000000001234", 1234.0f},
                                                {"0.1000000000000000000001", 0.1f},
                                                {"-1e9", -1e9f}};
  for (const auto& [text, value] : read) {
    const std::optional<float> v = NumberField(text);
    ASSERT_TRUE(v) << text;
    EXPECT_EQ(*v, value) << text;
  }
  // Not finite, or beyond what any LDraw geometry holds.
  for (const char* text : {"", "-", ".", "1.2.3", "abc", "1,5", "--1", "0x10", "nan", "-inf", "inf",
                           "infinity", "3e38", "1e400", "1000000001", "12345678901234567890"})
    EXPECT_FALSE(NumberField(text)) << text;
}

TEST(ForEachLine, EndsLinesAtLfCrLfAndLoneCr) {
  std::vector<std::pair<int, std::string>> lines;
  ForEachLine(
      "a\nb\r\nc\rd\r\re", [&](std::string_view l, int n) { lines.emplace_back(n, l); }, 10);
  EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{
                       {10, "a"}, {11, "b"}, {12, "c"}, {13, "d"}, {14, ""}, {15, "e"}}));
}

}  // namespace
}  // namespace quillon::ldraw
