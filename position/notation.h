#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "position/arrangement.h"
#include "position/line_list.h"

// The forms in which other chess tools read a start position: FEN, EPD and a PGN game
// that starts from it.
namespace Generate {

// How castling rights are written. In a start position each side has one rook on
// either side of its king, so X-FEN's plain KQkq names them without doubt; some
// engines and databases want the rooks' files instead (Shredder-FEN), the higher file
// first: HAha for RNBQKBNR.
enum class Castling { KQkq, RookFiles };

// The FEN of the start position, without a line end: Black mirrored on rank 8, pawns on
// ranks 2 and 7, White to move, no en passant square, move counters 0 and 1.
std::string StartFen(const Arrangement& arrangement, Castling castling = Castling::KQkq);
// The same, appended to `out`: a writer of many records reuses one buffer.
void AppendStartFen(std::string& out, const Arrangement& arrangement, Castling castling);

// The analysis board of lichess.org with the start position: its address takes the
// FEN, the blanks written as underscores.
std::string LichessAddress(const Arrangement& arrangement);

// The four EPD fields of the start position and an id opcode naming its number:
// `... w KQkq - id "518";`.
std::string StartEpd(const Arrangement& arrangement, Castling castling = Castling::KQkq);
void AppendStartEpd(std::string& out, const Arrangement& arrangement, Castling castling);

// The tags a PGN game from a start position carries that are not fixed: "?" is PGN's
// word for unknown, and "????.??.??" for an unknown date. All are written as PGN
// strings (backslash and quote escaped).
struct PgnTags {
  std::string event = "?";
  std::string round = "?";
  std::string site = "?";
  std::string date = "????.??.??";
};

// Tags of a program's own after the ten, as names and values: how a game's position
// was drawn, for a reader to check. The values are escaped as the Event's is.
using MoreTags = std::vector<std::pair<std::string, std::string>>;

// One PGN game from the start position with no moves: the ten tags in PGN's order
// (the seven of the roster, then Variant, SetUp and FEN), any more tags, an empty line
// and the movetext "*". The lines carry no line ends; a file of several games puts an
// empty line after each.
LineList StartPgn(const Arrangement& arrangement, const PgnTags& tags,
                  Castling castling = Castling::KQkq, const MoreTags& more = {});

// `text` as a PGN string's contents: backslash and double quote escaped.
std::string PgnEscaped(std::string_view text);

}  // namespace Generate
