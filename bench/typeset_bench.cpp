// Drawing and measuring a quadratic-formula line, the heaviest text the lessons draw: one
// fraction with a root in its numerator, each part measured by a drawing pass of its own.
#include <benchmark/benchmark.h>

#include "platform/headless.h"
#include "typeset/markup.h"
#include "typeset/state.h"

namespace {

constexpr const char* kFormula = "x=ﾀ-(-9)@!(-9)^2-4*1*6ﾝ/2*1ﾀ";

void BM_DrawFormula(benchmark::State& state) {
  platform::Headless P;
  typeset::State S{P};
  for (auto _ : state) {
    S.X = 100;
    S.Y = 200;
    S.AA_s = kFormula;
    typeset::draw_markup_text(S);
    benchmark::DoNotOptimize(S.X);
    P.clear_log();
  }
}
BENCHMARK(BM_DrawFormula);

void BM_MeasureFormula(benchmark::State& state) {
  platform::Headless P;
  typeset::State S{P};
  for (auto _ : state) {
    benchmark::DoNotOptimize(typeset::measure_text_width(S, kFormula));
  }
}
BENCHMARK(BM_MeasureFormula);

}  // namespace

BENCHMARK_MAIN();
