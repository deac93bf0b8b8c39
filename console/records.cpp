#include "console/records.h"

#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "board/win_ansi.h"
#include "platform/os/standard_output.h"
#include "position/generate.h"
#include "position/notation.h"
#include "position/numbering.h"

namespace positions {
namespace {

void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += platform::kLineEnd;
}

void AppendLines(std::string& out, const LineList& lines) {
  for (const std::string& line : lines) AppendLine(out, line);
}

// The listing names the knights in the order they were drawn, so a position has two.
bool KnightsDrawnHighFirst() {
  return Generate::PieceFile[Generate::FirstKnight] > Generate::PieceFile[Generate::SecondKnight];
}

constexpr std::string_view kRoundTag = "[Round \"";

// Where a FEN's parts stand: Black's back rank first, then the ranks between, White's
// back rank, " w " and the castling rights.
constexpr std::size_t kWhiteRank = 8 + std::string_view("/pppppppp/8/8/8/8/PPPPPPPP/").size();
constexpr std::size_t kRights = kWhiteRank + 8 + std::string_view(" w ").size();

char Lower(char letter) {
  return static_cast<char>(letter - 'A' + 'a');
}

// A number's record, 2 to 5 bytes, copied as a whole block of kShort: a copy of the
// record's own length branches on it, and numbers of one, two and three digits make
// that branch a guess. The arena keeps kShort bytes behind every number's record.
constexpr std::size_t kShort = 16;

void AppendShort(std::string& out, std::string_view record) {
  const std::size_t at = out.size();
  out.resize(at + kShort);
  std::memcpy(out.data() + at, record.data(), kShort);
  out.resize(at + record.size());
}

// How the games were drawn, when a statement and a reveal drew them.
Generate::MoreTags DrawTags(const Options& options) {
  if (!options.reveal) return {};
  return {{"DrawStatementSHA256", options.statement_sha256}, {"DrawReveal", *options.reveal}};
}

Generate::PgnTags Tags(const Options& options) {
  return {options.event, "", options.site, options.date};
}

// A game's lines up to its Round tag's value: the same for every game of the run.
std::string PgnHead(const Options& options) {
  std::string head;
  for (const std::string& line :
       Generate::StartPgn(Generate::ArrangementOfNumber(0).value(), Tags(options))) {
    if (line.starts_with(kRoundTag)) return head += kRoundTag;
    AppendLine(head, line);
  }
  return head;
}

// The site and the date under a sheet's heading, as given.
std::string Details(const Options& options) {
  std::string details = options.site == "?" ? "" : options.site;
  if (options.date != "????.??.??") details += (details.empty() ? "" : ", ") + options.date;
  return details;
}

// A sheet's heading: the event's name, or a plain title when none was given.
std::string Heading(const Options& options) {
  return options.event_given ? options.event : "Chess960 start positions";
}

// Text the options checked as Windows-1252.
std::string WinAnsi(std::string_view utf8) {
  return board::WinAnsiOfUtf8(utf8).value_or("?");
}

// The PDF's heading, footer and captions as the options give them.
board::PdfSetup PdfSetupOf(const Options& options, std::optional<std::uint32_t> seed) {
  board::PdfSetup setup;
  setup.paper = options.paper;
  setup.boards_per_page = options.boards_per_page;
  setup.heading = WinAnsi(Heading(options));
  setup.details = WinAnsi(Details(options));
  if (options.reveal)
    setup.footnote = "Drawn from the statement of SHA-256 " + options.statement_sha256 +
                     " and the reveal " + WinAnsi(*options.reveal);
  else if (seed)
    setup.footnote = "Drawn by quorvale-positions with --seed " + std::to_string(*seed);
  setup.rounds = RecordsToWrite(options) > 1 || options.first_round_given;
  setup.first_round = options.first_round;
  return setup;
}

}  // namespace

RecordWriter::RecordWriter(const Options& options, Output& output)
    : options_(options),
      output_(output),
      made_(options.format == Format::Listing ? 2 * Generate::kArrangementCount
                                              : Generate::kArrangementCount) {
  if (options_.format == Format::Pgn) pgn_head_ = PgnHead(options_);
  if (options_.format == Format::Fen || options_.format == Format::Arrangement) {
    const Generate::Arrangement any = Generate::ArrangementOfNumber(0).value();
    frame_ = options_.format == Format::Fen ? Generate::StartFen(any, options_.castling)
                                            : std::string(any.Letters());
    frame_ += platform::kLineEnd;
  }
  if (options_.format == Format::Svg) {
    sheet_.emplace(RecordsToWrite(options_), platform::kLineEnd, options_.first_round,
                   options_.first_round_given);
    if (options_.event_given || !Details(options_).empty())
      sheet_->SetHeading(Heading(options_), Details(options_));
  }
}

void RecordWriter::Finish() {
  if (sheet_ && records_ > 0) {
    sheet_->AppendTail(output_.Buffer());
    output_.Written();
  }
  if (pdf_ && records_ > 0) {
    pdf_->AppendTail(output_.Buffer());
    output_.Written();
  }
}

std::string RecordWriter::Make() const {
  const Generate::Arrangement arrangement = Generate::CurrentArrangement().value();
  std::string record;
  switch (options_.format) {
    case Format::Number: {
      char digits[12];
      const int length = std::snprintf(digits, sizeof digits, "%d", arrangement.Number());
      AppendLine(record, std::string_view(digits, static_cast<std::size_t>(length)));
      break;
    }
    case Format::Arrangement:
    case Format::Fen:
      break;  // written in place by WriteFramed
    case Format::Epd:
      Generate::AppendStartEpd(record, arrangement, options_.castling);
      record += platform::kLineEnd;
      break;
    case Format::Pgn: {
      // What follows the round's number: the rest of the Round tag and of the game,
      // which ends, the last too, with an empty line.
      const LineList game =
          Generate::StartPgn(arrangement, Tags(options_), options_.castling, DrawTags(options_));
      auto line = game.begin();
      while (line != game.end() && !line->starts_with(kRoundTag)) ++line;
      if (line == game.end()) break;
      AppendLine(record, std::string_view(*line).substr(kRoundTag.size()));
      while (++line != game.end()) AppendLine(record, *line);
      AppendLine(record, "");
      break;
    }
    case Format::Listing: {
      // Its first line is empty, and that parts one record from the next.
      LineList lines;
      Generate::FillText(lines);
      AppendLines(record, lines);
      break;
    }
    case Format::Diagram: {
      LineList lines;
      Generate::FillDiagram(lines);
      AppendLines(record, lines);
      break;
    }
    case Format::Svg:
    case Format::Pdf:
      break;  // each board is written by WriteCurrent, in its place on the sheet
  }
  return record;
}

std::string_view RecordWriter::MadeFirst(std::size_t key) {
  const std::string record = Make();
  made_[key] = {static_cast<std::uint32_t>(arena_.size()),
                static_cast<std::uint32_t>(record.size())};
  arena_ += record;
  if (options_.format == Format::Number) arena_.append(kShort - record.size(), '\0');
  return std::string_view(arena_.data() + made_[key].start, record.size());
}

void RecordWriter::WriteFramed(std::string& out) const {
  using namespace Generate;
  const std::size_t at = out.size();
  out += frame_;
  char* const record = out.data() + at;
  static_assert(std::endian::native == std::endian::little, "file a is the lowest byte");
  // The rank built in a register, each piece's letter shifted to its file: no lookup
  // by file, and no small stores read back as one word.
  std::uint64_t white = 0;
  for (PieceCode code = King; code <= SecondKnight; ++code)
    white |= std::uint64_t{static_cast<unsigned char>(Letter(PlainRow, code))}
             << (8 * (PieceFile[code] - 1));
  if (options_.format == Format::Arrangement) {
    std::memcpy(record, &white, sizeof white);
    return;
  }
  // A capital's small letter is one bit away.
  const std::uint64_t black = white | 0x2020202020202020u;
  std::memcpy(record, &black, sizeof black);
  std::memcpy(record + kWhiteRank, &white, sizeof white);
  if (options_.castling == Castling::RookFiles) {
    // The lower rook is code 3 whether the position was drawn or set.
    const char high = static_cast<char>('A' + PieceFile[HighRook] - 1);
    const char low = static_cast<char>('A' + PieceFile[LowRook] - 1);
    const char rights[4] = {high, low, Lower(high), Lower(low)};
    std::memcpy(record + kRights, rights, sizeof rights);
  }
}

void RecordWriter::WriteCurrent() {
  ++records_;
  std::string& out = output_.Buffer();
  const auto number = [] { return static_cast<std::size_t>(Generate::CurrentNumber()); };
  switch (options_.format) {
    case Format::Fen:
    case Format::Arrangement:
      WriteFramed(out);
      break;
    case Format::Listing:
      out += Made(2 * number() + (KnightsDrawnHighFirst() ? 1 : 0));
      break;
    case Format::Diagram:
      if (records_ > 1) out += platform::kLineEnd;  // an empty line between two diagrams
      out += Made(number());
      break;
    case Format::Pgn: {
      out += pgn_head_;
      char digits[24];
      const auto written =
          std::to_chars(digits, digits + sizeof digits, options_.first_round - 1 + records_);
      out.append(digits, written.ptr);
      out += Made(number());
      break;
    }
    case Format::Svg:
      if (records_ == 1) sheet_->AppendHead(out);
      sheet_->AppendBoard(out, Generate::CurrentArrangement().value(), records_ - 1);
      break;
    case Format::Pdf:
      if (records_ == 1) {
        pdf_.emplace(RecordsToWrite(options_), PdfSetupOf(options_, seed_));
        pdf_->AppendHead(out);
      }
      pdf_->AppendBoard(out, Generate::CurrentArrangement().value(), records_ - 1);
      break;
    case Format::Number:
      AppendShort(out, Made(number()));
      break;
    case Format::Epd:
      out += Made(number());
      break;
  }
  output_.Written();
}

}  // namespace positions
