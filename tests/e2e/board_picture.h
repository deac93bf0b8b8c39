#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../support/arrangements.h"
#include "../support/png_reading.h"
#include "board/board_image.h"
#include "context_menu.h"
#include "platform/kit/picture.h"
#include "platform/kit/png_encoding.h"
#include "process.h"

// "Copy board picture" on the real program, as both end-to-end suites walk it: the
// position is learnt from "Copy FEN", the picture chosen from the menu, read back raw
// from the clipboard and decoded by an independent decoder, then compared pixel for
// pixel with the board our drawing gives for that position at the window's square.
// The bytes themselves must be those the Linux build's PNG writer (this suite's own)
// makes of that board: so the Linux program and the Windows one under Wine, each held
// to them, hand over the same file.
namespace e2e {

// The picture's PNG bytes as the suite reads them from the clipboard now; anything
// else (an error, nothing) while there is none. A suite may read them in more than one
// way (under Wine: in the prefix, and from the X clipboard that Wine serves).
struct PngReading {
  const char* name;
  std::function<std::string()> read;
};

// What else a suite checks while the picture is on the clipboard, given the board it
// must show and the resolution's pixels per metre.
using AlsoCheck = std::function<void(const pixels::Picture&, int)>;

// Makes the text the clipboard's, as the suite does.
using SetClipboard = std::function<void(const std::string&)>;

// The X clipboard's image/png, raw; "" while it offers none.
inline std::string XClipboardPng() {
  int code = 0;
  const std::string png =
      Output({"sh", "-c", "xclip -o -selection clipboard -t image/png 2>/dev/null"}, &code, true);
  return code == 0 ? png : "";
}

inline bool IsPng(const std::string& bytes) {
  return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

// White's arrangement from a start position's FEN: the last rank field, rank 1.
inline std::string WhiteOfFen(const std::string& fen) {
  const std::size_t slash = fen.rfind('/'), blank = fen.find(' ');
  if (slash == std::string::npos || blank == std::string::npos || blank < slash)
    return "<no FEN: " + fen + ">";
  return fen.substr(slash + 1, blank - slash - 1);
}

// The FEN "Copy FEN" puts on the clipboard, after a marker, so that a repeat shows.
inline std::string FenFromMenu(const std::string& window, const Clipboard& clipboard,
                               const SetClipboard& set, MenuBy how) {
  const std::string marker = "<before the FEN>";
  set(marker);
  if (WaitForText(marker, clipboard) != marker) return "<the clipboard did not take the marker>";
  const std::string menu = OpenBoxMenu(window, how);
  if (menu.empty() || !ChooseWithKeys(menu, {"f"})) return "<no menu>";
  return WaitForChange(marker, clipboard);
}

// The picture of the shown position, chosen by its access key from the menu opened
// each of two ways, decodes to DrawBoard's board of `square` pixels with the
// resolution of `dots_per_inch`, read in each of the suite's ways, and nothing of the
// window changes.
inline void ExpectThePictureOfTheShownBoard(RunningWindow& program, const Clipboard& clipboard,
                                            const SetClipboard& set,
                                            const std::vector<PngReading>& readings,
                                            int dots_per_inch, int square,
                                            const AlsoCheck& also = {}) {
  const std::string fen = FenFromMenu(program.window(), clipboard, set, MenuBy::RightClick);
  const std::string white = WhiteOfFen(fen);
  ASSERT_TRUE(Generate::Arrangement::FromLetters(white)) << fen;
  const pixels::Picture expected = board::DrawBoard(Legal(white), square);
  const int dots_per_metre = platform::DotsPerMetre(dots_per_inch);
  const std::string linux_png =
      platform::EncodePng({expected.width, expected.height, expected.rgb, dots_per_inch});
  // A few tens of kilobytes at 144 dpi, where the rows themselves are over a megabyte.
  constexpr std::size_t kMostBytes = 28000;
  for (MenuBy how : {MenuBy::RightClick, MenuBy::ShiftF10}) {
    SCOPED_TRACE(Name(how));
    set("<before the picture>");
    ASSERT_EQ(WaitForText("<before the picture>", clipboard), "<before the picture>");
    const std::string menu = OpenBoxMenu(program.window(), how);
    ASSERT_FALSE(menu.empty()) << "no menu";
    ASSERT_TRUE(ChooseWithKeys(menu, {"b"}));
    for (const PngReading& reading : readings) {
      SCOPED_TRACE(reading.name);
      std::string bytes;
      ASSERT_TRUE(WaitFor([&] { return IsPng(bytes = reading.read()); }, std::chrono::seconds(30)))
          << "no PNG on the clipboard: " << bytes.substr(0, 80);
      const png_reading::Decoded decoded = png_reading::Decode(bytes);
      ASSERT_EQ(decoded.error, "");
      EXPECT_EQ(decoded.width, expected.width);
      EXPECT_EQ(decoded.height, expected.height);
      EXPECT_EQ(decoded.dots_per_metre_x, dots_per_metre);
      EXPECT_EQ(decoded.dots_per_metre_y, dots_per_metre);
      EXPECT_EQ(decoded.unit, 1);
      EXPECT_TRUE(decoded.rgb == expected.rgb) << "not the board of " << white;
      EXPECT_TRUE(bytes == linux_png)
          << "not the Linux build's file: " << bytes.size() << " bytes, not " << linux_png.size();
      EXPECT_LE(bytes.size(), kMostBytes);
    }
    if (also) also(expected, dots_per_metre);
  }
  // The item only read the position.
  EXPECT_EQ(FenFromMenu(program.window(), clipboard, set, MenuBy::ShiftF10), fen);
}

}  // namespace e2e
