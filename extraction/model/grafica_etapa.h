#pragma once
// The 20-point graph of a stage objective for one input concentration.
//
// On stages 1 and 2 the points sample the objective between kmin and kmax of the
// input: t runs from kmin in steps of (kmax − kmin)/20 as a running sum, point k
// sits at x = t/500 (between the grid outputs), and on stage 2 its P adds the
// tablaP1 entry nearest to t (an exact half going to the even index). Stage 3
// has no computed graph: its points are the stored table tablaEtapa3.

#include <array>
#include <optional>

#include "extraction/model/modelo.h"

namespace extraccion {

inline constexpr int numeroPuntos = 20;

// One point of a graph. A value the graph has not written is unset; it counts
// as 0 in comparisons and placement and shows as an empty text.
struct PuntoGrafica {
  std::optional<double> x;  // output concentration
  std::optional<double> W;  // wash solvent
  std::optional<double> P;  // stage objective
  double t = 0;             // running value that placed the point (stages 1, 2)
  int indiceP1 = 0;         // tablaP1 index added to P (stage 2 only; else 0)
};

struct GraficaEtapa {
  std::array<PuntoGrafica, numeroPuntos> puntos{};  // puntos[k-1] is point k
  double paso = 0;      // step of t between points (0 on stage 3)
  double Pmax = 0;      // greatest P, never below 0 (the scan starts at 0)
  double Pmin = 10000;  // smallest P (the scan starts at 10000)
  double D = 0;         // (Pmax − Pmin) + (Pmax − Pmin)/20: P = D is the top line
  // The first point with the greatest P, if any P is above 0. Its x is the
  // input's new salidaOptima.
  std::optional<int> puntoMasAlto;

  const PuntoGrafica& punto(int k) const { return puntos.at(k - 1); }

  // x of puntoMasAlto (unset when no P is above 0).
  std::optional<double> salidaMaxima() const;

  // Top edge of point k on a plot whose bottom reference line (P = 0) is at
  // height yb and top one (P = D) at yt: yb − (yb − yt)·P/D, the product formed
  // first. Heights grow downwards, so a negative P lies below yb. With D = 0
  // (all points equal and not below 0) every point sits on yb.
  double superior(int k, double yb, double yt) const;

  // Number under axis label m = 1..10: the x of point 2m for m = 1..9, the
  // largest x of the 20 points for m = 10; unset where that x is unset.
  std::optional<double> numeroEje(int m) const;
};

// Samples the objective of stage `etapa` for input j (x = j/100) between a and b
// (kmin and kmax of the input; unset counts as 0) and finds Pmax, Pmin, D and
// the highest point.
GraficaEtapa muestrearGrafica(Etapa etapa, int j, std::optional<int> a, std::optional<int> b);

// One row of the stored stage-3 table for the feed x(F) = 0.2.
struct FilaEtapa3 {
  double x;  // x(3)
  double W;  // W(3)
  double P;  // P3[x(F)]
};

// The 18 stored stage-3 rows, x(3) = 0.03 .. 0.20 (row k/100 is element k−3).
// Their maximum, 0.10 / 568.762 / 106.184, is the stage-3 optimum.
const std::array<FilaEtapa3, 18>& tablaEtapa3();

// The stage-3 graph: row x(3) = k/100 of tablaEtapa3 in point k (3..20);
// points 1 and 2 stay unset.
GraficaEtapa graficaEtapa3();

// What a right pick on the stage-3 graph writes into its row: x* 0.1 with the
// fixed solvent 568.72 and objective 106.184 (shown .100, 569, 106).
inline constexpr FilaResultado eleccionEtapa3{0.1, 568.72, 106.184};

}  // namespace extraccion
