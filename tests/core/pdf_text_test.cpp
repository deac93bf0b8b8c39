#include <gtest/gtest.h>

#include <string>

#include "board/helvetica.h"
#include "board/win_ansi.h"

namespace {

// Windows-1252 is Latin-1 but for 0x80 to 0x9F, where it holds the euro, curly quotes,
// dashes and a few letters; five of those bytes stand for nothing, and no character
// outside it has a byte.
TEST(WinAnsi, IsLatin1WithItsOwnThirtyTwoAndNothingElse) {
  const struct {
    const char* utf8;
    const char* bytes;  // nullptr when refused
    char32_t first_outside;
  } cases[] = {
      {"Club 2027", "Club 2027", 0},
      {"Z\xC3\xBC"
       "rich \xC3\x9F\xC3\xBF\xC2\xA0",
       "Z\xFCrich \xDF\xFF\xA0", 0},
      {"\xE2\x82\xAC \xE2\x80\x93 \xE2\x80\x9C\xC5\xA0\xC5\xB8\xE2\x80\x9D",
       "\x80 \x96 \x93\x8A\x9F\x94", 0},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       nullptr, 0x141},
      {"a\xC2\x81", nullptr, 0x81},  // Latin-1's control where 1252 has no character
      {"\xE6\x9D\xB1", nullptr, 0x6771},
      {"\xF0\x9F\x98\x80", nullptr, 0x1F600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const auto bytes = board::WinAnsiOfUtf8(c.utf8);
    EXPECT_EQ(bytes.has_value(), c.bytes != nullptr);
    if (bytes && c.bytes) {
      EXPECT_EQ(*bytes, c.bytes);
    }
    EXPECT_EQ(board::FirstCharacterOutsideWinAnsi(c.utf8).value_or(0), c.first_outside);
  }
  for (int byte = 0x20; byte < 0x100; ++byte) {
    const char32_t code = board::UnicodeOfWinAnsi(static_cast<unsigned char>(byte));
    const bool none = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
    EXPECT_EQ(code == 0xFFFD, none) << byte;
  }
  EXPECT_EQ(board::UnicodeOfWinAnsi(0x80), 0x20ACu);
  EXPECT_EQ(board::UnicodeOfWinAnsi(0x9F), 0x178u);
}

// Adobe's published widths, from each part of the table: a row misplaced by one would
// move every caption and heading off its middle.
TEST(Helvetica, HasAdobesWidthsForRegularAndBold) {
  const struct {
    const char* text;
    int regular, bold;
  } cases[] = {
      {" ", 278, 278},      {"0123456789", 5560, 5560}, {"W", 944, 944},    {"i", 222, 278},
      {"m", 833, 889},      {"@", 1015, 975},           {"~", 584, 584},    {"\x80", 556, 556},
      {"\x97", 1000, 1000}, {"\xA9", 737, 737},         {"\xDF", 611, 611}, {"\xE9", 556, 556},
      {"\xFF", 500, 556},   {"\xC6", 1000, 1000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(board::HelveticaWidth(c.text, false), c.regular) << c.text;
    EXPECT_EQ(board::HelveticaWidth(c.text, true), c.bold) << c.text;
  }
  // A caption: R o u n d (722+556+556+556+556) blank, 1, colon, blank, 3 1 2, two
  // blanks, N B Q R B K R N.
  EXPECT_EQ(board::HelveticaWidth("Round 1: 312  NBQRBKRN", false),
            722 + 556 * 4 + 278 + 556 + 278 + 278 + 556 * 3 + 278 * 2 + 722 + 667 + 778 + 722 +
                667 + 667 + 722 + 722);
}

}  // namespace
