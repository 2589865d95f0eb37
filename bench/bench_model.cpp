// Timing of the example-1 model: both stage searches run at every load and reset
// of a solution screen, a graph sampling at every graph row click.

#include <benchmark/benchmark.h>

#include "extraction/model/busqueda_etapa.h"
#include "extraction/model/modelo.h"

namespace {

using extraccion::BusquedaEtapa;
using extraccion::Etapa;

void BM_BusquedaEtapa1(benchmark::State& state) {
  for (auto _ : state) {
    BusquedaEtapa b(Etapa::uno);
    b.ETAPA1();
    benchmark::DoNotOptimize(b.resultado(6));
  }
}
BENCHMARK(BM_BusquedaEtapa1)->Unit(benchmark::kMicrosecond);

void BM_BusquedaEtapa2(benchmark::State& state) {
  extraccion::tablaP1(1);  // the table is built once per program run
  for (auto _ : state) {
    BusquedaEtapa b(Etapa::dos);
    b.ETAPA1();
    benchmark::DoNotOptimize(b.resultado(10));
  }
}
BENCHMARK(BM_BusquedaEtapa2)->Unit(benchmark::kMicrosecond);

void BM_AmbasBusquedas(benchmark::State& state) {
  extraccion::tablaP1(1);
  for (auto _ : state) {
    BusquedaEtapa b1(Etapa::uno);
    BusquedaEtapa b2(Etapa::dos);
    b1.ETAPA1();
    b2.ETAPA1();
    benchmark::DoNotOptimize(b1.resultado(6));
    benchmark::DoNotOptimize(b2.resultado(10));
  }
}
BENCHMARK(BM_AmbasBusquedas)->Unit(benchmark::kMicrosecond);

void BM_MuestrearGrafica(benchmark::State& state) {
  BusquedaEtapa b(Etapa::dos);
  b.ETAPA1();
  for (auto _ : state) benchmark::DoNotOptimize(b.muestrearGrafica(6));
}
BENCHMARK(BM_MuestrearGrafica)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
