#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "position/arrangement.h"

// The board drawing as an SVG 1.1 document: one board, or a sheet of them three a row
// in the order they come, for a browser, an office program or a printer. The pieces'
// outlines, the squares and the coordinates are defined once at the head and every board
// places them by reference, so all 960 stay small; the document is written in parts,
// head, boards, tail, so that a long sheet never has to be held whole.
namespace board {

class SvgSheet {
 public:
  // The document of `boards` boards, its lines ended by `line_end`.
  // Captions count rounds from `first_round`, on a sheet of one board too when
  // `rounds` says so.
  SvgSheet(std::uint64_t boards, std::string_view line_end, std::uint64_t first_round = 1,
           bool rounds = false)
      : boards_(boards), line_end_(line_end), first_round_(first_round), rounds_(rounds) {}

  // Millimetres a unit of the drawing takes on paper: a board is 54 mm wide, so that a
  // sheet of nine fits an A4 page with room to spare.
  static constexpr double kMillimetresPerUnit = 0.15;
  // Units between two boards of a sheet.
  static constexpr int kGap = 20;
  static constexpr int kColumns = 3;

  // A heading above the boards, the event's name with its site and date (`details`,
  // which may be empty) under it; UTF-8, escaped here. Without one the sheet has none.
  void SetHeading(std::string heading, std::string details) {
    heading_ = std::move(heading);
    details_ = std::move(details);
  }
  // Units the heading takes above the boards.
  static constexpr int kHeadingBand = 64;

  void AppendHead(std::string& out) const;
  // The board of the `index`th position written, from 0; on a sheet of more than one its
  // caption names its round, first_round + index.
  void AppendBoard(std::string& out, const Generate::Arrangement& arrangement,
                   std::uint64_t index) const;
  void AppendTail(std::string& out) const;

  // The document's size in units.
  double Width() const;
  double Height() const;

 private:
  std::uint64_t boards_;
  std::string line_end_;
  std::uint64_t first_round_;
  bool rounds_;
  std::string heading_;
  std::string details_;
};

}  // namespace board
