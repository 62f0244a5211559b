// How long painting a full page takes on the window back-end's painter, at 1:1 and at a 4K
// screen's scale (presenting is timed by window_bench).
#include <benchmark/benchmark.h>

#include "platform/core/painter.h"

namespace {

void fill_page(platform::Painter& p) {
  p.fill(0, 0, 1366, 720, 15, 15, 3);
  p.fill(22, 10, 1342, 610, 15, 10, 3);
  for (int row = 0; row < 8; ++row)
    p.text(44, 120 + 60 * row, 2, 3, 13, platform::Face::Gothic, 16, true, false, "二次方程式と解の公式");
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
