/*
 * Runs the stage grid search, storing W and P for every input-output cell and, per input, the best
 * positive objective plus the index window [kmin, kmax] around it. muestrearGrafica samples that
 * window and overwrites salidaOptima, which filaDirecta and filaEleccionGrafica then read, so rows
 * built after a graph show the graph's pick.
 */
#include "extraction/model/busqueda_etapa.h"

namespace extraccion {

BusquedaEtapa::BusquedaEtapa(Etapa etapa) : etapa_(etapa) {
  if (etapa_ == Etapa::dos)
    for (ResultadoEntrada& r : resultados_) r.kmax = 0;
}

void BusquedaEtapa::ETAPA1() {
  for (int j = 1; j <= numeroEntradas; ++j) {
    const double xIn = mallaEntrada(j);
    ResultadoEntrada& r = resultados_[j - 1];
    for (int i = 1; i <= numeroSalidas; ++i) {
      const double xOut = mallaSalida(i);
      const double y = equilibrio(xOut);
      // W is solvente(xIn, xOut) written inline; at xOut = xIn, for example 0.05 and 0.05, W and P
      // are both 0.
      const double w = Q * (xIn - xOut) / y;
      double p = Q * (xIn - xOut) - w * L;
      // Stage 2 adds the grid index i directly, with no rounding.
      if (etapa_ == Etapa::dos) p = p + tablaP1(i);
      solventes_[j - 1][i - 1] = w;
      objetivos_[j - 1][i - 1] = p;
      // Strict test: a tie keeps the earlier output, and an optimum stored before this run is
      // replaced only by a greater P.
      if (p > 0 && p > r.objetivoOptimo.value_or(0.0)) {
        r.objetivoOptimo = p;
        r.salidaOptima = xOut;
        r.solventeOptimo = w;
      }
    }
  }

  for (int j = 1; j <= numeroEntradas; ++j) {
    const auto& p = objetivos_[j - 1];
    ResultadoEntrada& r = resultados_[j - 1];
    for (int i = 1; i <= numeroSalidas; ++i)
      if (p[i - 1] > 0) {
        r.kmin = i;
        break;
      }
  }

  // A value of exactly 0 (an output equal to its input on stage 1) is neither
  // positive nor negative.
  for (int j = 1; j <= numeroEntradas; ++j) {
    const auto& p = objetivos_[j - 1];
    ResultadoEntrada& r = resultados_[j - 1];
    // Scanning from kmin makes kmax the first negative after the first positive.
    for (int i = r.kmin.value_or(1); i <= numeroSalidas; ++i)
      if (p[i - 1] < 0) {
        r.kmax = i;
        break;
      }
  }
}

GraficaEtapa BusquedaEtapa::muestrearGrafica(int j) {
  ResultadoEntrada& r = resultados_.at(j - 1);
  GraficaEtapa g = extraccion::muestrearGrafica(etapa_, j, r.kmin, r.kmax);
  if (std::optional<double> x = g.salidaMaxima()) r.salidaOptima = x;
  return g;
}

FilaResultado BusquedaEtapa::filaDirecta(int j) const {
  const double xIn = mallaEntrada(j);
  const double x = resultado(j).salidaOptima.value_or(0.0);
  return {x, solvente(xIn, x), objetivoEtapa(etapa_, xIn, x)};
}

FilaResultado BusquedaEtapa::filaEleccionGrafica(int j) const {
  if (etapa_ == Etapa::uno) return filaDirecta(j);
  const ResultadoEntrada& r = resultado(j);
  return {r.salidaOptima.value_or(0.0), r.solventeOptimo.value_or(0.0),
          r.objetivoOptimo.value_or(0.0)};
}

}  // namespace extraccion
