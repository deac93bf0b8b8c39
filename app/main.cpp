#include "app/entry.h"
#include "platform/os/file_io.h"

int main(int argc, char** argv) {
  // Before anything opens a file: a closed standard stream must not become the report.
  platform::file_io::FillClosedStandardStreams();
  // Before anything that writes: the report's and standard error's write faults must
  // come back as errors, not end the program.
  platform::file_io::KeepWriteFaultsAsErrors();
  return app::Run(argc, argv);
}
