// How long painting a full page takes on the window back-end's painter, at 1:1 and at a 4K
// screen's scale (presenting is timed by window_bench).
#include <benchmark/benchmark.h>

#include "platform/core/painter.h"

namespace {

void fill_page(platform::Painter& p) {
  using platform::DrawCall;
  platform::paint_call(p, {.op = DrawCall::Op::Fill, .x2 = 1366, .y2 = 720, .colour = 15, .fill = 15, .pen = 3});
  platform::paint_call(p, {.op = DrawCall::Op::Fill, .x1 = 22, .y1 = 10, .x2 = 1342, .y2 = 610, .colour = 15, .fill = 10, .pen = 3});
  for (int row = 0; row < 8; ++row)
    platform::paint_call(p, {.op = DrawCall::Op::Text, .x1 = 44, .y1 = 120.0f + 60 * row, .x2 = 2, .y2 = 3, .colour = 13,
                             .size = 16, .bold = true, .text = "二次方程式と解の公式"});
}

void BM_PaintPage(benchmark::State& state) {
  double scale = static_cast<double>(state.range(0)) / 100.0;
  platform::Painter p(static_cast<int>(1366 * scale), static_cast<int>(720 * scale), scale);
  for (auto _ : state) {
    fill_page(p);
    cairo_surface_flush(p.surface());
  }
}
BENCHMARK(BM_PaintPage)->Arg(100)->Arg(281)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
