#pragma once

// Runs the shipped quorvale-positions as a script would, through sh, so that its
// standard streams are what a shell gives it: files, /dev/full, a closed descriptor, a
// pipe to a reader that goes away.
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

// `stdout_to` is the shell's redirection of standard output; by default a file whose
// bytes come back in `out`. `before` runs first in the same shell (a trap, say).
inline Ran RunPositions(const std::vector<std::string>& arguments,
                        const std::string& stdout_to = "", const std::string& before = "") {
  TempDir dir;
  const std::string out = (dir.path() / "out").string(), err = (dir.path() / "err").string();
  std::string command = before;
  command += "\n";
  command += Quoted(e2e::Binary());
  for (const std::string& word : arguments) command.append(" ").append(Quoted(word));
  command.append(" ").append(stdout_to.empty() ? std::string(">").append(Quoted(out)) : stdout_to);
  command.append(" 2>").append(Quoted(err));
  command += "\necho $?";
  Ran ran;
  ran.code = std::stoi(e2e::Output({"sh", "-c", command}));
  ran.out = ReadFileBytes(dir.path() / "out");
  ran.err = ReadFileBytes(dir.path() / "err");
  return ran;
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
