#pragma once

#include <string>

// The statement of a public draw, read as the organiser published it: its bytes are
// what everyone else hashes, so nothing is changed on the way (no line ends, no
// encoding, no byte order mark taken off).
namespace positions {

// The SHA-256 of the file's bytes in lowercase hex. Throws UsageError (console/
// options.h) for a file that cannot be read or is empty: a draw from nothing would
// check against anything.
std::string StatementSha256(const std::string& path);

}  // namespace positions
