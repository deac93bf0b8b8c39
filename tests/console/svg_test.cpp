#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "../support/comma_locale.h"
#include "../support/rendered_picture.h"
#include "position/numbering.h"
#include "run_program.h"

namespace {

using positions_test::RunPositions;
using positions_test::RunThroughSh;
using positions_test::SucceedingOutput;

constexpr int kSquare = 45;
constexpr int kBoardLeft = 28, kBoardTop = 12;  // the board's corner in a picture
constexpr const char* kSource = QUORVALE_SOURCE_DIR;

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

std::string ReplaceAll(const std::string& text, const std::string& part, const std::string& with) {
  std::string replaced;
  std::size_t from = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, from)) {
    replaced.append(text, from, at - from).append(with);
    from = at + part.size();
  }
  return replaced.append(text, from);
}

// xmllint (package libxml2-utils) reads the files as XML and says nothing when they are.
void ExpectWellFormed(const std::vector<std::filesystem::path>& files) {
  std::vector<std::string> words = {"xmllint", "--noout"};
  for (const auto& file : files) words.push_back(file.string());
  const auto ran = RunThroughSh(words, {});
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_EQ(ran.err, "");
}

// The drawing's specimen at one unit a pixel: by row White on a light square, White on a
// dark one, Black on a light one, Black on a dark one; by column K, Q, R, B, N, P.
struct Specimen {
  Picture picture = RenderSvg(std::string(kSource) + "/data/board/pieces.svg", 270, 180);
  static int Column(char letter) { return static_cast<int>(std::string("KQRBNP").find(letter)); }
  static int Row(bool white, bool dark) { return (white ? 0 : 2) + (dark ? 1 : 0); }
};

// What stands on a square of a start position: a letter of KQRBNP and its side, or none.
struct Expected {
  char letter = 0;
  bool white = false;
};

Expected OnSquare(const Generate::Arrangement& arrangement, int file, int rank) {
  if (rank == 1 || rank == 8) return {arrangement[static_cast<std::size_t>(file)], rank == 1};
  if (rank == 2 || rank == 7) return {'P', rank == 2};
  return {};
}

// The board of a picture whose board's top left corner is at (x, y) against the
// specimen: each square within a small tolerance of the piece it should hold, an empty
// square its plain colour. Counts in `seen` which piece was met on which square colour.
void ExpectRightSquares(const Picture& picture, int x, int y,
                        const Generate::Arrangement& arrangement, const Specimen& specimen,
                        std::array<int, 24>& seen) {
  for (int rank = 1; rank <= 8; ++rank)
    for (int file = 0; file < 8; ++file) {
      const bool dark = (file + rank) % 2 == 1;
      const Expected expected = OnSquare(arrangement, file, rank);
      const int sx = x + file * kSquare, sy = y + (8 - rank) * kSquare;
      double difference;
      if (expected.letter == 0) {
        // The specimen's square left of its king is plain.
        difference = MeanDifference(picture, sx, sy, specimen.picture, 0, dark ? 45 : 0, 1, 1);
        for (int row = 0; row < kSquare; row += 4)
          for (int column = 0; column < kSquare; column += 4)
            difference = std::max(
                difference, MeanDifference(picture, sx + column, sy + row, picture, sx, sy, 1, 1));
      } else {
        const int column = Specimen::Column(expected.letter);
        const int row = Specimen::Row(expected.white, dark);
        difference = MeanDifference(picture, sx, sy, specimen.picture, column * kSquare,
                                    row * kSquare, kSquare, kSquare);
        ++seen[static_cast<std::size_t>(row * 6 + column)];
      }
      ASSERT_LT(difference, 1.5) << arrangement.Number() << " " << arrangement << " file "
                                 << static_cast<char>('a' + file) << " rank " << rank;
    }
}

// The check above tells pieces apart only if their drawings differ well beyond its
// tolerance: every two of the specimen on the same square colour, and each from the
// plain square.
TEST(SvgBoards, TheSpecimensPiecesDifferFromEachOtherAndFromAnEmptySquare) {
  const Specimen specimen;
  ASSERT_EQ(specimen.picture.width, 270);
  for (const bool dark : {false, true})
    for (int a = 0; a < 12; ++a) {
      const int ra = Specimen::Row(a < 6, dark), ca = a % 6;
      for (int b = a + 1; b < 12; ++b) {
        const int rb = Specimen::Row(b < 6, dark), cb = b % 6;
        EXPECT_GT(MeanDifference(specimen.picture, ca * kSquare, ra * kSquare, specimen.picture,
                                 cb * kSquare, rb * kSquare, kSquare, kSquare),
                  10)
            << a << " " << b << (dark ? " on dark" : " on light");
      }
      // A piece against the plain square: the specimen's rightmost column past the pawn is
      // not there, so compare with the square's colour picked from the pawn's corner.
      long ink = 0;
      for (int y = 0; y < kSquare; ++y)
        for (int x = 0; x < kSquare; ++x)
          ink += MeanDifference(specimen.picture, ca * kSquare + x, ra * kSquare + y,
                                specimen.picture, ca * kSquare, ra * kSquare, 1, 1) > 20;
      EXPECT_GT(ink, 200) << a;
    }
}

// Every position alone, as `--number N --format svg` writes it, rendered at one unit a
// pixel. The 960 documents are checked as XML, then rendered 120 at a time, each one's
// board cut out of its own document as a nested viewport (its ids made its own), so that
// a few rsvg-convert runs see all of them.
TEST(SvgBoards, EachPositionAloneHasTheRightPieceOnEverySquare) {
  TempDir dir;
  const auto made = RunThroughSh(
      {"sh", "-c",
       "n=0; while [ $n -lt 960 ]; do \"$0\" --number $n --format svg >\"$1/$n.svg\" || exit; "
       "n=$((n + 1)); done",
       e2e::Binary(), dir.path().string()},
      {});
  ASSERT_EQ(made.code, 0) << made.err;
  std::vector<std::filesystem::path> files;
  for (int n = 0; n < 960; ++n) files.push_back(dir / (std::to_string(n) + ".svg"));
  ExpectWellFormed(files);

  const Specimen specimen;
  ASSERT_EQ(specimen.picture.width, 270);
  std::array<int, 24> seen{};
  constexpr int kColumns = 12, kRows = 10, kBoard = 8 * kSquare;
  for (int batch = 0; batch < 960 / (kColumns * kRows); ++batch) {
    std::string mosaic =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
        std::to_string(kColumns * kBoard) + "\" height=\"" + std::to_string(kRows * kBoard) +
        "\">\n";
    for (int i = 0; i < kColumns * kRows; ++i) {
      const int n = batch * kColumns * kRows + i;
      std::string document = ReadFileBytes(files[static_cast<std::size_t>(n)]);
      ASSERT_EQ(document.rfind("</svg>\n"), document.size() - 7) << n;
      const std::size_t body = document.find('>', document.find("<svg")) + 1;
      document = document.substr(body, document.size() - 7 - body);
      std::string prefix = "p";
      prefix.append(std::to_string(n)).append("-");
      document = ReplaceAll(document, "id=\"", "id=\"" + prefix);
      document = ReplaceAll(document, "href=\"#", "href=\"#" + prefix);
      mosaic += "<svg x=\"" + std::to_string(i % kColumns * kBoard) + "\" y=\"" +
                std::to_string(i / kColumns * kBoard) + "\" width=\"360\" height=\"360\" " +
                "viewBox=\"" + std::to_string(kBoardLeft) + " " + std::to_string(kBoardTop) +
                " 360 360\">" + document + "</svg>\n";
    }
    mosaic += "</svg>\n";
    WriteFileBytes(dir / "mosaic.svg", mosaic);
    const Picture picture = RenderSvg(dir / "mosaic.svg", kColumns * kBoard, kRows * kBoard);
    ASSERT_EQ(picture.width, kColumns * kBoard);
    for (int i = 0; i < kColumns * kRows; ++i) {
      const int n = batch * kColumns * kRows + i;
      ExpectRightSquares(picture, i % kColumns * kBoard, i / kColumns * kBoard,
                         Generate::ArrangementOfNumber(n).value(), specimen, seen);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
  // Every piece of either side was met on both square colours: 518 alone would leave
  // White's queen on a dark square and king on a light one unseen (534 has them).
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_GT(seen[i], 0) << i;
}

// The boards' captions in order, as the document writes them: the text of each element
// kept as written, up to its end tag.
std::vector<std::string> Captions(const std::string& document) {
  std::vector<std::string> captions;
  const std::string kept = "xml:space=\"preserve\"", end = "</text>";
  for (std::size_t at = document.find(kept); at != std::string::npos;
       at = document.find(kept, at + 1)) {
    const std::size_t text = document.find('>', at);
    if (text == std::string::npos) break;
    const std::size_t close = document.find('<', text + 1);
    if (close != std::string::npos && document.compare(close, end.size(), end) == 0)
      captions.push_back(document.substr(text + 1, close - text - 1));
  }
  return captions;
}

// The first sheet's ATTRIBUTE in millimetres, read as C++ reads a number in any locale.
double Millimetres(const std::string& document, const std::string& attribute) {
  const std::size_t tag = document.find("<svg ");
  const std::size_t tag_end = document.find('>', tag);
  const std::string name = " " + attribute + "=\"";
  const std::size_t at = document.find(name, tag);
  EXPECT_TRUE(tag != std::string::npos && at < tag_end) << "no " << attribute << " on <svg>";
  if (tag == std::string::npos || at >= tag_end) return 0;
  const char* first = document.data() + at + name.size();
  double millimetres = 0;
  const auto [last, error] = std::from_chars(first, document.data() + tag_end, millimetres);
  EXPECT_TRUE(error == std::errc() && std::string_view(last, 3) == "mm\"")
      << document.substr(at, tag_end - at);
  return millimetres;
}

// Each board is one image to a screen reader, named by its caption, its arrangement
// spelled out; the coordinates, the same on every board, are hidden.
TEST(SvgSheets, EachBoardIsAnImageNamedByItsCaptionForAScreenReader) {
  const std::string document = SucceedingOutput({"--number", "312,518", "--format", "svg"});
  EXPECT_NE(document.find("<g transform=\"translate(420 0)\" role=\"img\"><title>Round 2: 518  "
                          "RNBQKBNR</title><desc>White: rook a, knight b, bishop c, queen d, "
                          "king e, bishop f, knight g, rook h; pawns on the second rank. Black: "
                          "the same on the eighth rank, pawns on the seventh.</desc>"),
            std::string::npos);
  EXPECT_EQ(Count(document, "role=\"img\""), 2);
  EXPECT_NE(document.find("<g aria-hidden=\"true\" font-family=\"sans-serif\""), std::string::npos);
}

TEST(SvgSheets, OneBoardIsCaptionedWithItsNumberAndArrangementOnly) {
  const std::string document = SucceedingOutput({"--number", "312", "--format", "svg"});
  EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_NE(document.find("xmlns:xlink=\"http://www.w3.org/1999/xlink\""), std::string::npos);
  EXPECT_NE(document.find("version=\"1.1\""), std::string::npos);
  EXPECT_EQ(Captions(document), std::vector<std::string>{"312  NBQRBKRN"});
  EXPECT_NEAR(Millimetres(document, "width"), 60, 0.01);  // the board itself 54 mm
  EXPECT_NEAR(Millimetres(document, "height"), 64.8, 0.01);
}

// Nine rounds of a tournament: nine boards on one A4 page, in the order and with the
// captions of the same draw as --format number and arrangement give it; a PDF of it.
TEST(SvgSheets, NineRoundsMakeOneA4PageWithTheirCaptions) {
  const std::vector<std::string> draw = {"--count", "9",      "--distinct", "--exclude",
                                         "518",     "--seed", "20261222"};
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), draw.begin(), draw.end());
    return more;
  };
  const std::string document = SucceedingOutput(with({"--format", "svg"}));
  const auto numbers = positions_test::Lines(SucceedingOutput(with({"--format", "number"})));
  const auto letters = positions_test::Lines(SucceedingOutput(with({"--format", "arrangement"})));
  ASSERT_EQ(numbers.size(), 9u);
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < 9; ++i)
    expected.push_back("Round " + std::to_string(i + 1) + ": " + numbers[i] + "  " + letters[i]);
  EXPECT_EQ(Captions(document), expected);
  EXPECT_EQ(Count(document, "<use xlink:href=\"#board\"/>"), 9);
  EXPECT_LE(Millimetres(document, "width"), 210 - 10);
  EXPECT_LE(Millimetres(document, "height"), 297 - 10);

  TempDir dir;
  WriteFileBytes(dir / "rounds.svg", document);
  ExpectWellFormed({dir / "rounds.svg"});
  const auto pdf = RunThroughSh({"rsvg-convert", "-f", "pdf", (dir / "rounds.svg").string()}, {});
  EXPECT_EQ(pdf.code, 0) << pdf.err;
  EXPECT_EQ(pdf.out.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(Count(pdf.out, "/Type /Page\n") + Count(pdf.out, "/Type /Page "), 1);
  // Several documents make one PDF with a page each.
  const auto pages = RunThroughSh(
      {"rsvg-convert", "-f", "pdf", (dir / "rounds.svg").string(), (dir / "rounds.svg").string()},
      {});
  EXPECT_EQ(pages.code, 0) << pages.err;
  EXPECT_EQ(Count(pages.out, "/Type /Page\n") + Count(pages.out, "/Type /Page "), 2);

  // The boards stand three a row in order: the ninth's squares at the bottom right.
  const Picture picture = RenderSvg(dir / "rounds.svg", 3 * 400 + 2 * 20, 3 * 432 + 2 * 20);
  ASSERT_GT(picture.width, 0);
  const Specimen specimen;
  std::array<int, 24> seen{};
  for (int i = 0; i < 9; ++i)
    ExpectRightSquares(
        picture, i % 3 * 420 + kBoardLeft, i / 3 * 452 + kBoardTop,
        Generate::ArrangementOfNumber(std::stoi(numbers[static_cast<std::size_t>(i)])).value(),
        specimen, seen);
}

// With --event the sheet has a heading, its text escaped as XML, and the site and date
// under it; the boards move down under it in their order, and --first-round counts on.
TEST(SvgSheets, WithAnEventHaveItsHeadingAndCountOnFromTheFirstRound) {
  const std::string plain = SucceedingOutput({"--count", "4", "--seed", "3", "--format", "svg"});
  const std::string document = SucceedingOutput({"--count", "4", "--seed", "3", "--format", "svg",
                                                 "--event", "Open <A> & \"B\"", "--site", "Bern",
                                                 "--date", "2027.01.09", "--first-round", "10"});
  EXPECT_NE(document.find("font-weight=\"bold\""), std::string::npos);
  EXPECT_NE(document.find(">Open &lt;A&gt; &amp; &quot;B&quot;</text>"), std::string::npos);
  EXPECT_NE(document.find(">Bern, 2027.01.09</text>"), std::string::npos);
  EXPECT_EQ(plain.find("font-weight"), std::string::npos);
  const auto captions = Captions(document), plain_captions = Captions(plain);
  ASSERT_EQ(captions.size(), 4u);
  ASSERT_EQ(plain_captions.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(captions[i], ReplaceAll(plain_captions[i], "Round " + std::to_string(i + 1) + ":",
                                      "Round " + std::to_string(i + 10) + ":"));
  EXPECT_NEAR(Millimetres(document, "height") - Millimetres(plain, "height"), 64 * 0.15, 0.01);
  EXPECT_NE(document.find("<g transform=\"translate(0 516)\" role=\"img\">"), std::string::npos);
  TempDir dir;
  WriteFileBytes(dir / "headed.svg", document);
  ExpectWellFormed({dir / "headed.svg"});
  // One board alone names its round when told where the rounds start.
  EXPECT_EQ(
      Captions(SucceedingOutput({"--number", "312", "--format", "svg", "--first-round", "7"})),
      std::vector<std::string>{"Round 7: 312  NBQRBKRN"});
}

// Each drawing is defined once and placed by reference: all 960 stay far below 3 MB.
TEST(SvgSheets, AllNineHundredAndSixtyStaySmall) {
  const std::string document = SucceedingOutput({"--all", "--format", "svg"});
  EXPECT_LT(document.size(), 1'500'000u);
  for (const char* id : {"id=\"wK\"", "id=\"bP\"", "id=\"board\"", "id=\"knight-edge\""})
    EXPECT_EQ(Count(document, id), 1) << id;
  const auto captions = Captions(document);
  ASSERT_EQ(captions.size(), 960u);
  EXPECT_EQ(captions.front(), "Round 1: 0  BBQNNRKR");
  EXPECT_EQ(captions[518], "Round 519: 518  RNBQKBNR");
  EXPECT_EQ(captions.back(), "Round 960: 959  RKRNNQBB");
  EXPECT_EQ(document.substr(document.size() - 7), "</svg>\n");
  TempDir dir;
  WriteFileBytes(dir / "all.svg", document);
  ExpectWellFormed({dir / "all.svg"});
}

// A user's locale whose decimal point is a comma changes no byte: the numbers are
// written with a point whatever the C library's locale says.
TEST(SvgSheets, AreTheSameBytesUnderADecimalComma) {
  if (!CommaLocale().Active()) GTEST_SKIP() << CommaLocale::Missing();
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--all", "--format", "svg"},
        std::vector<std::string>{"--count", "5", "--seed", "7", "--format", "svg"}}) {
    const auto in_c = RunPositions(arguments, "", "export LC_ALL=C");
    const auto in_german = RunPositions(
        arguments, "", std::string("unset LC_ALL LC_NUMERIC; export LANG=") + CommaLocale::kName);
    EXPECT_EQ(in_german.code, 0) << in_german.err;
    EXPECT_NE(in_c.out.find("mm\" viewBox"), std::string::npos);
    EXPECT_TRUE(in_german.out == in_c.out) << arguments[0];
  }
}

// --help and the manual page offer every format, svg among them (the completion's own
// suite offers it on Tab).
TEST(SvgSheets, HelpAndManualPageListEveryFormat) {
  const std::string help = SucceedingOutput({"--help"});
  const std::string manual = ReadFileBytes(std::string(kSource) + "/data/quorvale-positions.6.in");
  for (const std::string format :
       {"listing", "diagram", "number", "arrangement", "fen", "epd", "pgn", "svg", "pdf"}) {
    EXPECT_NE(help.find("  " + format + "  "), std::string::npos) << format;
    EXPECT_NE(manual.find(".B " + format + "\n"), std::string::npos) << format;
  }
}

}  // namespace
