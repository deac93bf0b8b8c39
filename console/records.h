#pragma once

#include <cstdint>
#include <optional>

#include "board/svg_sheet.h"

#include "console/options.h"
#include "console/output.h"
#include "position/line_list.h"

// Writes the current position (the module Generate's) as one record of the chosen
// format. It keeps what runs across records: the PGN round and the empty line between
// two diagrams, and the SVG document's head before the first board and its tail after
// the last.
namespace positions {

class RecordWriter {
 public:
  RecordWriter(const Options& options, Output& output);

  void WriteCurrent();
  // After the last record: ends what runs across them.
  void Finish();

 private:
  void Line(std::string_view text);

  const Options& options_;
  Output& output_;
  std::uint64_t records_ = 0;
  LineList lines_;
  std::optional<Board::SvgSheet> sheet_;  // --format svg only
};

}  // namespace positions
