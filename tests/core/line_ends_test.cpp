#include <gtest/gtest.h>

#include <string>

#include "platform/os/line_ends.h"
#include "platform/os/standard_output.h"

namespace {

// Every line end of the program's texts, LF (messages, help) or CR LF (the error box's
// lines), leaves as the system's; nothing else changes. "E" stands for the system's
// line end in the expected texts.
TEST(SystemLineEnds, TurnsLfAndCrLfIntoTheSystemsLineEndAndNothingElse) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"no line end", "no line end"},
      {"one\n", "oneE"},
      {"one\r\n", "oneE"},
      {"one\r\ntwo\nthree", "oneEtwoEthree"},
      {"\n\r\n\n", "EEE"},
      {"a lone CR\rstays", "a lone CR\rstays"},
      {"CR at the end\r", "CR at the end\r"},
      {"CR CR LF\r\r\n", "CR CR LF\rE"},
      {"\xe9t\xe9\n",
       "\xe9t\xe9"
       "E"},
  };
  for (const Case& c : cases) {
    std::string expected;
    for (const char* at = c.expected; *at != '\0'; ++at)
      expected += *at == 'E' ? std::string(platform::kLineEnd) : std::string(1, *at);
    EXPECT_EQ(platform::SystemLineEnds(c.text), expected) << c.text;
  }
}

TEST(SystemLineEnds, IsLfOnLinuxAndCrLfOnWindows) {
#ifdef _WIN32
  EXPECT_EQ(platform::SystemLineEnds("a\nb\r\n"), "a\r\nb\r\n");
#else
  EXPECT_EQ(platform::SystemLineEnds("a\nb\r\n"), "a\nb\n");
#endif
}

}  // namespace
