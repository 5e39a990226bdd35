// The test program's own home: set up before the first test, gone after
// the last.
#include "private_home.h"

#include <gtest/gtest.h>

#include <memory>

namespace quillon::testing {
namespace {

class PrivateHomeEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { home_ = std::make_unique<PrivateHome>(); }
  void TearDown() override { home_.reset(); }

 private:
  std::unique_ptr<PrivateHome> home_;
};

[[maybe_unused]] ::testing::Environment* const kHome =
    ::testing::AddGlobalTestEnvironment(new PrivateHomeEnvironment);

TEST(PrivateHomeTest, EveryTestRunsInATemporaryHome) {
  const std::string temporary = std::filesystem::temp_directory_path().string();
  for (const auto& [name, folder] : kPrivateHomeVariables) {
    const char* value = std::getenv(name);
    ASSERT_NE(value, nullptr) << name;
    EXPECT_TRUE(std::string(value).starts_with(temporary + "/quillon-home-")) << name << "=" << value;
    EXPECT_TRUE(std::filesystem::is_directory(value)) << name;
  }
}

}  // namespace
}  // namespace quillon::testing
