// Whole-file fixtures made by quillon-gen: each case of `folder`/cases.txt
// run, and its output compared with the fixture byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gen_runner.h"
#include "test_data.h"

namespace quillon::testing {

// `atLeast` guards against a case list that lost its lines.
inline void ExpectFixturesMadeWhole(const std::string& folder, size_t atLeast,
                                    const Caller& caller = Caller::current()) {
  const std::vector<FixtureCase> cases = FixtureCases(folder, caller);
  ASSERT_GE(cases.size(), atLeast);
  for (const FixtureCase& c : cases) {
    const GenResult r = RunGen(c.args);
    EXPECT_EQ(r.status, 0) << c.file << ": " << r.err;
    EXPECT_EQ(r.out, ReadTestData(folder + "/" + c.file, caller)) << c.file;
  }
}

}  // namespace quillon::testing
