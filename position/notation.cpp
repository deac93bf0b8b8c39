#include "position/notation.h"

#include "position/numbering.h"

namespace Generate {
namespace {

std::string Placement(std::string_view arrangement) {
  std::string black(arrangement);
  for (char& c : black) c = static_cast<char>(c - 'A' + 'a');
  return black + "/pppppppp/8/8/8/8/PPPPPPPP/" + std::string(arrangement);
}

std::string CastlingRights(std::string_view arrangement, Castling castling) {
  if (castling == Castling::KQkq) return "KQkq";
  const std::size_t low = arrangement.find('R'), high = arrangement.rfind('R');
  const char high_file = static_cast<char>('A' + high), low_file = static_cast<char>('A' + low);
  return {high_file, low_file, static_cast<char>(high_file - 'A' + 'a'),
          static_cast<char>(low_file - 'A' + 'a')};
}

// Placement, side to move, castling and en passant: what FEN and EPD share.
std::string FourFields(std::string_view arrangement, Castling castling) {
  return Placement(arrangement) + " w " + CastlingRights(arrangement, castling) + " -";
}

std::string Tag(const char* name, std::string_view value) {
  return std::string("[") + name + " \"" + PgnEscaped(value) + "\"]";
}

}  // namespace

std::string StartFen(std::string_view arrangement, Castling castling) {
  return FourFields(arrangement, castling) + " 0 1";
}

std::string StartEpd(std::string_view arrangement, Castling castling) {
  return FourFields(arrangement, castling) + " id \"" +
         std::to_string(PositionNumber(arrangement)) + "\";";
}

LineList StartPgn(std::string_view arrangement, const PgnTags& tags, Castling castling) {
  return {Tag("Event", tags.event),
          Tag("Site", "?"),
          Tag("Date", "????.??.??"),
          Tag("Round", tags.round),
          Tag("White", "?"),
          Tag("Black", "?"),
          Tag("Result", "*"),
          Tag("Variant", "Chess960"),
          Tag("SetUp", "1"),
          Tag("FEN", StartFen(arrangement, castling)),
          "",
          "*"};
}

std::string PgnEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == '"') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace Generate
