// Work shared out among threads: every item done once, in its own place,
// and a failure of one item reported to the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "toolkit/parallel_work.h"

namespace quillon {
namespace {

TEST(ForEachIndex, DoesEveryItemOnceAndNothingForNone) {
  for (const size_t count : {size_t{0}, size_t{1}, size_t{7}, size_t{10000}}) {
    std::vector<std::atomic<int>> done(count);
    ForEachIndex(count, [&](size_t i) { ++done[i]; });
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(done[i], 1) << i << " of " << count;
  }
}

TEST(ForEachIndex, AFailureIsThrownToTheCallerOnceAllHaveStopped) {
  std::atomic<int> running{0};
  EXPECT_THROW(ForEachIndex(1000,
                            [&](size_t i) {
                              ++running;
                              if (i == 500) throw std::runtime_error("item 500");
                              --running;
                            }),
               std::runtime_error);
  EXPECT_EQ(running, 1) << "every other call had returned";
}

}  // namespace
}  // namespace quillon
