#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/pdf_sheet.h"
#include "position/notation.h"
#include "position/numbering.h"

// What quorvale-positions is asked to write, read from its command line. The window
// program knows no options; this one is for scripts, so it checks every word and
// refuses what it does not know instead of guessing.
namespace positions {

enum class Format { Number, Arrangement, Fen, Epd, Pgn, Listing, Diagram, Svg, Pdf };

// Which positions: drawn by the generator, given by number, or all 960 in order.
enum class Source { Random, Numbers, All };

struct Options {
  Source source = Source::Random;
  std::uint32_t count = 1;
  std::vector<int> numbers;              // --number, in the order given
  std::optional<std::uint32_t> seed;     // --seed; the system's random source's when unset
  std::optional<std::string> statement;  // --statement's file name
  std::optional<std::string> reveal;     // --reveal, without its surrounding spaces
  std::string statement_sha256;          // of the statement's bytes, once Run has read them
  bool print_seed = false;
  bool distinct = false;
  std::vector<bool> excluded = std::vector<bool>(Generate::kArrangementCount);  // by number
  Format format = Format::Listing;
  Generate::Castling castling = Generate::Castling::KQkq;
  std::string event = "?";
  bool event_given = false;
  std::string site = "?";
  std::string date = "????.??.??";  // YYYY.MM.DD when given
  std::uint64_t first_round = 1;
  bool first_round_given = false;
  board::Paper paper = board::Paper::A4;
  int boards_per_page = 9;
  bool help = false;
  bool version = false;
};

// A command line the program refuses: `what` is the one line that names the option
// and what it accepts, without the program's name.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments after the program's name. Throws UsageError.
Options ParseOptions(const std::vector<std::string>& arguments);

// How many positions are not excluded.
int PositionsLeft(const Options& options);

// How many records the options ask for: a document that holds them all (svg, pdf)
// states its size before the first.
std::uint64_t RecordsToWrite(const Options& options);

}  // namespace positions
