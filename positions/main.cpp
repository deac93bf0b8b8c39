/*
 * Passes the arguments after the program's name and two output sinks to Run, whose result is the
 * exit code.
 */
#include <string>
#include <vector>

#include "positions/output.h"
#include "positions/run.h"

int main(int argc, char** argv) {
  positions::StandardSink out(positions::StandardSink::Stream::Output);
  positions::StandardSink err(positions::StandardSink::Stream::Error);
  return positions::Run(std::vector<std::string>(argv + 1, argv + argc), out, err);
}
