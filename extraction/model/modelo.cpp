/*
 * Evaluates the extraction model: the quartic equilibrium curve, the solvent and stage objectives
 * built on it, the half-to-even rounding that maps a continuous output onto the grid, and tablaP1,
 * built on first use, which stage 2 adds to its objective.
 */
#include "extraction/model/modelo.h"

#include <cmath>

namespace extraccion {

double equilibrio(double x) {
  const double x2 = x * x;
  const double x3 = x2 * x;
  const double x4 = x3 * x;
  return a4 * x4 + a3 * x3 + a2 * x2 + a1 * x - a0;
}

double solvente(double xIn, double xOut) {
  const double extraido = Q * (xIn - xOut);
  return extraido / equilibrio(xOut);
}

double objetivoEtapa1(double xIn, double xOut) {
  const double w = solvente(xIn, xOut);
  return Q * (xIn - xOut) - w * L;
}

double objetivoEtapa2(double xIn, double xOut, int indiceP1) {
  return objetivoEtapa1(xIn, xOut) + tablaP1(indiceP1);
}

double objetivoEtapa(Etapa etapa, double xIn, double xOut) {
  if (etapa == Etapa::dos) return objetivoEtapa2(xIn, xOut, indiceSalida(xOut));
  return objetivoEtapa1(xIn, xOut);
}

int redondeoPar(double t) {
  const double abajo = std::floor(t);
  const double resto = t - abajo;
  double r = abajo;
  if (resto > 0.5 || (resto == 0.5 && std::fmod(abajo, 2.0) != 0.0)) r = abajo + 1.0;
  return static_cast<int>(r);
}

// Example: x 0.05 gives 25.
int indiceSalida(double x) { return redondeoPar(x * 500.0); }

namespace {

// Best positive stage-1 objective at x(2) = i/500 over outputs not above it;
// the first output wins a tie (strict test), 0 where none is positive.
std::array<double, numeroSalidas> calcularTablaP1() {
  std::array<double, numeroSalidas> tabla{};
  for (int i = 1; i <= numeroSalidas; ++i) {
    const double x2 = mallaSalida(i);
    double mejor = 0.0;
    for (int k = 1; k <= i; ++k) {
      const double p = objetivoEtapa1(x2, mallaSalida(k));
      // The p > 0 test is already implied, since mejor starts at 0 and only grows.
      if (p > 0.0 && p > mejor) mejor = p;
    }
    tabla[i - 1] = mejor;
  }
  return tabla;
}

}  // namespace

const std::array<double, numeroSalidas>& tablaP1Completa() {
  // Function-local static: the 5050 evaluations with k ≤ i run once, on the first call.
  static const std::array<double, numeroSalidas> tabla = calcularTablaP1();
  return tabla;
}

double tablaP1(int i) {
  // A rounded index of 0, as an unset kmin gives, therefore adds nothing.
  if (i < 1 || i > numeroSalidas) return 0.0;
  return tablaP1Completa()[i - 1];
}

}  // namespace extraccion
