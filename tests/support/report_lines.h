#pragma once

#include <optional>
#include <string>
#include <vector>

// One line of the report, "KEY :   COUNT" and CR LF, split into its two fields.
struct ReportLine {
  std::string key;
  long count;
};

// The report's lines, or nothing when any byte of it is out of the format: a key of
// eight piece letters, " :   ", a count in digits without leading zeros, CR LF.
inline std::optional<std::vector<ReportLine>> ParseReport(const std::string& report) {
  std::vector<ReportLine> lines;
  std::size_t at = 0;
  while (at < report.size()) {
    const std::size_t end = report.find("\r\n", at);
    if (end == std::string::npos) return std::nullopt;
    const std::string line = report.substr(at, end - at);
    at = end + 2;
    if (line.size() < 14 || line.compare(8, 5, " :   ") != 0) return std::nullopt;
    const std::string key = line.substr(0, 8), digits = line.substr(13);
    if (key.find_first_not_of("KQRBN") != std::string::npos) return std::nullopt;
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0')
      return std::nullopt;
    lines.push_back({key, std::stol(digits)});
  }
  return lines;
}
