// DrawBoard's yardstick: librsvg, which renders SVG for much of the Linux desktop,
// drawing the same board from board's own SVG of it onto a picture of DrawBoard's
// pixel size, parsing included, as DrawBoard starts from its outlines each time. Built
// into quorvale_board_bench when pkg-config finds librsvg, so the two come out side by
// side.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <string>

#include "board/board_image.h"
#include "board/svg_sheet.h"
#include "position/numbering.h"

namespace {

// The same position as BM_DrawBoard's.
std::string BoardSvg() {
  const board::SvgSheet sheet(1, "\n");
  std::string svg;
  sheet.AppendHead(svg);
  sheet.AppendBoard(svg, Generate::ArrangementOfNumber(312).value(), 0);
  sheet.AppendTail(svg);
  return svg;
}

void BM_RsvgBoard(benchmark::State& state) {
  const std::string svg = BoardSvg();
  // DrawBoard's picture size at this square.
  const pixels::Picture reference = board::DrawBoard(Generate::ArrangementOfNumber(312).value(),
                                                     static_cast<int>(state.range(0)));
  const RsvgRectangle viewport = {0, 0, static_cast<double>(reference.width),
                                  static_cast<double>(reference.height)};
  for (auto _ : state) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) {
      state.SkipWithError("librsvg did not read the board");
      g_clear_error(&error);
      break;
    }
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, reference.width, reference.height);
    cairo_t* cairo = cairo_create(surface);
    // The picture's white ground, as DrawBoard's.
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!drawn) {
      state.SkipWithError("librsvg did not draw the board");
      g_clear_error(&error);
      break;
    }
  }
}
BENCHMARK(BM_RsvgBoard)->Arg(45)->Arg(68)->Unit(benchmark::kMillisecond);

}  // namespace
