// Every test of a program runs in a home of its own
// (private_home_environment.cpp).
#include "private_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quillon::testing {
namespace {

TEST(PrivateHomeTest, EveryTestRunsInATemporaryHome) {
  const std::string temporary = std::filesystem::temp_directory_path().string();
  for (const auto& [name, folder] : kPrivateHomeVariables) {
    const char* value = std::getenv(name);
    ASSERT_NE(value, nullptr) << name;
    EXPECT_TRUE(std::string(value).starts_with(temporary + "/quillon-home-"))
        << name << "=" << value;
    EXPECT_TRUE(std::filesystem::is_directory(value)) << name;
  }
}

}  // namespace
}  // namespace quillon::testing
