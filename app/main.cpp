#include "app/entry.h"
#include "platform/os/file_io.h"

int main(int argc, char** argv) {
  // Before anything that writes: the report's write faults must reach it as errors.
  platform::file_io::KeepWriteFaultsAsErrors();
  return app::Run(argc, argv);
}
