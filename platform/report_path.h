#pragma once

// Where the distribution test writes its report: "c:\test960.txt" on Windows. Linux
// has no drive C, so there the report lands in the current working directory.
namespace platform {

const char* ReportPath();

}  // namespace platform
