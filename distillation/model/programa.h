#pragma once
// The dynamic programme of example 2 over 20 whole-dollar separation costs, at
// one constant pressure or with every column at its cheapest pressure.
//
// Level by level: the cost of each of the 16 sequences is its first column plus
// the cost of finishing its products (nothing for one component, one column for
// two, the already minimised sub-optimum for three or four); each mixture's
// sub-optimum is the cheapest of its sequences; the optimum is the cheapest of
// sequences 13 to 16. Ties: a mixture's choice is its lowest-numbered cheapest
// sequence, and the cost and the cell always come from that same sequence.
//
// Every list counts from 1 like the screens' cells (see cortes.h).

#include "distillation/model/cortes.h"
#include "distillation/model/tabla_costos.h"

namespace destilacion {

// A chosen sequence: its cost and its sequence cell (lblSec number).
struct Eleccion {
  Dolares costo = 0;
  int secuencia = 0;
  friend bool operator==(const Eleccion&, const Eleccion&) = default;
};

// The four separations of an optimal train, top column first (decreasing
// Corte number), in the three numberings of the programme table. In the
// sequence-cell list, 0 stands for a column that splits a two-component feed
// and so heads no sequence.
struct SecuenciaOptima {
  Numerada<int, 4> secuenciaOptimaISep;  // name cells lblISep
  Numerada<int, 4> secuenciaOptimaCte;   // cost cells lblCte = Corte numbers
  Numerada<int, 4> secuenciaOptimaSec;   // sequence cells lblSec, 0 = none
  friend bool operator==(const SecuenciaOptima&, const SecuenciaOptima&) = default;
};

// The results of one run of the programme.
struct ResultadoPrograma {
  Numerada<Dolares, numeroCortes> costosCorte;          // the input, by Corte
  Numerada<Dolares, numeroSecuencias> costosSecuencia;  // by sequence cell
  Numerada<Eleccion, numeroMezclas> subOptimoMezcla;    // by Mezcla: ABC .. BCDE
  Eleccion optimoGlobal;                                // among cells 13..16

  // The cells of the sub-optima and of the optimum, as the screens name them.
  int secSubOptimoABC() const { return subOptimoMezcla(Mezcla::ABC).secuencia; }
  int secSubOptimoBCD() const { return subOptimoMezcla(Mezcla::BCD).secuencia; }
  int secSubOptimoCDE() const { return subOptimoMezcla(Mezcla::CDE).secuencia; }
  int secSubOptimoABCD() const { return subOptimoMezcla(Mezcla::ABCD).secuencia; }
  int secSubOptimoBCDE() const { return subOptimoMezcla(Mezcla::BCDE).secuencia; }
  int secOptimoGlobal() const { return optimoGlobal.secuencia; }
};

// The programme over costosCorte(1..20). Never fails; every choice names a cell.
ResultadoPrograma programa(const Numerada<Dolares, numeroCortes>& costosCorte);

// The optimal train traced back from the optimum: the head of the optimal
// sequence, the heads of the sub-optima it contains, and the single columns
// that finish them.
SecuenciaOptima trazarSecuenciaOptima(const ResultadoPrograma& resultado);

// The optimal train of each pressure as the constant-pressure screen types it
// (indicePresion 1..5), and the variable-pressure screen's typed train
// ABCD/E, AB/CD, C/D, A/B.
const SecuenciaOptima& secuenciaOptima(int indicePresion);
const SecuenciaOptima& secuenciaOptimaPresionVariable();

// Everything the constant-pressure screen shows for one pressure choice.
struct ProgramaPresion {
  int indicePresion;                // 1..5
  double presion;                   // Presiones(indicePresion): 6.8, 8, 10, 12, 15
  ResultadoPrograma resultado;      // over that pressure's whole-dollar column
  SecuenciaOptima secuenciaOptima;  // the typed train of that pressure
};
ProgramaPresion programaPresion(int indicePresion);

}  // namespace destilacion
