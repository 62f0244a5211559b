// Drawing and measuring a quadratic-formula line, the heaviest text the lessons draw: one
// fraction with a root in its numerator, each part measured by a drawing pass of its own.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/surface.h"
#include "typeset/markup.h"
#include "typeset/state.h"

namespace {

constexpr const char* kFormula = "x=ﾀ-(-9)@!(-9)^2-4*1*6ﾝ/2*1ﾀ";

// A surface that keeps nothing: each call is handed to the optimiser's sink and dropped, so a
// figure is the typesetting's own work, never a back-end's log or kept calls growing run by run.
class Discarding final : public platform::Surface {
 public:
  void draw(const platform::DrawCall& call) override { benchmark::DoNotOptimize(call); }
  std::string poll_key() override { throw platform::Stop{platform::Stop::Why::ScriptEnded}; }
  std::string clock() override { return "12:00:00"; }
  void halt(int, int) override { throw platform::Stop{platform::Stop::Why::WindowClosed}; }
};

void BM_DrawFormula(benchmark::State& state) {
  Discarding P;
  typeset::State S{P};
  for (auto _ : state) {
    S.X = 100;
    S.Y = 200;
    typeset::draw_markup_text(S, 0, kFormula);
    benchmark::DoNotOptimize(S.X);
  }
}
BENCHMARK(BM_DrawFormula);

void BM_MeasureFormula(benchmark::State& state) {
  Discarding P;
  typeset::State S{P};
  for (auto _ : state) {
    benchmark::DoNotOptimize(typeset::measure_text_width(S, kFormula));
  }
}
BENCHMARK(BM_MeasureFormula);

}  // namespace

BENCHMARK_MAIN();
