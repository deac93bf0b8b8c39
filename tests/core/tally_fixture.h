#pragma once

#include <gtest/gtest.h>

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
