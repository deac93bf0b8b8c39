#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "../support/rendered_picture.h"
#include "position/numbering.h"
#include "run_program.h"

namespace {

using positions_test::RunPositions;
using positions_test::RunThroughSh;

constexpr const char* kSource = QUORVALE_SOURCE_DIR;
constexpr int kSquare = 45, kBoardLeft = 28, kBoardTop = 12;

// The tools of poppler-utils and qpdf, on a file.
std::string Tool(const std::vector<std::string>& words) {
  const auto ran = RunThroughSh(words, {});
  EXPECT_EQ(ran.code, 0) << words[0] << ": " << ran.err;
  return ran.out;
}

struct Document {
  TempDir dir;
  std::filesystem::path file = dir / "sheet.pdf";
};

// The PDF of a command line, in a file of its own.
void WritePdf(Document& document, const std::vector<std::string>& arguments) {
  const auto ran = RunPositions(arguments);
  ASSERT_EQ(ran.code, 0) << ran.err;
  ASSERT_EQ(ran.err, "");
  ASSERT_EQ(ran.out.rfind("%PDF-1.4\n", 0), 0u);
  WriteFileBytes(document.file, ran.out);
}

// qpdf finds no fault of syntax or of the compressed streams.
void ExpectValid(const Document& document) {
  const auto ran = RunThroughSh({"qpdf", "--check", document.file.string()}, {});
  EXPECT_EQ(ran.code, 0) << ran.out << ran.err;
  EXPECT_NE(ran.out.find("No syntax or stream encoding errors"), std::string::npos) << ran.out;
}

// A field of pdfinfo's report ("Pages", "Page size").
std::string Info(const Document& document, const std::string& field) {
  const std::string report = Tool({"pdfinfo", document.file.string()});
  const std::size_t at = report.find(field + ":");
  if (at == std::string::npos) return "";
  const std::size_t value = report.find_first_not_of(' ', at + field.size() + 1);
  return report.substr(value, report.find('\n', value) - value);
}

double ReadNumber(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Where a page places each board: the scale and the picture's top left corner in
// points, read from the content as qpdf writes it uncompressed.
struct Place {
  double scale = 0, x = 0, y = 0;
};

std::vector<std::vector<Place>> Places(const Document& document) {
  const std::string text =
      Tool({"qpdf", "--qdf", "--object-streams=disable", document.file.string(), "-"});
  std::vector<std::vector<Place>> pages;
  const std::string marker = "%% Contents for page ";
  for (std::size_t at = text.find(marker); at != std::string::npos;) {
    const std::size_t next = text.find(marker, at + 1);
    const std::string page = text.substr(at, next - at);
    pages.emplace_back();
    for (std::size_t board = page.find(" cm\n/Board Do"); board != std::string::npos;
         board = page.find(" cm\n/Board Do", board + 1)) {
      const std::size_t start = page.rfind("q ", board) + 2;
      std::vector<double> numbers;
      std::size_t from = start;
      while (from < board) {
        const std::size_t end = std::min(page.find(' ', from), board);
        numbers.push_back(ReadNumber(std::string_view(page).substr(from, end - from)));
        from = end + 1;
      }
      EXPECT_EQ(numbers.size(), 6u);
      if (numbers.size() == 6) pages.back().push_back({numbers[0], numbers[4], numbers[5]});
    }
    at = next;
  }
  return pages;
}

// The drawing's specimen at two pixels a unit: by row White on a light square, White on
// a dark one, Black on a light one, Black on a dark one; by column K, Q, R, B, N, P.
const Picture& Specimen() {
  static const Picture specimen =
      RenderSvg(std::string(kSource) + "/data/board/pieces.svg", 540, 360);
  return specimen;
}

double DifferenceFromColour(const Picture& picture, int x, int y, int size,
                            std::array<int, 3> colour) {
  long total = 0;
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column)
      for (int c = 0; c < 3; ++c) total += std::abs(picture.At(x + column, y + row)[c] - colour[c]);
  return static_cast<double>(total) / (size * size * 3);
}

// Every square of the board whose picture's corner is at (x, y) pixels, drawn `k`
// pixels a unit, holds what the position puts there: the nearest of the twelve pieces
// of the specimen and the plain square, by a clear margin.
void ExpectRightSquares(const Picture& page, double x, double y,
                        const Generate::Arrangement& arrangement) {
  const Picture& specimen = Specimen();
  ASSERT_EQ(specimen.width, 540);
  constexpr int kSide = 2 * kSquare;
  const std::string letters = "KQRBNP";
  for (int rank = 1; rank <= 8; ++rank)
    for (int file = 0; file < 8; ++file) {
      const bool dark = (file + rank) % 2 == 1;
      const int sx = static_cast<int>(std::lround(x + 2 * (kBoardLeft + file * kSquare)));
      const int sy = static_cast<int>(std::lround(y + 2 * (kBoardTop + (8 - rank) * kSquare)));
      ASSERT_TRUE(sx >= 0 && sy >= 0 && sx + kSide <= page.width && sy + kSide <= page.height);
      // 12 pieces, then the plain square.
      std::array<double, 13> difference{};
      for (int i = 0; i < 12; ++i) {
        const int row = (i < 6 ? 0 : 2) + (dark ? 1 : 0), column = i % 6;
        difference[static_cast<std::size_t>(i)] =
            MeanDifference(page, sx, sy, specimen, column * kSide, row * kSide, kSide, kSide);
      }
      difference[12] = DifferenceFromColour(
          page, sx, sy, kSide, dark ? std::array{181, 136, 99} : std::array{240, 217, 181});
      std::size_t expected = 12;
      if (rank == 1 || rank == 8 || rank == 2 || rank == 7) {
        const char letter =
            rank == 2 || rank == 7 ? 'P' : arrangement[static_cast<std::size_t>(file)];
        expected = letters.find(letter) + (rank <= 2 ? 0 : 6);
      }
      for (std::size_t i = 0; i < difference.size(); ++i) {
        if (i == expected) continue;
        ASSERT_LT(difference[expected] + 5, difference[i])
            << arrangement << " file " << static_cast<char>('a' + file) << " rank " << rank
            << " candidate " << i;
      }
      ASSERT_LT(difference[expected], 15) << arrangement << " file " << file << " rank " << rank;
    }
}

// Page `number` (from 1) rendered at two pixels a unit of its boards.
Picture RenderPage(const Document& document, int number, double scale) {
  const double dpi = 72 * 2 / scale;
  const std::string page = std::to_string(number);
  Tool({"pdftoppm", "-r", std::to_string(dpi), "-f", page, "-l", page, "-singlefile",
        document.file.string(), (document.dir / "page").string()});
  return ReadPpm(ReadFileBytes(document.dir / "page.ppm"));
}

std::string Collapsed(const std::string& text) {
  std::string collapsed;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f';
    if (blank && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += blank ? ' ' : c;
  }
  return collapsed;
}

// The positions the options choose, as --format number writes them.
std::vector<int> Numbers(const std::vector<std::string>& which) {
  std::vector<std::string> with = which;
  with.insert(with.end(), {"--format", "number"});
  std::vector<int> numbers;
  for (const std::string& line : positions_test::Lines(RunPositions(with).out))
    numbers.push_back(std::stoi(line));
  return numbers;
}

struct Layout {
  const char* name;
  std::vector<std::string> arguments;
  int per_page;
  const char* size;  // pdfinfo's words for the page size
};

class PdfLayouts : public testing::TestWithParam<Layout> {};

// The right count of A4 or Letter pages for 1, 9, 10, 27 and all 960 positions, each
// board with the right piece on every square as it renders (every board of the small
// cases, a sample of the 960), and the captions counting the rounds on across pages.
TEST_P(PdfLayouts, HaveTheirPagesAndTheRightPieceOnEverySquare) {
  const Layout& layout = GetParam();
  for (const std::vector<std::string>& which :
       {std::vector<std::string>{"--number", "312"},
        {"--count", "9", "--seed", "20261222", "--distinct"},
        {"--count", "10", "--seed", "7"},
        {"--count", "27", "--seed", "1", "--distinct", "--exclude", "518"},
        {"--all"}}) {
    std::vector<std::string> arguments = which;
    arguments.insert(arguments.end(), {"--format", "pdf"});
    arguments.insert(arguments.end(), layout.arguments.begin(), layout.arguments.end());
    SCOPED_TRACE(Collapsed(
        std::accumulate(arguments.begin(), arguments.end(), std::string(),
                        [](std::string a, const std::string& b) { return a + " " + b; })));
    Document document;
    WritePdf(document, arguments);
    ExpectValid(document);
    const std::vector<int> numbers = Numbers(which);
    const std::size_t pages = (numbers.size() + layout.per_page - 1) / layout.per_page;
    EXPECT_EQ(Info(document, "Pages"), std::to_string(pages));
    EXPECT_EQ(Info(document, "Page size"), layout.size);
    const auto places = Places(document);
    ASSERT_EQ(places.size(), pages);
    const double height = layout.size[0] == '6' ? 792 : 841.89;
    std::size_t index = 0;
    for (std::size_t page = 0; page < pages; ++page) {
      ASSERT_EQ(places[page].size(),
                std::min<std::size_t>(layout.per_page, numbers.size() - index));
      const bool sampled = numbers.size() < 100 || page % 37 == 0 || page + 1 == pages;
      if (sampled) {
        const double scale = places[page][0].scale;
        const Picture picture = RenderPage(document, static_cast<int>(page + 1), scale);
        ASSERT_GT(picture.width, 0);
        for (std::size_t i = 0; i < places[page].size(); ++i) {
          const Place& place = places[page][i];
          ExpectRightSquares(picture, place.x * 2 / scale, (height - place.y) * 2 / scale,
                             Generate::ArrangementOfNumber(numbers[index + i]).value());
          if (testing::Test::HasFatalFailure()) return;
        }
        // The captions in order, and "Page 2 of 3" under them.
        const std::string p = std::to_string(page + 1);
        const std::string text =
            Collapsed(Tool({"pdftotext", "-f", p, "-l", p, document.file.string(), "-"}));
        for (std::size_t i = 0; i < places[page].size(); ++i) {
          const auto arrangement = Generate::ArrangementOfNumber(numbers[index + i]).value();
          std::string caption =
              std::to_string(arrangement.Number()) + " " + std::string(arrangement.Letters());
          if (numbers.size() > 1)
            caption = "Round " + std::to_string(index + i + 1) + ": " + caption;
          EXPECT_NE(text.find(caption), std::string::npos) << caption << " in " << text;
        }
        EXPECT_NE(text.find("Page " + p + " of " + std::to_string(pages)), std::string::npos)
            << text;
      }
      index += places[page].size();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PdfLayouts,
    testing::Values(Layout{"NineToAnA4Page", {}, 9, "595.276 x 841.89 pts (A4)"},
                    Layout{"OneToALetterPage",
                           {"--paper", "letter", "--per-page", "1"},
                           1,
                           "612 x 792 pts (letter)"},
                    Layout{"NineToALetterPage", {"--paper", "letter"}, 9, "612 x 792 pts (letter)"},
                    Layout{"OneToAnA4Page",
                           {"--per-page", "1", "--paper", "a4"},
                           1,
                           "595.276 x 841.89 pts (A4)"},
                    Layout{"FourToAnA4Page", {"--per-page", "4"}, 4, "595.276 x 841.89 pts (A4)"}),
    [](const auto& test) { return std::string(test.param.name); });

// The event's heading, its site and date under it, the seed that draws the positions
// again, and rounds that count on from --first-round; the two standard fonts, not
// embedded, and each piece defined once however many boards there are.
TEST(PdfSheets, CarryTheEventsHeadingTheFooterAndRoundsThatCountOn) {
  Document document;
  WritePdf(document, {"--count", "10", "--seed", "20261222", "--format", "pdf", "--event",
                      "Z\xC3\xBCrich Open \xE2\x80\x93 (Final)", "--site", "Bern", "--date",
                      "2027.01.09", "--first-round", "10"});
  ExpectValid(document);
  const std::string first = Tool({"pdftotext", "-f", "1", "-l", "1", document.file.string(), "-"});
  const std::string second = Tool({"pdftotext", "-f", "2", "-l", "2", document.file.string(), "-"});
  for (const std::string& page : {first, second}) {
    EXPECT_NE(page.find("Z\xC3\xBCrich Open \xE2\x80\x93 (Final)"), std::string::npos) << page;
    EXPECT_NE(page.find("Bern, 2027.01.09"), std::string::npos) << page;
    EXPECT_NE(page.find("Drawn by quorvale-positions with --seed 20261222"), std::string::npos);
  }
  EXPECT_NE(first.find("Round 10: "), std::string::npos);
  EXPECT_NE(first.find("Round 18: "), std::string::npos);
  EXPECT_EQ(first.find("Round 19: "), std::string::npos);
  EXPECT_NE(second.find("Round 19: "), std::string::npos);
  EXPECT_NE(second.find("Page 2 of 2"), std::string::npos);
  EXPECT_EQ(Info(document, "Title"), "Z\xC3\xBCrich Open \xE2\x80\x93 (Final)");

  const std::string fonts = Tool({"pdffonts", document.file.string()});
  EXPECT_NE(fonts.find("Helvetica "), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("Helvetica-Bold "), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find(" yes "), std::string::npos) << fonts;  // nothing embedded

  // A position given by number has no seed to name, and one board alone no round.
  Document alone;
  WritePdf(alone, {"--number", "312", "--format", "pdf"});
  const std::string text = Collapsed(Tool({"pdftotext", alone.file.string(), "-"}));
  EXPECT_NE(text.find("Chess960 start positions"), std::string::npos) << text;
  EXPECT_NE(text.find("312 NBQRBKRN"), std::string::npos) << text;
  EXPECT_EQ(text.find("Round"), std::string::npos) << text;
  EXPECT_EQ(text.find("seed"), std::string::npos) << text;
}

// A heading of PGN's 255 bytes comes out smaller or on two lines, and stays within
// the margins (12 mm, 34 pt) as pdftotext measures its words with Helvetica's widths.
TEST(PdfSheets, ALongHeadingStaysWithinTheMargins) {
  std::string words;
  while (words.size() < 250) words += "Championnat ";
  for (const std::string& heading : {words.substr(0, 255), std::string(255, 'W')}) {
    for (const char* paper : {"a4", "letter"}) {
      Document document;
      WritePdf(document, {"--number", "1", "--format", "pdf", "--paper", paper, "--event", heading,
                          "--site", std::string(255, 'M')});
      ExpectValid(document);
      const double width = paper[0] == 'a' ? 595.276 : 612;
      const std::string boxes = Tool({"pdftotext", "-bbox", document.file.string(), "-"});
      int words_seen = 0;
      for (std::size_t at = boxes.find("<word xMin=\""); at != std::string::npos;
           at = boxes.find("<word xMin=\"", at + 1)) {
        const double left = ReadNumber(std::string_view(boxes).substr(at + 12));
        const std::size_t max = boxes.find("xMax=\"", at);
        const double right = ReadNumber(std::string_view(boxes).substr(max + 6));
        EXPECT_GE(left, 34) << boxes.substr(at, 120);
        EXPECT_LE(right, width - 34) << boxes.substr(at, 120);
        ++words_seen;
      }
      EXPECT_GT(words_seen, 3);
    }
  }
}

// All 960 stay small: every stream compressed, each piece a form written once.
TEST(PdfSheets, AllNineHundredAndSixtyStaySmall) {
  for (const char* per_page : {"9", "1"}) {
    Document document;
    WritePdf(document, {"--all", "--format", "pdf", "--per-page", per_page});
    ExpectValid(document);
    const std::string bytes = ReadFileBytes(document.file);
    EXPECT_LT(bytes.size(), 1'500'000u) << per_page;
    const std::string plain =
        Tool({"qpdf", "--qdf", "--object-streams=disable", document.file.string(), "-"});
    std::size_t forms = 0;
    for (std::size_t at = plain.find("/Subtype /Form"); at != std::string::npos;
         at = plain.find("/Subtype /Form", at + 1))
      ++forms;
    EXPECT_EQ(forms, 13u);  // the board and the twelve pieces
  }
}

// The same command writes the same bytes, with no time stamp, under any locale.
TEST(PdfSheets, AreTheSameBytesEveryRun) {
  const std::vector<std::string> arguments = {"--count", "12", "--seed", "5", "--format", "pdf"};
  const auto first = RunPositions(arguments, "", "export LC_ALL=C");
  const auto again = RunPositions(arguments, "", "export LC_ALL=C.UTF-8");
  EXPECT_EQ(first.code, 0);
  EXPECT_TRUE(first.out == again.out);
}

// Binary bytes onto a terminal are refused; into a pipe or file they go.
TEST(PdfSheets, AreRefusedOnATerminal) {
  std::string command = "'";
  command += e2e::Binary();
  command += "' --number 1 --format pdf; echo \"exit $?\"";
  const auto ran = RunThroughSh({"script", "-qec", command, "/dev/null"}, {});
  EXPECT_NE(ran.out.find("--format pdf writes a binary file, not text for a terminal"),
            std::string::npos)
      << ran.out;
  EXPECT_NE(ran.out.find("exit 2"), std::string::npos) << ran.out;
  EXPECT_EQ(ran.out.find("%PDF"), std::string::npos);
}

}  // namespace
