/*
 * Checks the bytes of a report that is written without trouble, and the wording of file errors.
 * The report tests set the shared tally slots directly or leave them empty, write into a temporary
 * working folder and read the file back.
 */
#include "../support/temp_dir.h"
#include "platform/os/in_out_error.h"
#include "platform/os/locations.h"
#include "tally_fixture.h"

namespace {

TEST_F(TallyTest, ReportHoldsOneLinePerSlotAndNothingElse) {
  TempDir dir(/*enter=*/true);
  ::Test::TestPositions[1] = Key("RNBQKBNR");
  ::Test::TestCounts[1] = 1000;
  ::Test::TestPositions[2] = Key("BBQNNRKR");
  ::Test::TestCounts[2] = 7;
  ::Test::WriteReport();

  const std::string report = ReadFileBytes(platform::ReportPath());
  // The count follows three spaces whatever its length, 1000 here and 7 below, so it is not
  // aligned to a width.
  const std::string first =
      "\x52\x4E\x42\x51\x4B\x42\x4E\x52\x20\x3A\x20\x20\x20\x31\x30\x30\x30\x0D\x0A";
  const std::string second = "BBQNNRKR :   7\r\n";
  const std::string empty = " :   0\r\n";
  std::string expected = first + second;
  for (int slot = 3; slot <= ::Test::kSlots; ++slot) expected += empty;
  EXPECT_EQ(report, expected);
}

TEST_F(TallyTest, ReportReplacesAnExistingLongerFile) {
  TempDir dir(/*enter=*/true);
  WriteFileBytes(platform::ReportPath(), std::string(100000, 'x'));
  ::Test::WriteReport();
  // An empty slot's line is 8 bytes with its CR LF, 7680 in all; leftovers of the 100000 old bytes
  // would make the file longer.
  EXPECT_EQ(ReadFileBytes(platform::ReportPath()).size(), 960u * 8);
}

TEST(InOutMessage, NamesTheRuntimesFourCausesAndNumbersTheRest) {
  struct Case {
    // The flag decides how the code is read: 5 is named when it is true and only numbered when
    // false, while 112 has no name even when true.
    platform::IoResult result;
    const char* message;
  } cases[] = {
      {{2, true}, "File not found"},      {{3, true}, "Invalid filename"},
      {{4, true}, "Too many open files"}, {{5, true}, "File access denied"},
      {{5, false}, "I/O error 5"},        {{28, false}, "I/O error 28"},
      {{112, true}, "I/O error 112"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::InOutMessage(c.result), c.message);
  const platform::EInOutError error({5, true}, nullptr);
  EXPECT_STREQ(error.ClassName(), "EInOutError");
  EXPECT_EQ(error.ErrorCode, 5);
  EXPECT_STREQ(error.what(), "File access denied");
}

}  // namespace
