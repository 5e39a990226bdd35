// The test program's own home: set up before the first test, gone after
// the last. Linked into every test program that has no main of its own.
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

}  // namespace
}  // namespace quillon::testing
