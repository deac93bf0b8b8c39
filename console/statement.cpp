/*
 * Hashes a file held whole in memory, after turning a read error or an empty file into a usage
 * error.
 */
#include "console/statement.h"

#include "console/argument_text.h"
#include "console/options.h"
#include "platform/os/file_io.h"
#include "platform/os/standard_output.h"
#include "position/sha256.h"

namespace positions {

std::string StatementSha256(const std::string& path) {
  std::string bytes;
  // Checked before emptiness, so a file that could not be read is not reported as empty.
  if (const int error = platform::file_io::ReadWhole(path, bytes); error != 0)
    throw UsageError("--statement cannot read " + Quoted(path) + ": " +
                     platform::SystemErrorText(error));
  if (bytes.empty())
    throw UsageError("--statement takes the file published before the draw, not the empty " +
                     Quoted(path));
  return Generate::Sha256Hex(bytes);
}

}  // namespace positions
