#include <string>
#include <vector>

#include "console/output.h"
#include "console/run.h"

int main(int argc, char** argv) {
  positions::StandardSink out(positions::StandardSink::Stream::Output);
  positions::StandardSink err(positions::StandardSink::Stream::Error);
  return positions::Run(std::vector<std::string>(argv + 1, argv + argc), out, err);
}
