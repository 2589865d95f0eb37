#pragma once
// The grid search of stage 1 or stage 2, and the per-input results it leaves.
//
// For every input x(n+1) = j/100 (j = 1..21) the search evaluates the stage
// objective at every output x(n) = i/500 (i = 1..100), outputs above the input
// included, and keeps the output with the highest positive objective. A solution
// screen owns one BusquedaEtapa for its whole life: nothing is cleared between
// runs, and a graph drawn for an input replaces that input's salidaOptima for
// good (a later search, whose keep test is strict, never stores it again).

#include <array>
#include <optional>

#include "extraction/model/grafica_etapa.h"
#include "extraction/model/modelo.h"

namespace extraccion {

// What the search leaves for one input. An unset value is one the search found
// nothing to store for; it counts as 0 in arithmetic and shows as an empty text.
struct ResultadoEntrada {
  std::optional<double> salidaOptima;    // x*(j), the output with the best objective
  std::optional<double> solventeOptimo;  // W*(j) at that output
  std::optional<double> objetivoOptimo;  // P*(j), the best positive objective
  std::optional<int> kmin;  // first output index with a positive objective
  // First index at or after kmin (from 1 where kmin is unset) with a negative
  // objective. Stage 1 leaves it unset where none follows; on stage 2 it is a
  // whole number that starts at 0 and keeps 0 there. Unset and 0 read alike.
  std::optional<int> kmax;
};

class BusquedaEtapa {
 public:
  // Every per-input value unset (stage 2: kmax 0); no search run yet.
  explicit BusquedaEtapa(Etapa etapa);

  // Runs the search and leaves its results. The keep test compares with the
  // stored P*(j) (unset counts as 0) and is strict, so a later run keeps the
  // stored optimum, a graph's salidaOptima included.
  void ETAPA1();

  Etapa etapa() const { return etapa_; }

  // Results of input j = 1..21.
  const ResultadoEntrada& resultado(int j) const { return resultados_.at(j - 1); }

  // W(j, i) and P(j, i) of the last run (0 before the first).
  double mallaSolvente(int j, int i) const { return solventes_.at(j - 1).at(i - 1); }
  double mallaObjetivo(int j, int i) const { return objetivos_.at(j - 1).at(i - 1); }

  // Samples the graph of input j between its kmin and kmax and replaces
  // salidaOptima(j) with the x of the graph's highest point (kept when no point
  // is above 0). solventeOptimo and objetivoOptimo do not change.
  GraficaEtapa muestrearGrafica(int j);

  // A direct row of the table for input j: x* = salidaOptima(j), with W and P
  // evaluated at (j/100, x*) (stage 2: P1 at the output index of x*).
  FilaResultado filaDirecta(int j) const;

  // The row a right pick on the graph of input j writes (after
  // muestrearGrafica(j)): x* = salidaOptima(j); stage 1 evaluates W and P at
  // (j/100, x*), stage 2 pairs x* with the search's W*(j) and P*(j).
  FilaResultado filaEleccionGrafica(int j) const;

 private:
  Etapa etapa_;
  std::array<ResultadoEntrada, numeroEntradas> resultados_{};
  std::array<std::array<double, numeroSalidas>, numeroEntradas> solventes_{};
  std::array<std::array<double, numeroSalidas>, numeroEntradas> objetivos_{};
};

}  // namespace extraccion
