#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/pdf_sheet.h"
#include "board/svg_sheet.h"
#include "console/options.h"
#include "console/output.h"

// Writes the current position (the module Generate's) as one record of the chosen
// format. Each format has one text per position (a listing one per knight order, a PGN
// game one around its round's number), so a record is made the first time its position
// comes up and copied from then on: a million records cost a million copies, not a
// million formattings, and a run of one record makes only that one. A FEN and an
// arrangement are not made at all: each is a fixed frame round the back rank's letters,
// written in place in the output and filled from the position, which costs less than
// numbering the position to find its made record and copying that. The SVG document
// is the other exception, and the PDF document too: their boards are written straight
// into the output, after the head and before the tail, which are written once.
namespace positions {

class RecordWriter {
 public:
  RecordWriter(const Options& options, Output& output);

  void WriteCurrent();
  // The seed the random positions are drawn from, for the PDF's footer to name.
  void NoteSeed(std::uint32_t seed) { seed_ = seed; }
  // After the last record: ends what runs across them (the SVG document's tail).
  void Finish();

 private:
  // Where a made record stands in the arena; length 0 until made (every record ends
  // with a line end). All records in one block keep the lookups in the cache.
  struct Span {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
  };

  // The record of the current position, made on first use; `key` names it.
  std::string_view Made(std::size_t key) {
    const Span span = made_[key];
    if (span.length != 0) [[likely]]
      return std::string_view(arena_.data() + span.start, span.length);
    return MadeFirst(key);
  }
  std::string_view MadeFirst(std::size_t key);
  std::string Make() const;
  // A FEN or an arrangement of the current position, written at the output's end.
  void WriteFramed(std::string& out) const;

  const Options& options_;
  Output& output_;
  std::uint64_t records_ = 0;
  std::vector<Span> made_;  // by key
  std::string arena_;
  std::string pgn_head_;  // a game's lines before its round's number
  std::string frame_;     // a FEN's or an arrangement's record with any position's letters
  std::optional<board::SvgSheet> sheet_;  // --format svg only
  std::optional<board::PdfSheet> pdf_;    // --format pdf only, made at the first record
  std::optional<std::uint32_t> seed_;
};

}  // namespace positions
