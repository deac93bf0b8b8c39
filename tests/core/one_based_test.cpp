// The 1-based arrays of the position record and the tally: slot i is the i-th item in
// memory, and in builds with assertions (the sanitizer build among them) an index
// outside 1..N stops the program at once instead of touching a neighbour's memory.
#include <gtest/gtest.h>

#include "position/one_based.h"

namespace {

TEST(OneBased, SlotOneIsTheFirstItem) {
  OneBased<int, 8> files;
  for (std::size_t i = 1; i <= 8; ++i) files[i] = static_cast<int>(10 * i);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(files.data()[i], static_cast<int>(10 * (i + 1)));
  files.Fill(7);
  EXPECT_EQ(files[1], 7);
  EXPECT_EQ(files[8], 7);
}

TEST(OneBasedDeathTest, AnIndexOutsideTheRangeStopsTheProgram) {
#ifdef NDEBUG
  GTEST_SKIP() << "this build has no assertions";
#else
  // The range check's own assertion, not any crash: glibc and the MinGW runtime both
  // name the failed condition.
  const char* range_check = "i >= 1 && i <= N";
  OneBased<int, 8> files;
  const OneBased<int, 8>& read_only = files;
  EXPECT_DEATH(files[0] = 1, range_check);
  EXPECT_DEATH(files[9] = 1, range_check);
  EXPECT_DEATH((void)read_only[0], range_check);
  EXPECT_DEATH((void)read_only[9], range_check);
#endif
}

}  // namespace
