#pragma once

#include <string_view>

// The widths of Helvetica and Helvetica-Bold, two of the fonts every PDF reader has
// without their being embedded: a page that centres its text must measure it itself,
// and with the fonts' own widths it comes out centred in every viewer.
namespace board {

// The width of text in Windows-1252 bytes, in thousandths of the font's size.
int HelveticaWidth(std::string_view win_ansi, bool bold);

}  // namespace board
