/*
 * Builds the FEN, EPD and PGN forms of a start position, and a web address from its FEN. FEN and
 * EPD share one routine for their first four fields and differ in what follows; PGN and the
 * address take the finished FEN. The appending functions keep what the buffer already holds, so a
 * caller that reuses it must clear it or end each record itself.
 */
#include "position/notation.h"

#include <string>

namespace Generate {
namespace {

// Placement, side to move, castling and en passant: what FEN and EPD share. Written
// into place in one piece: a writer of a million records spends most of its time here.
void AppendFourFields(std::string& out, const Arrangement& arrangement, Castling castling) {
  static constexpr std::string_view kMiddle = "/pppppppp/8/8/8/8/PPPPPPPP/";
  const std::size_t start = out.size();
  // Black's rank, the 27 fixed characters, White's rank and the nine of ` w KQkq -`: 52 in all.
  // The writes below go through a bare pointer, so they must fill exactly this many.
  out.resize(start + 8 + kMiddle.size() + 8 + 9);
  // Taken only after the resize, which may move the buffer.
  char* at = out.data() + start;
  const std::string_view letters = arrangement.Letters();
  for (const char piece : letters) *at++ = static_cast<char>(piece - 'A' + 'a');
  at = kMiddle.copy(at, kMiddle.size()) + at;
  at = letters.copy(at, letters.size()) + at;
  char rights[4] = {'K', 'Q', 'k', 'q'};
  if (castling == Castling::RookFiles) {
    // An arrangement has exactly two rooks, so both searches succeed; rooks on b and f give FBfb.
    const char low = static_cast<char>('A' + letters.find('R'));
    const char high = static_cast<char>('A' + letters.rfind('R'));
    rights[0] = high;
    rights[1] = low;
    rights[2] = static_cast<char>(high - 'A' + 'a');
    rights[3] = static_cast<char>(low - 'A' + 'a');
  }
  *at++ = ' ';
  *at++ = 'w';
  *at++ = ' ';
  for (const char right : rights) *at++ = right;
  *at++ = ' ';
  *at++ = '-';
}

// Only the value is escaped; the name goes in as it stands.
std::string Tag(std::string_view name, std::string_view value) {
  std::string tag = "[";
  tag += name;
  tag += " \"";
  tag += PgnEscaped(value);
  tag += "\"]";
  return tag;
}

}  // namespace

void AppendStartFen(std::string& out, const Arrangement& arrangement, Castling castling) {
  AppendFourFields(out, arrangement, castling);
  out += " 0 1";
}

std::string StartFen(const Arrangement& arrangement, Castling castling) {
  std::string fen;
  AppendStartFen(fen, arrangement, castling);
  return fen;
}

void AppendStartEpd(std::string& out, const Arrangement& arrangement, Castling castling) {
  AppendFourFields(out, arrangement, castling);
  out += " id \"";
  out += std::to_string(arrangement.Number());
  out += "\";";
}

std::string StartEpd(const Arrangement& arrangement, Castling castling) {
  std::string epd;
  AppendStartEpd(epd, arrangement, castling);
  return epd;
}

LineList StartPgn(const Arrangement& arrangement, const PgnTags& tags, Castling castling,
                  const MoreTags& more) {
  LineList game = {Tag("Event", tags.event), Tag("Site", tags.site),
                   Tag("Date", tags.date),   Tag("Round", tags.round),
                   Tag("White", "?"),        Tag("Black", "?"),
                   Tag("Result", "*"),       Tag("Variant", "Chess960"),
                   Tag("SetUp", "1"),        Tag("FEN", StartFen(arrangement, castling))};
  // Extra tags must precede the empty line, which ends the tag section.
  for (const auto& [name, value] : more) game.push_back(Tag(name, value));
  game.push_back("");
  game.push_back("*");
  return game;
}

std::string PgnEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // The backslash needs escaping too, or a reader would join it to the character after it: a\b
    // becomes a\\b.
    if (c == '\\' || c == '"') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::string LichessAddress(const Arrangement& arrangement) {
  // No castling style is passed, so the address carries the plain KQkq rights.
  std::string fen = StartFen(arrangement);
  for (char& c : fen)
    if (c == ' ') c = '_';
  return "https://lichess.org/analysis/chess960/" + fen;
}

}  // namespace Generate
