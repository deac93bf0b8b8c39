#include "console/records.h"

#include <cstdio>
#include <string>

#include "platform/os/standard_output.h"
#include "position/generate.h"
#include "position/notation.h"
#include "position/numbering.h"

namespace positions {

RecordWriter::RecordWriter(const Options& options, Output& output)
    : options_(options), output_(output) {
  if (options.format == Format::Svg) sheet_.emplace(RecordsToWrite(options), platform::kLineEnd);
}

void RecordWriter::Finish() {
  if (sheet_ && records_ > 0) {
    sheet_->AppendTail(output_.Buffer());
    output_.Written();
  }
}

void RecordWriter::Line(std::string_view text) {
  std::string& out = output_.Buffer();
  out += text;
  out += platform::kLineEnd;
}

void RecordWriter::WriteCurrent() {
  ++records_;
  std::string& out = output_.Buffer();
  const Generate::Arrangement arrangement = Generate::CurrentArrangement().value();
  switch (options_.format) {
    case Format::Number: {
      // Formatted in place, with a bounded write: no string per record.
      char digits[12];
      const int length = std::snprintf(digits, sizeof digits, "%d", arrangement.Number());
      Line(std::string_view(digits, static_cast<std::size_t>(length)));
      break;
    }
    case Format::Arrangement:
      Line(arrangement.Letters());
      break;
    case Format::Fen:
      Generate::AppendStartFen(out, arrangement, options_.castling);
      out += platform::kLineEnd;
      break;
    case Format::Epd:
      Generate::AppendStartEpd(out, arrangement, options_.castling);
      out += platform::kLineEnd;
      break;
    case Format::Pgn:
      for (const std::string& line : Generate::StartPgn(
               arrangement, {options_.event, std::to_string(records_)}, options_.castling))
        Line(line);
      Line("");  // every game, the last too, ends with an empty line
      break;
    case Format::Listing:
      // Its first line is empty, and that parts one record from the next.
      Generate::FillText(lines_);
      for (const std::string& line : lines_) Line(line);
      break;
    case Format::Diagram:
      if (records_ > 1) Line("");
      lines_.clear();
      Generate::FillDiagram(lines_);
      for (const std::string& line : lines_) Line(line);
      break;
    case Format::Svg:
      if (records_ == 1) sheet_->AppendHead(out);
      sheet_->AppendBoard(out, arrangement, records_ - 1);
      break;
  }
  output_.Written();
}

}  // namespace positions
