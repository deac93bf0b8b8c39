/*
 * Builds an SVG sheet of chess positions as text, appended in parts to the caller's string: the
 * head, then the boards, then the tail. The head sizes the drawing and defines the pieces, the
 * pawn rows and the empty board under ids, and the boards place these by reference, so it has to
 * come first and the tail last. The methods are const and keep no running state: a board's place
 * and round number follow from its index alone. The heading's band is added both to the height and
 * to each board's offset, by the same test for an empty heading.
 */
#include "board/svg_sheet.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "board/decimal.h"
#include "board/drawing.h"
#include "board/outlines.h"
#include "position/position_words.h"

namespace board {
namespace {

// Numbers as SVG writes them: no exponent, no trailing zeros.
std::string Number(double value) {
  return WriteThousandths(value);
}

std::string Hex(pixels::Rgb colour) {
  // Exactly enough for the hash sign, six digits and the closing null. Each channel is padded to
  // two digits, so 5 becomes 05.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

// A text's font size for capitals of `size` units: a sans-serif face's capitals are
// about 0.72 of its size.
std::string FontSize(double size) {
  // Capitals of 18 units need a font size of 18 / 0.72 = 25.
  return Number(size / 0.72);
}

// Text as XML's character data and attribute values take it.
std::string Escaped(std::string_view text) {
  std::string escaped;
  // Going byte by byte is fine for UTF-8, whose multi-byte characters contain none of these four.
  // Apostrophes pass unchanged, so an attribute holding this text must be in double quotes.
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The position in words, for a reader who cannot see the board.
std::string Arrangement(const Generate::Arrangement& arrangement) {
  std::string pieces;
  for (std::size_t file = 0; file < 8; ++file) {
    pieces += std::string(file == 0 ? "" : ", ") + Generate::PieceName(arrangement[file]) + " " +
              static_cast<char>('a' + file);
  }
  return "White: " + pieces +
         "; pawns on the second rank. Black: the same on the eighth rank, pawns on the "
         "seventh.";
}

// The ids of the pieces' drawings: "wK", "bN", as FEN writes the letters.
constexpr std::array<char, 6> kLetters = {'K', 'Q', 'R', 'B', 'N', 'P'};

}  // namespace

double SvgSheet::Width() const {
  // A sheet with fewer boards than a full row is only as wide as those boards. At least one is
  // expected, since the gaps are counted as columns - 1.
  const auto columns = static_cast<double>(std::min<std::uint64_t>(boards_, kColumns));
  return columns * kPictureWidth + (columns - 1) * kGap;
}

double SvgSheet::Height() const {
  // Rounds up, so that a partly filled last row gets its full height: with 3 columns, 7 boards
  // would take (7 + 2) / 3 = 3 rows.
  const auto rows = static_cast<double>((boards_ + kColumns - 1) / kColumns);
  return rows * kPictureHeight + (rows - 1) * kGap + (heading_.empty() ? 0 : kHeadingBand);
}

void SvgSheet::AppendHead(std::string& out) const {
  const std::string& nl = line_end_;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + nl;
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
  // The size is in millimetres but the viewBox in drawing units, so everything after this is
  // placed in units and scaled by the viewer.
  out += " version=\"1.1\" width=\"" + Number(Width() * kMillimetresPerUnit) + "mm\" height=\"" +
         Number(Height() * kMillimetresPerUnit) + "mm\" viewBox=\"0 0 " + Number(Width()) + " " +
         Number(Height()) + "\">" + nl;
  out += "<title>Chess960 start positions</title>" + nl;
  out += "<defs>" + nl;
  for (const PieceOutline& piece : kPieceOutlines) {
    out += "<path id=\"" + std::string(piece.name) + "-edge\" d=\"" + piece.edge + "\"/>" + nl;
    out += "<path id=\"" + std::string(piece.name) + "-fill\" d=\"" + piece.fill + "\"/>" + nl;
  }
  for (const bool white : {true, false})
    for (std::size_t i = 0; i < kPieceOutlines.size(); ++i) {
      // The letters are taken by the same index, so kLetters and kPieceOutlines must keep the same
      // order. The edge is written before the fill because later shapes paint over earlier ones.
      const std::string name = kPieceOutlines[i].name;
      out += std::string("<g id=\"") + (white ? 'w' : 'b') + kLetters[i] + "\">";
      out += "<use xlink:href=\"#" + name + "-edge\" fill=\"" +
             Hex(white ? kWhiteEdge : kBlackEdge) + "\"/>";
      out += "<use xlink:href=\"#" + name + "-fill\" fill=\"" +
             Hex(white ? kWhiteFill : kBlackFill) + "\"/></g>" + nl;
    }
  // A row of pawns, placed twice a board.
  for (const char side : {'w', 'b'}) {
    // Starts at x = 0, leaving each board to shift the whole row to its own left edge.
    out += std::string("<g id=\"") + side + "-pawns\">";
    for (int file = 0; file < 8; ++file)
      out += std::string("<use xlink:href=\"#") + side + "P\" x=\"" +
             std::to_string(file * kSquareUnits) + "\"/>";
    out += "</g>" + nl;
  }
  // The board with its coordinates: the same under every position.
  out += "<g id=\"board\">" + nl;
  out += "<rect x=\"" + std::to_string(kBoardLeft) + "\" y=\"" + std::to_string(kBoardTop) +
         "\" width=\"" + std::to_string(kBoardUnits) + "\" height=\"" +
         std::to_string(kBoardUnits) + "\" fill=\"" + Hex(kLightSquare) + "\"/>" + nl;
  out += "<g fill=\"" + Hex(kDarkSquare) + "\">";
  // The light square beneath covers the whole board, so only the dark ones are drawn. For a1, file
  // 0 and rank 1 sum to 1, which is odd, and its top is 7 squares down. The 45 written below has
  // to agree with kSquareUnits, the step between squares.
  for (int rank = 1; rank <= 8; ++rank)
    for (int file = 0; file < 8; ++file)
      if ((file + rank) % 2 == 1)  // a1 dark
        out += "<rect x=\"" + std::to_string(kBoardLeft + file * kSquareUnits) + "\" y=\"" +
               std::to_string(kBoardTop + (8 - rank) * kSquareUnits) +
               "\" width=\"45\" height=\"45\"/>";
  out += "</g>" + nl;
  // The coordinates are the same round every board: a screen reader would only spell
  // out sixteen letters and digits before each.
  out += "<g aria-hidden=\"true\" font-family=\"sans-serif\" font-size=\"" +
         FontSize(kCoordinateSize) + "\" text-anchor=\"middle\" fill=\"" + Hex(kText) + "\">" + nl;
  // SVG places text by its baseline, so half a capital's height is added to centre the letters on
  // their line.
  const std::string baseline_of_letters = Number(kFileLettersMiddle + kCoordinateSize / 2);
  for (int i = 0; i < 8; ++i) {
    const double middle = kBoardLeft + (i + 0.5) * kSquareUnits;
    out += "<text x=\"" + Number(middle) + "\" y=\"" + baseline_of_letters + "\">" +
           static_cast<char>('a' + i) + "</text>";
    // Digits run down from 8 at the top, as y grows downwards.
    out += "<text x=\"" + Number(kRankDigitsMiddle) + "\" y=\"" +
           Number(kBoardTop + (i + 0.5) * kSquareUnits + kCoordinateSize / 2) + "\">" +
           static_cast<char>('8' - i) + "</text>" + nl;
  }
  out += "</g>" + nl + "</g>" + nl;
  out += "</defs>" + nl;
  // Painted before the heading and boards, which would otherwise be hidden under it.
  out += "<rect width=\"100%\" height=\"100%\" fill=\"" + Hex(kBackground) + "\"/>" + nl;
  // Details are written only beneath a heading; without one they are dropped, and no band is
  // reserved for them.
  if (heading_.empty()) return;
  const std::string middle = Number(Width() / 2);
  // A heading alone sits at 40; with details it moves up to 28 to leave room for their line at 54.
  out += "<text x=\"" + middle + "\" y=\"" + Number(details_.empty() ? 40 : 28) +
         "\" font-family=\"sans-serif\" font-weight=\"bold\" font-size=\"" + FontSize(18) +
         "\" text-anchor=\"middle\" fill=\"" + Hex(kText) + "\">" + Escaped(heading_) + "</text>" +
         nl;
  if (!details_.empty())
    out += "<text x=\"" + middle + "\" y=\"54\" font-family=\"sans-serif\"" + " font-size=\"" +
           FontSize(12) + "\" text-anchor=\"middle\" fill=\"" + Hex(kText) + "\">" +
           Escaped(details_) + "</text>" + nl;
}

void SvgSheet::AppendBoard(std::string& out, const Generate::Arrangement& arrangement,
                           std::uint64_t index) const {
  const std::string& nl = line_end_;
  // Boards fill each row from the left: with 3 columns, index 7 would be column 1 of row 2, both
  // from 0.
  const std::uint64_t column = index % kColumns, row = index / kColumns;
  const std::uint64_t top = row * (kPictureHeight + kGap) + (heading_.empty() ? 0 : kHeadingBand);
  std::string caption = Caption(arrangement);
  if (boards_ > 1 || rounds_)
    caption = "Round " + std::to_string(first_round_ + index) + ": " + caption;
  // One image to a screen reader, named by its caption, its pieces spelled out.
  out += "<g transform=\"translate(" + std::to_string(column * (kPictureWidth + kGap)) + " " +
         std::to_string(top) + ")\" role=\"img\"><title>" + caption + "</title><desc>" +
         Arrangement(arrangement) + "</desc><use xlink:href=\"#board\"/>" + nl;
  for (const char side : {'w', 'b'}) {
    // Rows count from the top, so White's pieces stand in row 7 and Black's in row 0. Each id is
    // the side plus the arrangement's letter, which must be one of the capitals in kLetters to
    // match a definition in the head.
    const int y = kBoardTop + (side == 'w' ? 7 : 0) * kSquareUnits;
    for (std::size_t file = 0; file < 8; ++file)
      out += std::string("<use xlink:href=\"#") + side + arrangement[file] + "\" x=\"" +
             std::to_string(kBoardLeft + static_cast<int>(file) * kSquareUnits) + "\" y=\"" +
             std::to_string(y) + "\"/>";
    out += std::string("<use xlink:href=\"#") + side + "-pawns\" x=\"" +
           std::to_string(kBoardLeft) + "\" y=\"" +
           std::to_string(kBoardTop + (side == 'w' ? 6 : 1) * kSquareUnits) + "\"/>" + nl;
  }
  // Preserving space keeps runs of spaces in the caption, which SVG would otherwise collapse into
  // one.
  out += "<text x=\"" + Number(kPictureWidth / 2.0) + "\" y=\"" +
         Number(kCaptionMiddle + kCaptionSize / 2) +
         "\" xml:space=\"preserve\" font-family=\"sans-serif\" font-size=\"" +
         FontSize(kCaptionSize) + "\" text-anchor=\"middle\" fill=\"" + Hex(kText) + "\">" +
         caption + "</text></g>" + nl;
}

void SvgSheet::AppendTail(std::string& out) const {
  // Closes the root element that the head opened; until then the document is not well-formed XML.
  out += "</svg>" + line_end_;
}

}  // namespace board
