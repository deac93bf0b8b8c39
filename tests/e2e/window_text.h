#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/report_lines.h"

// What both end-to-end suites (the Linux binary, and quorvale.exe under Wine) read back
// from the program: the copied text split into its lines, the shape of each view's
// lines, and a whole report. Both builds must show the same bytes, so they are judged
// by the same code.
namespace e2e {

// The lines of a text whose every line ends with CR LF; a last line without one shows
// as a line saying so.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back("<no CR LF after the last line: " + text.substr(at) + ">");
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The fourteen lines of the text listing.
inline bool IsListing(const std::vector<std::string>& lines) {
  return lines.size() == 14 && lines[0].empty() && lines[9].empty() &&
         lines[10] == "  White -----------------" && lines[11].rfind("  From a1 to h1: ", 0) == 0;
}

// The ten lines of the font diagram, inside its frame.
inline bool IsDiagram(const std::vector<std::string>& lines) {
  return lines.size() == 10 && lines[0] == "XIIIIIIIIY" && lines[9] == "xiiiiiiiiy";
}

// White's back rank in plain letters, from the diagram's rank-1 line.
inline std::string WhiteFromDiagram(const std::string& rank1) {
  std::string plain;
  for (char c : rank1.substr(1, rank1.size() - 2))
    if (std::string("mwtvs").find(c) == std::string::npos) plain += c == 'L' ? 'B' : c;
  return plain;
}

// A report of 960 well-formed lines whose counts add up to the 960000 draws.
inline testing::AssertionResult IsFullReport(const std::string& report) {
  const auto lines = ParseReport(report);
  if (!lines.has_value())
    return testing::AssertionFailure()
           << "a report with bytes out of the format (" << report.size() << " bytes)";
  if (lines->size() != 960)
    return testing::AssertionFailure() << "a report of " << lines->size() << " lines, not 960";
  long sum = 0;
  for (const ReportLine& line : *lines) sum += line.count;
  if (sum != 960000)
    return testing::AssertionFailure()
           << "a report whose counts add up to " << sum << ", not 960000";
  return testing::AssertionSuccess();
}

}  // namespace e2e
