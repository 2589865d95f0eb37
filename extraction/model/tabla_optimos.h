#pragma once
// The stored optimum of every stage for every input it can receive, as the
// global analysis shows them, and the optimal path of the whole train.
//
// Stages 1 and 2 hold 18 rows, inputs j/100 for j = 3..20, each row exactly what
// the stage search gives for that input (to the 15 significant digits held).
// Stage 3 holds one row, for the feed x(F) = 0.2, fixed data of its own (the
// maximum of tablaEtapa3). Display formats: input "0.00", x* "0.000", W* and P* "0".

#include <array>
#include <span>

namespace extraccion {

struct FilaOptimo {
  double entrada;         // x(n+1): x(2), x(3) or x(F)
  double salidaOptima;    // x*(n)
  double solventeOptimo;  // W*(n), lb/h
  double objetivoOptimo;  // Pn*
};

struct TablaOptimos {
  int etapa;                        // 1, 2 or 3
  std::span<const FilaOptimo> filas;  // in increasing input order

  // The row of input j/100 (stages 1 and 2: j = 3..20; stage 3: j = 20, the
  // feed 0.2). Throws std::out_of_range for an input the table does not hold.
  const FilaOptimo& fila(int j) const;
};

// The table of stage 1, 2 or 3 (throws std::out_of_range for another number).
const TablaOptimos& tablaOptimos(int etapa);

// One step of the optimal path: the stage and its row.
struct PasoRuta {
  int etapa;
  int j;  // input index of the row (x in = j/100)
  const FilaOptimo* fila;
};

// The optimal path traced back from the feed: stage 3 (x(F) 0.2 -> 0.1), stage 2
// (row 0.10 -> 0.06), stage 1 (row 0.06 -> 0.036), in that order; each stage's
// optimal output is the next stage's input.
const std::array<PasoRuta, 3>& rutaOptima();

}  // namespace extraccion
