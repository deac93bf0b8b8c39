/*
 * Holds the two texts the program prints about itself: the help, joined once during static
 * initialization, and the version notice, built afresh at each call. The help takes its highest
 * position number and its count of positions from the numbering's constant, so these follow it;
 * the other limits, defaults and format names are typed into the text and have to be kept in step
 * with the option parser by hand.
 */
#include "console/help.h"

#include <string>

#include "position/numbering.h"
#include "quorvale/version.h"

namespace positions {

namespace {

// Positions are numbered from 0, so with 960 arrangements this reads 959. It has to stay above
// kHelp: strings in one source file are initialized in the order they are defined, and kHelp
// copies this one while it is being built.
const std::string kHighest = std::to_string(Generate::kArrangementCount - 1);
// The full count, 960, for the line on --all; the same order of definition applies.
const std::string kCount = std::to_string(Generate::kArrangementCount);

}  // namespace

// A raw string, so line breaks, quotes and the backslashes of the examples are printed just as
// they stand, and a closing parenthesis directly followed by a double quote would end it. The
// literal is broken off in mid-line for each number, which adds no line break: the output reads
// "(0 to 959, the standard" on one line. Since it is initialized at run time, the initializer of a
// global in another source file cannot count on finding it filled.
const std::string kHelp =
    R"(Usage: quorvale-positions [OPTION]...
Writes Chess960 start positions to standard output, one record each.

Which positions (random ones unless told):
  -n, --count N        N random positions, 1 to 4294967295 (default 1)
      --number N[,M...]
                       the positions with these numbers (0 to )" +
    kHighest + R"(, the standard
                       numbering; 518 is ordinary chess), in the order given
      --all            all )" +
    kCount + R"(, in number order
  -s, --seed S         start the random source at S (0 to 4294967295): the same
                       seed gives the same positions everywhere (but a seed
                       can be picked to suit); by default the system's source
      --print-seed     write "seed S" on standard error first, to repeat the run
                       (with --statement "statement SHA256")
      --distinct       no position twice
      --exclude N[,M...]
                       never these numbers (random positions and --all)
      --statement FILE
                       a public draw: the file published before it; alone,
                       write its SHA-256, to publish beside it
      --reveal VALUE   the public value the statement names, as published
                       (without spaces around it): with --statement it draws
                       the positions, which anyone can check (see the README)
--number and --all take none of --count, --seed, --print-seed, --distinct;
--statement and --reveal take neither --seed nor --number.

How each is written:
  -f, --format F       one of
                         listing      the window's text listing (the default)
                         diagram      the window's ten diagram lines, for the
                                      DiagramTTHabsburg font
                         number       518
                         arrangement  RNBQKBNR (White's pieces from a to h)
                         fen          X-FEN
                         epd          the four EPD fields and id "N";
                         pgn          one game each, Round 1, 2, ...
                         svg          one SVG document of board pictures,
                                      three a row, to view or print
                         pdf          a PDF of printed pages, nine boards
                                      each, to a file or a program
      --paper P        the pdf's pages: a4 (the default) or letter
      --per-page N     boards on a pdf page: 9 (the default), 4 or 1
      --shredder       castling by the rooks' files (HAha), for fen, epd, pgn
      --event NAME     the Event tag of --format pgn (default ?), the heading of
                       svg and pdf: Unicode text of at most 255 bytes of UTF-8,
                       without control characters (C0, C1, bidirectional
                       controls, U+2028, U+2029); for pdf Windows-1252 only
      --site PLACE     the Site tag, under the heading: as --event
      --date Y.M.D     the Date tag, under the heading: YYYY.MM.DD
      --first-round N  the first round's number (default 1), so that a later
                       sheet or PGN counts on
  -h, --help           this help
      --version        the version and the licence
Options take their value as --count 5, --count=5, -n 5 or -n5; -- ends them.

Examples:
  quorvale-positions --count 9 --distinct --exclude 518 --seed 20261222 \
      --format pgn --event "Club championship"   # nine rounds, fixed in advance
  quorvale-positions --statement draw.txt --reveal "$VALUE" --count 9 \
      --distinct --exclude 518 --format pgn      # a draw anyone can check
  quorvale-positions --all --format epd > chess960.epd   # a book for engines
  quorvale-positions --number 312 --format diagram       # one position printed
  quorvale-positions --count 9 --distinct --format svg > rounds.svg  # a sheet
  quorvale-positions --count 9 --distinct --seed 20261222 --format pdf \
      --event "Club championship" > rounds.pdf  # nine rounds on an A4 page

Exit status: 0 when all was written, 1 after a write error, 2 for a bad command
line.
)";

// Starting from a std::string makes each + a string join, where two plain literals could not be
// added. The last four lines are adjacent literals that the compiler merges into one, so each
// needs its own "\n". The paths named here are plain text, to be changed along with the place the
// licence is installed.
std::string VersionText() {
  return std::string("quorvale-positions ") + quorvale::kVersion + "\n" + quorvale::kCopyright +
         "\nFree software under the MIT licence: you may use, copy, change and pass it on;\n"
         "it comes without any warranty. The licence's full text is in\n"
         "share/doc/quorvale/copyright under the install prefix (/usr for the Debian\n"
         "package), and in LICENSE.txt beside the Windows programs.\n";
}

}  // namespace positions
