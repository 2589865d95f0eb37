#pragma once
// The suboptimum with respect to pressure: the cheapest of the five pressures
// of every Corte and its cost there, and the programme run again on those
// costs, every column at its own pressure.
//
// The rule: start at 6.8 atm and let a later pressure (8.0, 10.0, 12.0, 15.0
// atm, in this order) replace the current choice only when its cost is strictly
// lower, so that a tie keeps the lower pressure.

#include "distillation/model/programa.h"

namespace destilacion {

// The cheapest pressure of one Corte.
struct SubOptimoPresion {
  int indicePresion = 1;    // 1..5
  double presion = 6.8;     // presionOptima = Presiones(indicePresion)
  Dolares costo = 0;        // costoSubOptimo, the whole-dollar cost there
  friend bool operator==(const SubOptimoPresion&, const SubOptimoPresion&) = default;
};

// The rule above over one Corte's five whole-dollar costs (by indicePresion).
SubOptimoPresion subOptimoPresion(const Numerada<Dolares, numeroPresiones>& costos);

// The cheapest pressure of Corte 1..20, from the whole-dollar copy.
SubOptimoPresion subOptimoPresion(int corte);

// Everything the variable-pressure screen computes at its start and reset.
struct ProgramaPresionVariable {
  Numerada<int, numeroCortes> indicePresionOptima;  // by Corte, 1..5
  Numerada<double, numeroCortes> presionOptima;     // by Corte, atm
  Numerada<Dolares, numeroCortes> costoSubOptimo;   // by Corte, whole dollars
  ResultadoPrograma resultado;                      // the programme over costoSubOptimo
  SecuenciaOptima secuenciaOptima;                  // the typed train (agrees with the optimum)
};
ProgramaPresionVariable programaPresionVariable();

}  // namespace destilacion
