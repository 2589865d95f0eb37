#pragma once
// TablaCostos: the annual cost in dollars of every Corte at every pressure.
//
// Two forms are held. The statement shows the table with two decimals; the
// programme screens use a whole-dollar copy: every value with its cents cut off,
// except two cells at 12.0 atm that the copy holds as they have always been
// given, CD/E 7151275 (10151275.00 in the statement) and BC/DE 3087429
// (3087430.00). Both forms are kept exactly so.
//
// Corte 1..20 and indicePresion 1..5 count from 1; anything else throws
// std::out_of_range.

#include <cstdint>

#include "distillation/model/cortes.h"

namespace destilacion {

// Whole dollars, as the programme screens add them (no sum exceeds 9454959).
using Dolares = std::int32_t;

class TablaCostos {
 public:
  // The two-decimal cost the statement's grid shows (127819.6, 10151275).
  double costo(int corte, int indicePresion) const;

  // The whole-dollar copy of the programme screens (costosEnteros).
  Dolares costoEntero(int corte, int indicePresion) const;

  // costosCorte: one pressure's column of the whole-dollar copy, by Corte.
  Numerada<Dolares, numeroCortes> costosCorte(int indicePresion) const;

  // One Corte's row of the whole-dollar copy, by indicePresion.
  Numerada<Dolares, numeroPresiones> costosPresiones(int corte) const;
};

// The one table of example 2.
const TablaCostos& tablaCostos();

}  // namespace destilacion
