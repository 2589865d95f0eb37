// Timing of the example-2 model: the programme at each of the five pressures (a
// pressure button), the cheapest pressures and the variable-pressure programme
// (the variable-pressure screen's start and every reset), and all of it at once.

#include <benchmark/benchmark.h>

#include "distillation/model/presion_optima.h"

namespace {

using namespace destilacion;

void BM_ProgramaUnaPresion(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(programaPresion(k));
}
BENCHMARK(BM_ProgramaUnaPresion)->DenseRange(1, numeroPresiones)->Unit(benchmark::kNanosecond);

void BM_PresionesOptimas(benchmark::State& state) {
  for (auto _ : state)
    for (int c = 1; c <= numeroCortes; ++c) benchmark::DoNotOptimize(subOptimoPresion(c));
}
BENCHMARK(BM_PresionesOptimas)->Unit(benchmark::kNanosecond);

void BM_ProgramaPresionVariable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(programaPresionVariable());
}
BENCHMARK(BM_ProgramaPresionVariable)->Unit(benchmark::kNanosecond);

void BM_TodoElCalculo(benchmark::State& state) {
  for (auto _ : state) {
    for (int k = 1; k <= numeroPresiones; ++k) {
      const ProgramaPresion p = programaPresion(k);
      benchmark::DoNotOptimize(trazarSecuenciaOptima(p.resultado));
    }
    const ProgramaPresionVariable v = programaPresionVariable();
    benchmark::DoNotOptimize(trazarSecuenciaOptima(v.resultado));
  }
}
BENCHMARK(BM_TodoElCalculo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
