// What the board pictures cost: DrawBoard, which the window's "Copy board picture"
// runs while the user waits (aim: under 20 ms at 45 px a square), and all 960 as one
// SVG sheet, and as a PDF nine and one to a page (zlib's compression of every page
// included), through quorvale-positions' own option reading, writer and output
// buffer, into a sink that discards it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/discard_sink.h"
#include "board/board_image.h"
#include "console/output.h"
#include "console/run.h"
#include "position/numbering.h"

namespace {

// 96 dpi, 144 dpi and the largest the README shows.
void BM_DrawBoard(benchmark::State& state) {
  const Generate::Arrangement arrangement = Generate::ArrangementOfNumber(312).value();
  for (auto _ : state) {
    const pixels::Picture image = board::DrawBoard(arrangement, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(image.rgb.data());
  }
}
BENCHMARK(BM_DrawBoard)->Arg(45)->Arg(68)->Arg(100)->Unit(benchmark::kMillisecond);

// The board window's redraw on a full screen of 1920 x 1080, as a projector shows it:
// within one frame of a 30 Hz screen (aim: under 33 ms), so that "Next pos." shows at
// once. The square is the one the window takes for that screen.
void BM_DrawBoardFullScreen(benchmark::State& state) {
  const Generate::Arrangement arrangement = Generate::ArrangementOfNumber(312).value();
  const int square = board::SquareToFit(1920, 1080);
  for (auto _ : state) {
    const pixels::Picture image = board::DrawBoard(arrangement, square);
    benchmark::DoNotOptimize(image.rgb.data());
  }
  state.counters["square"] = square;
}
BENCHMARK(BM_DrawBoardFullScreen)->Unit(benchmark::kMillisecond);

void RunAll960(benchmark::State& state, const std::vector<std::string>& arguments) {
  std::size_t written = 0;
  for (auto _ : state) {
    DiscardSink out, err;
    if (positions::Run(arguments, out, err) != 0) state.SkipWithError("the run failed");
    written = out.written;
  }
  state.counters["bytes"] = static_cast<double>(written);
}

void BM_SvgAll960(benchmark::State& state) {
  RunAll960(state, {"--all", "--format", "svg"});
}
BENCHMARK(BM_SvgAll960)->Unit(benchmark::kMillisecond);

// Boards to a page: 9, the default, and 1, whose 960 pages are compressed one by one.
void BM_PdfAll960(benchmark::State& state) {
  RunAll960(state, {"--all", "--format", "pdf", "--per-page", std::to_string(state.range(0))});
}
BENCHMARK(BM_PdfAll960)->Arg(9)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
