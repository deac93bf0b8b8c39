#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "position/arrangement.h"

// The board drawing as a PDF document of printed pages, A4 or US Letter: nine boards to
// a page (or four, or one to post at a table), each page headed by the event and footed
// by its number and how its positions can be drawn again. The pieces are drawn from the
// same outlines as the SVG sheet, each defined once as a form that the boards place by
// reference, and the text is set in Helvetica, which every reader has, so the file is
// small and looks alike in every viewer. No time stamp or anything else that changes
// from run to run goes in, so the same command writes the same bytes on every system.
// Like the SVG sheet it is written in parts, and a page is written as soon as its last
// board has come.
namespace board {

enum class Paper { A4, Letter };

// What the pages hold besides the boards. Texts are Windows-1252 bytes
// (board/win_ansi.h), the only characters the fonts show without being embedded.
struct PdfSetup {
  Paper paper = Paper::A4;
  int boards_per_page = 9;  // 1, 4 or 9
  std::string heading;      // the event's name, or a plain title
  std::string details;      // the site and date under it, or empty
  std::string footnote;     // how to draw the positions again, or empty
  bool rounds = true;       // captions name their round
  std::uint64_t first_round = 1;
};

class PdfSheet {
 public:
  PdfSheet(std::uint64_t boards, PdfSetup setup);

  // At most this many boards: the cross-reference table counts bytes in ten digits and
  // the page tree is written whole, so a document stays within what a reader opens.
  static constexpr std::uint64_t kMostBoards = 100000;

  void AppendHead(std::string& out);
  // The board of the `index`th position written, from 0: its caption names round
  // first_round + index.
  void AppendBoard(std::string& out, const Generate::Arrangement& arrangement, std::uint64_t index);
  void AppendTail(std::string& out);

  std::uint64_t Pages() const;

 private:
  // Starts object `number` at the end of `out`, noting where it begins.
  void BeginObject(std::string& out, std::size_t begin, std::uint64_t number);
  void AppendStream(std::string& out, std::size_t begin, std::uint64_t number,
                    std::string_view dictionary, std::string_view content);
  std::string PageFrame(std::uint64_t page) const;

  std::uint64_t boards_;
  PdfSetup setup_;
  std::uint64_t written_ = 0;           // bytes of the document before the current part
  std::vector<std::uint64_t> offsets_;  // by object number, from 1
  std::string page_;                    // the current page's content so far
  double scale_ = 1;                    // points a unit of the drawing takes
  double left_ = 0, top_ = 0;           // the first board's corner on the page, in points
};

}  // namespace board
