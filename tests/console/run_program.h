#pragma once

// Runs the shipped quorvale-positions as a script would, through sh, so that its
// standard streams are what a shell gives it: files, /dev/full, a closed descriptor, a
// pipe to a reader that goes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../e2e/process.h"
#include "../support/temp_dir.h"

namespace positions_test {

struct Ran {
  std::string out;  // standard output, raw
  std::string err;  // standard error, raw
  int code = -1;    // the exit code as sh saw it: 128 + N after signal N
};

inline std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the words of `program` and `arguments` in sh, standard error into a file.
// `stdout_to` redirects standard output ("| head -c 100 >/dev/null", ">&-"); by default
// a file whose bytes come back in `out`. `before` runs first in the same shell (a trap,
// say). The exit code is the program's, through a pipe too.
inline Ran RunThroughSh(const std::vector<std::string>& program,
                        const std::vector<std::string>& arguments,
                        const std::string& stdout_to = "", const std::string& before = "") {
  TempDir dir;
  const std::string out = Quoted((dir.path() / "out").string());
  const std::string status = Quoted((dir.path() / "status").string());
  std::string command = before;
  command += "\n{";
  for (const std::string& word : program) command.append(" ").append(Quoted(word));
  for (const std::string& word : arguments) command.append(" ").append(Quoted(word));
  command.append(" 2>").append(Quoted((dir.path() / "err").string()));
  command.append("; echo $? >").append(status).append("; } ");
  command.append(stdout_to.empty() ? std::string(">").append(out) : stdout_to);
  e2e::Output({"sh", "-c", command});
  Ran ran;
  ran.code = std::stoi(ReadFileBytes(dir.path() / "status"));
  ran.out = ReadFileBytes(dir.path() / "out");
  ran.err = ReadFileBytes(dir.path() / "err");
  return ran;
}

// The shipped quorvale-positions, as RunThroughSh runs it.
inline Ran RunPositions(const std::vector<std::string>& arguments,
                        const std::string& stdout_to = "", const std::string& before = "") {
  return RunThroughSh({e2e::Binary()}, arguments, stdout_to, before);
}

// The standard output of a run that must succeed: exit code 0 and nothing on standard
// error, or the test fails.
inline std::string SucceedingOutput(const std::vector<std::string>& arguments) {
  const auto ran = RunPositions(arguments);
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_EQ(ran.err, "");
  return ran.out;
}

// The lines of a text, without their LF ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace positions_test
