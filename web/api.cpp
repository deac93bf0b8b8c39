#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "board/board_image.h"
#include "console/output.h"
#include "console/run.h"
#include "pixels/picture.h"
#include "platform/os/page_files.h"
#include "position/notation.h"
#include "position/numbering.h"
#include "position/position_words.h"

// The page's way into the program: quorvale-positions itself, run on a command line the
// page makes, so that every record, set and sheet it shows is the console program's,
// byte for byte; and what the window shows beside the records, the board picture's
// pixels, the position in words and its address on lichess.org, from the same code as
// the window's. What a call made stays here until the next, for the page to copy out
// of the module's memory.
namespace {

// A sink that keeps what it is given.
class Kept : public positions::Sink {
 public:
  int Write(const char* bytes, std::size_t count) override {
    text.append(bytes, count);
    return 0;
  }
  std::string text;
};

Kept output;
Kept error;
pixels::Picture picture;

}  // namespace

extern "C" {

// Runs the program on the arguments, each a length (four bytes, least significant
// first) and its UTF-8 bytes, `size` bytes in all; returns its exit code. A fault the
// program does not expect (memory, a build without a format's writer) is exit code 1
// with its reason on the error text, as an uncaught exception ends the console program.
EMSCRIPTEN_KEEPALIVE int quorvale_run(const unsigned char* words, int size) {
  output.text.clear();
  error.text.clear();
  std::vector<std::string> arguments;
  for (std::size_t at = 0, end = static_cast<std::size_t>(size); at + 4 <= end;) {
    const std::size_t length = words[at] | words[at + 1] << 8 | words[at + 2] << 16 |
                               static_cast<std::size_t>(words[at + 3]) << 24;
    at += 4;
    if (length > end - at) break;
    arguments.emplace_back(reinterpret_cast<const char*>(words) + at, length);
    at += length;
  }
  try {
    return positions::Run(arguments, output, error);
  } catch (const std::exception& fault) {
    output.text.clear();
    error.text = std::string("quorvale-positions: ") + fault.what() + "\n";
    return 1;
  }
}

// Hands the file `name` over for runs to read (a statement the user chose).
EMSCRIPTEN_KEEPALIVE void quorvale_hand_over(const char* name, int name_size, const char* bytes,
                                             int size) {
  platform::file_io::HandOver(std::string(name, static_cast<std::size_t>(name_size)),
                              std::string(bytes, static_cast<std::size_t>(size)));
}

// The position in words, as the board window names its picture for a screen reader,
// and the address of lichess.org's board with it, as the output text, the two on
// lines of their own; false for a number that is no position.
EMSCRIPTEN_KEEPALIVE bool quorvale_describe(int number) {
  output.text.clear();
  const auto arrangement = Generate::ArrangementOfNumber(number);
  if (!arrangement) return false;
  output.text = Generate::PositionInWords(*arrangement) + "\n" +
                Generate::LichessAddress(*arrangement) + "\n";
  return true;
}

// The board picture the window copies, at `square` pixels a square, as rows of red,
// green and blue; false for a number that is no position or a square of no size.
EMSCRIPTEN_KEEPALIVE bool quorvale_draw(int number, int square) {
  const auto arrangement = Generate::ArrangementOfNumber(number);
  if (!arrangement || square < 1 || square > 400) return false;
  picture = board::DrawBoard(*arrangement, square);
  return true;
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* quorvale_picture() {
  return picture.rgb.data();
}
EMSCRIPTEN_KEEPALIVE int quorvale_picture_width() {
  return picture.width;
}
EMSCRIPTEN_KEEPALIVE int quorvale_picture_height() {
  return picture.height;
}

EMSCRIPTEN_KEEPALIVE const char* quorvale_output() {
  return output.text.data();
}
EMSCRIPTEN_KEEPALIVE int quorvale_output_size() {
  return static_cast<int>(output.text.size());
}
EMSCRIPTEN_KEEPALIVE const char* quorvale_error() {
  return error.text.data();
}
EMSCRIPTEN_KEEPALIVE int quorvale_error_size() {
  return static_cast<int>(error.text.size());
}
}
