#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "distribution/test.h"

inline ShortString8 Key(const std::string& letters) {
  ShortString8 key;
  for (char c : letters) key.Append(c);
  return key;
}

// The tally is module state that nothing clears; each test starts from the empty
// tally a fresh program has.
class TallyTest : public testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() { ::Test::ClearTally(); }
};

// The same, with Tally using one version of its search, so each version is held to the
// same expectations on every build; a version the CPU cannot run is skipped, and only
// then.
class TallySearchTest : public TallyTest, public testing::WithParamInterface<::Test::SearchPath> {
 protected:
  void SetUp() override {
    TallyTest::SetUp();
    if (!::Test::CpuRuns(GetParam()))
      GTEST_SKIP() << "this CPU (or this build) has no " << ::Test::SearchPathName(GetParam());
    ::Test::UseSearchPath(GetParam());
  }
  void TearDown() override {
    ::Test::UseSearchPath(::Test::BestSearchPath());
    TallyTest::TearDown();
  }
};

namespace Test {
inline void PrintTo(SearchPath path, std::ostream* out) {
  *out << SearchPathName(path);
}
}  // namespace Test

inline std::string SearchPathTestName(const testing::TestParamInfo<::Test::SearchPath>& info) {
  return ::Test::SearchPathName(info.param);
}
