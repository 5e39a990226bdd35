// Numbers as LDraw lines hold them, read without the locale.
#include <gtest/gtest.h>

#include "ldraw/text_fields.h"

namespace quillon::ldraw {
namespace {

TEST(NumberField, ReadsWhatFilesHoldAndRefusesTheRest) {
  const std::pair<const char*, float> read[] = {
      {"-0.9239", -0.9239f}, {"1", 1.0f},      {".5", 0.5f},        {"1.", 1.0f},
      {"+2", 2.0f},          {"0.35355", 0.35355f}, {"-0", -0.0f},   {"1e3", 1000.0f},
      {"2.5E-1", 0.25f},     {"12345678901234567890", 12345678901234567890.0f},
      {"0.1000000000000000000001", 0.1f}};
  for (const auto& [text, value] : read) {
    const std::optional<float> v = NumberField(text);
    ASSERT_TRUE(v) << text;
    EXPECT_EQ(*v, value) << text;
  }
  for (const char* text : {"", "-", ".", "1.2.3", "abc", "1,5", "--1", "0x10"})
    EXPECT_FALSE(NumberField(text)) << text;
}

}  // namespace
}  // namespace quillon::ldraw
