/*
 * Finds each Corte's cheapest pressure, keeping the first on a tie, and reruns the programme on
 * those twenty costs; programaPresionVariable gathers every Corte's index, pressure and cost
 * before calling programa.
 */
#include "distillation/model/presion_optima.h"

#include "distillation/model/menor_costo.h"

namespace destilacion {

SubOptimoPresion subOptimoPresion(const Numerada<Dolares, numeroPresiones>& costos) {
  const int k = posicionMenorCosto(costos.elementos);
  // k is 1-based, so it indexes Presiones and costos directly.
  return {k, Presiones(k), costos(k)};
}

SubOptimoPresion subOptimoPresion(int corte) {
  return subOptimoPresion(tablaCostos().costosPresiones(corte));
}

ProgramaPresionVariable programaPresionVariable() {
  ProgramaPresionVariable v;
  for (int c = 1; c <= numeroCortes; ++c) {
    const SubOptimoPresion s = subOptimoPresion(c);
    v.indicePresionOptima(c) = s.indicePresion;
    v.presionOptima(c) = s.presion;
    v.costoSubOptimo(c) = s.costo;
  }
  v.resultado = programa(v.costoSubOptimo);
  v.secuenciaOptima = secuenciaOptimaPresionVariable();
  return v;
}

}  // namespace destilacion
