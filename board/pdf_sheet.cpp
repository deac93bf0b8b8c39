#include "board/pdf_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <stdexcept>
#include <utility>

#include "board/decimal.h"
#include "board/deflate.h"
#include "board/drawing.h"
#include "board/helvetica.h"
#include "board/outlines.h"
#include "board/path_tokens.h"
#include "board/win_ansi.h"

namespace board {
namespace {

std::string Number(double value) {
  return WriteThousandths(value);
}

// Points of the paper and of its margin, which every printer keeps clear of (12 mm).
constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kMargin = 12 * kPointsPerMillimetre;
// Room for the heading above the boards and for the footer under them: the same
// whatever the texts, so that boards stand in the same place on every sheet.
constexpr double kHeadingRoom = 52;
constexpr double kFooterRoom = 28;
constexpr double kHeadingSize = 16;
constexpr double kDetailsSize = 10;
constexpr double kFooterSize = 9;
constexpr double kFootnoteSize = 8;

std::pair<double, double> PaperSize(Paper paper) {
  if (paper == Paper::Letter) return {612, 792};
  return {210 * kPointsPerMillimetre, 297 * kPointsPerMillimetre};
}

int Columns(int boards_per_page) {
  return boards_per_page == 1 ? 1 : boards_per_page == 4 ? 2 : 3;
}

constexpr int kGap = 20;  // units between two boards, as on the SVG sheet

// The objects: the catalogue, the page tree, the two fonts, the board with its pawns,
// the twelve pieces (White's K Q R B N P, then Black's), then each page and its
// content, then the document's information.
constexpr std::uint64_t kCatalog = 1, kPageTree = 2, kRegularFont = 3, kBoldFont = 4, kBoard = 5,
                        kFirstPiece = 6, kFirstPage = 18;
constexpr std::array<char, 6> kLetters = {'K', 'Q', 'R', 'B', 'N', 'P'};

std::uint64_t PieceObject(bool white, std::size_t piece) {
  return kFirstPiece + (white ? 0 : 6) + piece;
}

std::string Reference(std::uint64_t object) {
  return std::to_string(object) + " 0 R";
}

std::string Colour(pixels::Rgb colour) {
  return Number(colour.red / 255.0) + " " + Number(colour.green / 255.0) + " " +
         Number(colour.blue / 255.0) + " rg\n";
}

// A PDF string of Windows-1252 bytes: the delimiters escaped, and any byte outside
// printable ASCII in octal, so that the content stays text whatever the name holds.
std::string PdfString(std::string_view bytes) {
  std::string text = "(";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '(' || c == ')' || c == '\\') {
      text += '\\';
      text += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      text += '\\';
      text += static_cast<char>('0' + (byte >> 6));
      text += static_cast<char>('0' + ((byte >> 3) & 7));
      text += static_cast<char>('0' + (byte & 7));
    } else {
      text += c;
    }
  }
  return text + ")";
}

// A text string outside a page's content, as the document's title: UTF-16BE after its
// byte order mark, which a reader shows whatever its own encoding.
std::string PdfTextString(std::string_view win_ansi) {
  constexpr const char* kHex = "0123456789ABCDEF";
  std::string text = "<FEFF";
  for (const char c : win_ansi) {
    const char32_t code = UnicodeOfWinAnsi(static_cast<unsigned char>(c));
    for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(code >> shift) & 0xF];
  }
  return text + ">";
}

// A line of text centred on x at baseline y, in a frame whose y runs upwards.
std::string CentredText(std::string_view bytes, bool bold, double size, double x, double y) {
  const double width = HelveticaWidth(bytes, bold) * size / 1000;
  return std::string("BT /") + (bold ? "F2 " : "F1 ") + Number(size) + " Tf " +
         Number(x - width / 2) + " " + Number(y) + " Td " + PdfString(bytes) + " Tj ET\n";
}

// The same in the drawing's frame, whose y runs downwards: the text matrix turns the
// letters upright again.
std::string CentredTextInDrawing(std::string_view bytes, double size, double x, double y) {
  const double width = HelveticaWidth(bytes, false) * size / 1000;
  return "BT /F1 " + Number(size) + " Tf 1 0 0 -1 " + Number(x - width / 2) + " " + Number(y) +
         " Tm " + PdfString(bytes) + " Tj ET\n";
}

// A font size for capitals of `size` units, as the SVG sheet has it.
double FontSize(double capitals) {
  return capitals / 0.72;
}

// The drawing's path data (M, L, C, Q and Z, absolute, as board/path_reader.h reads
// it) as PDF's path operators: the curves stay curves, a quadratic one raised to the
// cubic it is.
std::string PathOperators(std::string_view data) {
  std::string ops;
  PathTokens tokens(data);
  const auto number = [&] {
    const auto value = tokens.Number();
    if (!value) throw std::logic_error("The board drawing's outline does not read");
    return *value;
  };
  char command = 0;
  double x = 0, y = 0;
  const auto pair = [&] {
    x = number();
    y = number();
    return Number(x) + " " + Number(y);
  };
  while (!tokens.AtEnd()) {
    if (!tokens.AtNumber()) {
      command = tokens.Letter();
    } else if (command == 'M') {
      command = 'L';
    }
    switch (command) {
      case 'M':
        ops += pair() + " m\n";
        break;
      case 'L':
        ops += pair() + " l\n";
        break;
      case 'C': {
        const std::string first = pair(), second = pair();
        ops += first + " " + second + " " + pair() + " c\n";
        break;
      }
      case 'Q': {
        const double x0 = x, y0 = y;
        const double cx = number(), cy = number();
        x = number();
        y = number();
        ops += Number(x0 + 2 * (cx - x0) / 3) + " " + Number(y0 + 2 * (cy - y0) / 3) + " " +
               Number(x + 2 * (cx - x) / 3) + " " + Number(y + 2 * (cy - y) / 3) + " " + Number(x) +
               " " + Number(y) + " c\n";
        break;
      }
      case 'Z':
        ops += "h\n";
        break;
      default:
        throw std::logic_error("The board drawing's outline does not read");
    }
  }
  return ops;
}

// The board without its back ranks, in units with y downwards: the squares, the
// coordinates and both rows of pawns, the same in every start position.
std::string BoardContent() {
  std::string content = Colour(kLightSquare);
  content += std::to_string(kBoardLeft) + " " + std::to_string(kBoardTop) + " " +
             std::to_string(kBoardUnits) + " " + std::to_string(kBoardUnits) + " re f\n";
  content += Colour(kDarkSquare);
  for (int rank = 1; rank <= 8; ++rank)
    for (int file = 0; file < 8; ++file)
      if ((file + rank) % 2 == 1)  // a1 dark
        content += std::to_string(kBoardLeft + file * kSquareUnits) + " " +
                   std::to_string(kBoardTop + (8 - rank) * kSquareUnits) + " 45 45 re\n";
  content += "f\n" + Colour(kText);
  const double size = FontSize(kCoordinateSize);
  for (int i = 0; i < 8; ++i) {
    const std::string letter(1, static_cast<char>('a' + i)), digit(1, static_cast<char>('8' - i));
    content += CentredTextInDrawing(letter, size, kBoardLeft + (i + 0.5) * kSquareUnits,
                                    kFileLettersMiddle + kCoordinateSize / 2);
    content += CentredTextInDrawing(digit, size, kRankDigitsMiddle,
                                    kBoardTop + (i + 0.5) * kSquareUnits + kCoordinateSize / 2);
  }
  for (const bool white : {true, false})
    for (int file = 0; file < 8; ++file)
      content += "q 1 0 0 1 " + std::to_string(kBoardLeft + file * kSquareUnits) + " " +
                 std::to_string(kBoardTop + (white ? 6 : 1) * kSquareUnits) + " cm /" +
                 (white ? "wP" : "bP") + " Do Q\n";
  return content;
}

std::string PieceResources() {
  std::string names;
  for (const bool white : {true, false})
    for (std::size_t i = 0; i < kLetters.size(); ++i)
      names += std::string(" /") + (white ? 'w' : 'b') + kLetters[i] + " " +
               Reference(PieceObject(white, i));
  return names;
}

// A font size that fits, down to the thousandth it is written in: rounded up, the
// text would reach past the margin.
double Fitting(double size) {
  return std::floor(size * 1000) / 1000;
}

// A long heading comes out smaller, or on two lines when one would be too small to
// read: split at the blank nearest its middle, or at its middle if it has none.
std::vector<std::string> HeadingLines(const std::string& heading, double width, double& size) {
  const double one = HelveticaWidth(heading, true) / 1000.0;
  size = std::min(kHeadingSize, Fitting(width / std::max(one, 1e-9)));
  if (size >= 11 || heading.size() < 2) return {heading};
  std::size_t split = heading.size() / 2;
  std::size_t best = std::string::npos;
  for (std::size_t i = 0; i < heading.size(); ++i)
    if (heading[i] == ' ' &&
        (best == std::string::npos ||
         (i > split ? i - split : split - i) < (best > split ? best - split : split - best)))
      best = i;
  std::string first = heading.substr(0, best == std::string::npos ? split : best);
  std::string second = heading.substr(best == std::string::npos ? split : best + 1);
  const double two = std::max(HelveticaWidth(first, true), HelveticaWidth(second, true)) / 1000.0;
  const double two_size = std::min(kHeadingSize * 0.75, Fitting(width / std::max(two, 1e-9)));
  if (two_size <= size) return {heading};
  size = two_size;
  return {std::move(first), std::move(second)};
}

}  // namespace

PdfSheet::PdfSheet(std::uint64_t boards, PdfSetup setup)
    : boards_(boards), setup_(std::move(setup)) {
  const auto [width, height] = PaperSize(setup_.paper);
  const int columns = Columns(setup_.boards_per_page);
  const double grid_width = columns * kPictureWidth + (columns - 1) * kGap;
  const double grid_height = columns * kPictureHeight + (columns - 1) * kGap;
  const double room_width = width - 2 * kMargin;
  const double room_height = height - 2 * kMargin - kHeadingRoom - kFooterRoom;
  scale_ = std::min(room_width / grid_width, room_height / grid_height);
  left_ = (width - grid_width * scale_) / 2;
  top_ = height - kMargin - kHeadingRoom - (room_height - grid_height * scale_) / 2;
}

std::uint64_t PdfSheet::Pages() const {
  const auto per_page = static_cast<std::uint64_t>(setup_.boards_per_page);
  return (boards_ + per_page - 1) / per_page;
}

void PdfSheet::BeginObject(std::string& out, std::size_t begin, std::uint64_t number) {
  // Fewer than 2 * kMostBoards + 20 objects: a size_t on every system.
  const auto index = static_cast<std::size_t>(number - 1);
  if (offsets_.size() <= index) offsets_.resize(index + 1);
  offsets_[index] = written_ + (out.size() - begin);
  out += std::to_string(number) + " 0 obj\n";
}

void PdfSheet::AppendStream(std::string& out, std::size_t begin, std::uint64_t number,
                            std::string_view dictionary, std::string_view content) {
  const std::string packed = Deflated(content);
  BeginObject(out, begin, number);
  out += "<<";
  out += dictionary;
  out += " /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n";
  out += packed;
  out += "\nendstream\nendobj\n";
}

void PdfSheet::AppendHead(std::string& out) {
  const std::size_t begin = out.size();
  // The comment's bytes above 127 tell a transfer that the file is binary.
  out += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  BeginObject(out, begin, kCatalog);
  out += "<< /Type /Catalog /Pages " + Reference(kPageTree) + " >>\nendobj\n";
  BeginObject(out, begin, kPageTree);
  out += "<< /Type /Pages /Count " + std::to_string(Pages()) + " /Kids [";
  for (std::uint64_t page = 0; page < Pages(); ++page) {
    out += page % 10 == 0 ? '\n' : ' ';
    out += Reference(kFirstPage + 2 * page);
  }
  out += " ] >>\nendobj\n";
  for (const auto& [number, name] :
       {std::pair(kRegularFont, "Helvetica"), std::pair(kBoldFont, "Helvetica-Bold")}) {
    BeginObject(out, begin, number);
    out += std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + name +
           " /Encoding /WinAnsiEncoding >>\nendobj\n";
  }
  AppendStream(out, begin, kBoard,
               " /Type /XObject /Subtype /Form /BBox [0 0 " + std::to_string(kPictureWidth) + " " +
                   std::to_string(kPictureHeight) + "] /Resources << /Font << /F1 " +
                   Reference(kRegularFont) + " >> /XObject << /wP " +
                   Reference(PieceObject(true, 5)) + " /bP " + Reference(PieceObject(false, 5)) +
                   " >> >>",
               BoardContent());
  for (const bool white : {true, false})
    for (std::size_t i = 0; i < kPieceOutlines.size(); ++i) {
      const PieceOutline& piece = kPieceOutlines[i];
      const std::string content =
          Colour(white ? kWhiteEdge : kBlackEdge) + PathOperators(piece.edge) + "f\n" +
          Colour(white ? kWhiteFill : kBlackFill) + PathOperators(piece.fill) + "f\n";
      AppendStream(out, begin, PieceObject(white, i),
                   " /Type /XObject /Subtype /Form /BBox [0 0 45 45] /Resources << >>", content);
    }
  written_ += out.size() - begin;
}

// The page's heading and footer, in points with y upwards.
std::string PdfSheet::PageFrame(std::uint64_t page) const {
  const auto [width, height] = PaperSize(setup_.paper);
  const double middle = width / 2, room = width - 2 * kMargin;
  std::string frame = Colour(kText);
  double size = kHeadingSize;
  const std::vector<std::string> lines = HeadingLines(setup_.heading, room, size);
  double baseline = height - kMargin - size * 0.8;
  for (const std::string& line : lines) {
    frame += CentredText(line, true, size, middle, baseline);
    baseline -= size * 1.2;
  }
  if (!setup_.details.empty()) {
    const double fit = Fitting(room * 1000 / std::max(HelveticaWidth(setup_.details, false), 1));
    frame += CentredText(setup_.details, false, std::min(kDetailsSize, fit), middle,
                         baseline - kDetailsSize * 0.2);
  }
  const std::string number = "Page " + std::to_string(page + 1) + " of " + std::to_string(Pages());
  frame += CentredText(number, false, kFooterSize, middle, kMargin);
  if (!setup_.footnote.empty()) {
    const double fit = Fitting(room * 1000 / std::max(HelveticaWidth(setup_.footnote, false), 1));
    frame += CentredText(setup_.footnote, false, std::min(kFootnoteSize, fit), middle,
                         kMargin + kFooterSize * 1.6);
  }
  return frame;
}

void PdfSheet::AppendBoard(std::string& out, const Generate::Arrangement& arrangement,
                           std::uint64_t index) {
  const auto per_page = static_cast<std::uint64_t>(setup_.boards_per_page);
  const std::uint64_t page = index / per_page, place = index % per_page;
  if (place == 0) page_ = PageFrame(page);
  const auto columns = static_cast<std::uint64_t>(Columns(setup_.boards_per_page));
  const double x = left_ + static_cast<double>(place % columns * (kPictureWidth + kGap)) * scale_;
  const double y = top_ - static_cast<double>(place / columns * (kPictureHeight + kGap)) * scale_;
  // The drawing's own frame: units, y downwards from the picture's top left corner.
  page_ += "q " + Number(scale_) + " 0 0 " + Number(-scale_) + " " + Number(x) + " " + Number(y) +
           " cm\n/Board Do\n";
  for (const bool white : {true, false})
    for (std::size_t file = 0; file < 8; ++file)
      page_ += "q 1 0 0 1 " + std::to_string(kBoardLeft + static_cast<int>(file) * kSquareUnits) +
               " " + std::to_string(kBoardTop + (white ? 7 : 0) * kSquareUnits) + " cm /" +
               (white ? 'w' : 'b') + arrangement[file] + " Do Q\n";
  std::string caption = Caption(arrangement);
  if (setup_.rounds)
    caption = "Round " + std::to_string(setup_.first_round + index) + ": " + caption;
  page_ += Colour(kText) +
           CentredTextInDrawing(caption, FontSize(kCaptionSize), kPictureWidth / 2.0,
                                kCaptionMiddle + kCaptionSize / 2) +
           "Q\n";
  if (place + 1 < per_page && index + 1 < boards_) return;

  const std::size_t begin = out.size();
  const std::uint64_t object = kFirstPage + 2 * page;
  const auto [width, height] = PaperSize(setup_.paper);
  BeginObject(out, begin, object);
  out += "<< /Type /Page /Parent " + Reference(kPageTree) + " /MediaBox [0 0 " + Number(width) +
         " " + Number(height) + "] /Resources << /Font << /F1 " + Reference(kRegularFont) +
         " /F2 " + Reference(kBoldFont) + " >> /XObject << /Board " + Reference(kBoard) +
         PieceResources() + " >> >> /Contents " + Reference(object + 1) + " >>\nendobj\n";
  AppendStream(out, begin, object + 1, "", page_);
  page_.clear();
  written_ += out.size() - begin;
}

void PdfSheet::AppendTail(std::string& out) {
  const std::size_t begin = out.size();
  const std::uint64_t info = kFirstPage + 2 * Pages();
  BeginObject(out, begin, info);
  out +=
      "<< /Title " + PdfTextString(setup_.heading) + " /Creator (quorvale-positions) >>\nendobj\n";
  const std::uint64_t xref = written_ + (out.size() - begin);
  out += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::uint64_t offset : offsets_) {
    const std::string digits = std::to_string(offset);
    out += std::string(10 - std::min<std::size_t>(digits.size(), 10), '0') + digits + " 00000 n \n";
  }
  out += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
         Reference(kCatalog) + " /Info " + Reference(info) + " >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  written_ += out.size() - begin;
}

}  // namespace board
