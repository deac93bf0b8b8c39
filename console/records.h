#pragma once

#include <cstdint>

#include "position/line_list.h"
#include "console/options.h"
#include "console/output.h"

// Writes the current position (the module Generate's) as one record of the chosen
// format. It keeps what runs across records: the PGN round and the empty line between
// two diagrams.
namespace positions {

class RecordWriter {
 public:
  RecordWriter(const Options& options, Output& output) : options_(options), output_(output) {}

  void WriteCurrent();

 private:
  void Line(std::string_view text);

  const Options& options_;
  Output& output_;
  std::uint64_t records_ = 0;
  LineList lines_;
};

}  // namespace positions
