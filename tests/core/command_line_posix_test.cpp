#include <gtest/gtest.h>

#include "platform/os/command_line.h"

namespace {

using Words = std::vector<std::string>;

// On Linux the shell has split the words; on Windows the process's own command line is
// split, which the end-to-end suite of the Windows build covers.
TEST(FirstArgument, IsTheFirstNonEmptyWordAfterTheProgram) {
  struct Case {
    Words argv;
    const char* first;
  } cases[] = {
      {{"quorvale"}, ""},
      {{"quorvale", "TEST"}, "TEST"},
      {{"quorvale", "", "TEST"}, "TEST"},
      {{"quorvale", "x", "TEST"}, "x"},
      {{"quorvale", "TEST ", "y"}, "TEST "},
  };
  for (Case& c : cases) {
    std::vector<char*> argv;
    for (std::string& word : c.argv) argv.push_back(word.data());
    argv.push_back(nullptr);
    EXPECT_EQ(platform::FirstArgument(static_cast<int>(c.argv.size()), argv.data()), c.first);
  }
}

}  // namespace
