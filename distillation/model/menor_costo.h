#pragma once
// The one rule by which example 2 chooses among costs.

#include <span>
#include <stdexcept>

#include "distillation/model/tabla_costos.h"

namespace destilacion {

// The position (1-based) of the cheapest of the costs, tried in order: a later
// cost replaces the current choice only when strictly lower, so a tie keeps the
// first. An empty list throws std::invalid_argument.
inline int posicionMenorCosto(std::span<const Dolares> costos) {
  if (costos.empty()) throw std::invalid_argument("posicionMenorCosto: no costs");
  int elegida = 1;
  for (int n = 2; n <= static_cast<int>(costos.size()); ++n)
    if (costos[n - 1] < costos[elegida - 1]) elegida = n;
  return elegida;
}

}  // namespace destilacion
