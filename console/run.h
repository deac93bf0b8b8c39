#pragma once

#include <string>
#include <vector>

#include "console/output.h"

// quorvale-positions as a whole: the options, the positions they choose, their records
// on `out`, and the exit code: 0 when all was written, 1 after a write error, 2 for a
// command line it refuses. Messages go to `err` as the system's text lines.
namespace positions {

int Run(const std::vector<std::string>& arguments, Sink& out, Sink& err);

// The usage error of a command line whose argument `position` (from 1) is no Unicode
// text; returns its exit code, 2.
int RefuseNonUnicode(int position, Sink& err);

}  // namespace positions
