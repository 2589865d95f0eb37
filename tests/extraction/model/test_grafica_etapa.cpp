// The 20-point stage graphs: the sampled points, their range and divisor, the
// highest point, the placement heights and the values a right pick writes.
// Point values come from referencia.py (exact arithmetic on the same t values).

#include <gtest/gtest.h>

#include <string>

#include "comparar.h"
#include "extraction/model/busqueda_etapa.h"
#include "extraction/model/grafica_etapa.h"
#include "formato.h"

using namespace extraccion;
using prueba::formatear;
using prueba::relativo;

namespace {

// Design heights of the bottom (P = 0) and top (P = D) reference lines.
constexpr double ybEtapa1 = 5640, ytEtapa1 = 1943;
constexpr double ybEtapas23 = 5865, ytEtapas23 = 1950;

// Each graph test starts from a search that has run ETAPA1, so resultado(j) already holds x*, W*,
// P* and kmax for the comparisons.
BusquedaEtapa buscada(Etapa etapa) {
  BusquedaEtapa b(etapa);
  b.ETAPA1();
  return b;
}

TEST(GraficaEtapa1, InputFiveHundredthsPointByPoint) {
  BusquedaEtapa b = buscada(Etapa::uno);
  const GraficaEtapa g = b.muestrearGrafica(5);
  // On stage 1, j = 5 has kmin 11 and kmax 26, so 20 steps of (26 − 11) / 20 = 0.75 span the
  // range.
  EXPECT_EQ(g.paso, 0.75);
  const double P[20] = {
      0.76322506191809825, 2.7351031178548588, 4.2448767275397135, 5.3731848875509955,
      6.1828592291334417,  6.723600685638413,  7.0352552678805225, 7.1501551678215813,
      7.0948221441642714,  6.8912270112761034, 6.5577345390787736, 6.1098217502237846,
      5.5606305637729267,  4.9213976980851664, 4.2017924991941751, 3.4101849104721187,
      2.5538598809947501,  1.63919030787958,   0.67177758624238271, -0.34343335802867042};
  for (int k = 1; k <= 20; ++k) {
    // t climbs from 11 to 25.25, one step short of kmax, and stage 1 leaves each P1 index at 0.
    EXPECT_EQ(g.punto(k).t, 11 + (k - 1) * 0.75) << k;
    EXPECT_TRUE(relativo(g.punto(k).P, P[k - 1])) << k;
    EXPECT_EQ(g.punto(k).indiceP1, 0) << k;
  }
  EXPECT_EQ(formatear(g.punto(1).x, "0.0000"), "0.0220");
  EXPECT_EQ(formatear(g.punto(20).x, "0.0000"), "0.0505");
  // Point 8 holds the largest P in the list, 7.150, which is also Pmax; Pmin is point 20's
  // negative value.
  EXPECT_EQ(g.puntoMasAlto, 8);
  EXPECT_EQ(formatear(g.punto(8).x, "0.0000"), "0.0325");
  EXPECT_EQ(formatear(g.punto(8).W, "0.00"), "207.00");
  EXPECT_EQ(formatear(g.punto(8).P, "0.000"), "7.150");
  EXPECT_EQ(formatear(g.punto(20).P, "0.000"), "-0.343");
  EXPECT_TRUE(relativo(g.Pmax, 7.1501551678215813));
  EXPECT_TRUE(relativo(g.Pmin, -0.34343335802867042));
  // D equals 1.05 × (Pmax − Pmin): 1.05 × (7.1502 + 0.3434) = 7.8683.
  EXPECT_TRUE(relativo(g.D, 7.868267952142765));
  // Point 8 near the top line, point 20 below the bottom one.
  EXPECT_NEAR(g.superior(8, ybEtapa1, ytEtapa1), 2280.4138984314095, 1e-9);
  // Both heights fit yb − P / D × (yb − yt): 5640 − 7.1502 / 7.8683 × 3697 ≈ 2280.41, and the
  // negative P of point 20 gives 5640 + 161.37 ≈ 5801.37, below the bottom line.
  EXPECT_NEAR(g.superior(20, ybEtapa1, ytEtapa1), 5801.3662793837902, 1e-9);
  // The right pick: the highest point's own values, where the search gave 0.032 and 217.
  const FilaResultado fila = b.filaEleccionGrafica(5);
  // 0.0325 is written with 15 digits and rounded half away from zero at three decimals, giving
  // 0.033 rather than 0.032.
  EXPECT_EQ(formatear(fila.salida, "0.000"), "0.033");
  EXPECT_EQ(formatear(fila.solvente, "0"), "207");
  EXPECT_EQ(formatear(fila.objetivo, "0"), "7");
  // On stage 1 the pick copies the highest point's W and P exactly; on stage 2 the pick keeps the
  // search's values instead.
  EXPECT_EQ(fila.solvente, *g.punto(8).W);
  EXPECT_EQ(fila.objetivo, *g.punto(8).P);
}

TEST(GraficaEtapa1, ExactStepsAndHighestPointOfEveryGraphRow) {
  // One entry per input, indexed j − 5; the highest point moves left from 8 to 6 as the input
  // grows.
  const int masAlto[] = {8, 8, 8, 7, 7, 7, 7, 7, 7, 6, 6, 6, 6, 6, 6};  // inputs 0.05 .. 0.19
  BusquedaEtapa b = buscada(Etapa::uno);
  for (int j = 5; j <= 19; ++j) {
    const GraficaEtapa g = b.muestrearGrafica(j);
    // A whole product means quarter-unit steps, as with 0.75 × 4 = 3 at j = 5.
    EXPECT_EQ(g.paso * 4, std::floor(g.paso * 4)) << j;  // a multiple of 0.25
    // For every input here the last point sits one step below kmax, so kmax itself is never
    // sampled.
    EXPECT_EQ(g.punto(20).t, *b.resultado(j).kmax - g.paso) << j;
    EXPECT_EQ(g.puntoMasAlto, masAlto[j - 5]) << j;
    // The graph just drawn has moved x* to its highest point's x, so the two agree exactly.
    EXPECT_EQ(b.resultado(j).salidaOptima, g.punto(masAlto[j - 5]).x) << j;
  }
}

TEST(GraficaEtapa1, NearlyLevelNeighboursOfInputThirteen) {
  BusquedaEtapa b = buscada(Etapa::uno);
  const GraficaEtapa g = b.muestrearGrafica(13);
  // Points 6 and 7 lie only about 1.63 design units apart in height, yet point 7 is the one taken.
  EXPECT_EQ(g.puntoMasAlto, 7);
  EXPECT_NEAR(g.superior(6, ybEtapa1, ytEtapa1) - g.superior(7, ybEtapa1, ytEtapa1),
              1.6329110069133554, 1e-9);
  const FilaResultado fila = b.filaEleccionGrafica(13);
  EXPECT_EQ(formatear(fila.salida, "0.000"), "0.055");
  EXPECT_EQ(formatear(fila.solvente, "0"), "410");
  EXPECT_EQ(formatear(fila.objetivo, "0"), "55");
}

TEST(GraficaEtapa2, RunningSumOfInputSixHundredths) {
  BusquedaEtapa b = buscada(Etapa::dos);
  const GraficaEtapa g = b.muestrearGrafica(6);
  // On stage 2, j = 6 has kmax 48, so the step is (48 − 11) / 20 = 1.85.
  EXPECT_EQ(g.paso, 1.85);
  // The sum lands above b - step = 46.15; point 20 is drawn all the same.
  EXPECT_EQ(g.punto(20).t, 46.15000000000002);
  const double P[20] = {
      1.0358054411745619, 7.0487953960590941, 10.784324314797782, 13.062433741732363,
      13.864346941059413, 14.421654847394251, 14.531649128223627, 14.326430544396228,
      13.839322063708796, 13.183056278274757, 12.403222281080856, 10.508227595112809,
      9.4993597650991344, 8.4350089841321267, 7.3563269809646323, 6.2293407894318857,
      5.1238630489725319, 2.8096317722418895, 1.6472801140595104, 0.52088693239724193};
  // Each index is t rounded to the nearest whole: 12.85 → 13, 18.4 → 18 and 42.45 → 42.
  const int indices[20] = {11, 13, 15, 17, 18, 20, 22, 24, 26, 28,
                           30, 31, 33, 35, 37, 39, 41, 42, 44, 46};
  for (int k = 1; k <= 20; ++k) {
    EXPECT_TRUE(relativo(g.punto(k).P, P[k - 1])) << k;
    EXPECT_EQ(g.punto(k).indiceP1, indices[k - 1]) << k;
  }
  EXPECT_EQ(formatear(g.punto(20).x, "0.0000"), "0.0923");
  EXPECT_EQ(formatear(g.punto(20).P, "0.000"), "0.521");
  EXPECT_EQ(g.puntoMasAlto, 7);
  EXPECT_EQ(formatear(g.punto(7).x, "0.0000"), "0.0442");
  EXPECT_EQ(formatear(g.punto(7).W, "0.00"), "121.28");
  EXPECT_EQ(formatear(g.punto(7).P, "0.000"), "14.532");
  // The right pick pairs the graph's x with the search's W* and P*.
  const FilaResultado fila = b.filaEleccionGrafica(6);
  // The ".000" pattern drops the leading zero below 1; W 149 and P 15 are the search's row for
  // 0.06, not point 7's 121.28 and 14.532.
  EXPECT_EQ(formatear(fila.salida, ".000"), ".044");
  EXPECT_EQ(formatear(fila.solvente, "0"), "149");
  EXPECT_EQ(formatear(fila.objetivo, "0"), "15");
}

TEST(GraficaEtapa2, ExactHalvesGoToTheEvenIndex) {
  BusquedaEtapa b = buscada(Etapa::dos);
  const GraficaEtapa g = b.muestrearGrafica(7);
  // j = 7 has kmax 61, so the step is (61 − 11) / 20 = 2.5, and every even point lands on a half.
  EXPECT_EQ(g.paso, 2.5);
  const int indicesPares[10] = {14, 18, 24, 28, 34, 38, 44, 48, 54, 58};
  for (int n = 0; n < 10; ++n) {
    const PuntoGrafica& p = g.punto(2 * n + 2);
    // These halves go to the even neighbour: 13.5 → 14 and 18.5 → 18.
    EXPECT_EQ(p.t, 13.5 + 5 * n);
    EXPECT_EQ(p.indiceP1, indicesPares[n]) << p.t;
  }
  EXPECT_EQ(g.puntoMasAlto, 6);
  EXPECT_EQ(g.punto(6).t, 23.5);
  EXPECT_EQ(formatear(g.punto(6).x, "0.0000"), "0.0470");
  EXPECT_EQ(formatear(g.punto(6).W, "0.00"), "160.97");
  EXPECT_EQ(formatear(g.punto(6).P, "0.000"), "21.291");
  EXPECT_TRUE(relativo(g.punto(6).P, 21.291087140337659));
  // Point 6 (t 23.5, index 24) gives x .047, but W and P come from the search's row for 0.07: 149
  // and 21.
  const FilaResultado fila = b.filaEleccionGrafica(7);
  EXPECT_EQ(formatear(fila.salida, ".000"), ".047");
  EXPECT_EQ(formatear(fila.solvente, "0"), "149");
  EXPECT_EQ(formatear(fila.objetivo, "0"), "21");
}

TEST(GraficaEtapa2, SumJustAboveAHalfRoundsUp) {
  const struct {
    int j;
    double t11;
    int indice11, masAlto;
    const char *x, *w, *p;
  } casos[] = {
      {8, 44.50000000000001, 45, 6, ".056", "167", "28"},
      {9, 54.50000000000001, 55, 5, ".057", "180", "35"},
  };
  BusquedaEtapa b = buscada(Etapa::dos);
  for (const auto& c : casos) {
    SCOPED_TRACE("j = " + std::to_string(c.j));
    const GraficaEtapa g = b.muestrearGrafica(c.j);
    // With kmax 78 and 98 the steps are 3.35 and 4.35; ten additions land just above 44.5 and
    // 54.5, so the index rounds up to the odd 45 and 55 instead of the even neighbour.
    EXPECT_EQ(g.punto(11).t, c.t11);
    EXPECT_EQ(g.punto(11).indiceP1, c.indice11);
    EXPECT_EQ(g.puntoMasAlto, c.masAlto);
    const FilaResultado fila = b.filaEleccionGrafica(c.j);
    EXPECT_EQ(formatear(fila.salida, ".000"), c.x);
    EXPECT_EQ(formatear(fila.solvente, "0"), c.w);
    EXPECT_EQ(formatear(fila.objetivo, "0"), c.p);
  }
  // Whole graphs of both inputs against exact values at two points.
  EXPECT_TRUE(relativo(b.muestrearGrafica(8).punto(11).P, 20.238385997282375));
  EXPECT_TRUE(relativo(b.muestrearGrafica(9).punto(5).P, 34.355476535140532));
}

TEST(GraficaEtapa2, SameGraphTwiceGivesTheSameResult) {
  BusquedaEtapa b = buscada(Etapa::dos);
  const GraficaEtapa primera = b.muestrearGrafica(6);
  // Drawing input 9 in between leaves input 6's graph and its stored x* untouched.
  b.muestrearGrafica(9);
  const GraficaEtapa segunda = b.muestrearGrafica(6);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(primera.punto(k).P, segunda.punto(k).P) << k;
  EXPECT_EQ(primera.puntoMasAlto, segunda.puntoMasAlto);
  // x* of input 6 is point 7's x, set by the first drawing and kept by the second.
  EXPECT_EQ(b.resultado(6).salidaOptima, primera.punto(7).x);
  // W* and P* stay the search's.
  EXPECT_EQ(formatear(b.resultado(6).solventeOptimo, "0"), "149");
}

TEST(TablaEtapa3, StoredRowsAndTheirMaximum) {
  const auto& tabla = tablaEtapa3();
  // Row k − 3 holds input k, so the 18 stored rows cover inputs 0.03 to 0.20.
  for (int k = 3; k <= 20; ++k) EXPECT_EQ(tabla[k - 3].x, mallaEntrada(k)) << k;
  EXPECT_EQ(tabla[0].W, 2403.193);
  EXPECT_EQ(tabla[0].P, 50.605);
  EXPECT_EQ(tabla[17].W, 0.0);
  EXPECT_EQ(tabla[17].P, 100.998);
  // Row 7, input 0.10, holds the largest P, 106.184, which the stage-3 graph takes as Pmax.
  for (const FilaEtapa3& fila : tabla) EXPECT_LE(fila.P, tabla[7].P);
  EXPECT_EQ(tabla[7].x, 0.1);
  EXPECT_EQ(tabla[7].W, 568.762);
  EXPECT_EQ(tabla[7].P, 106.184);
}

TEST(GraficaEtapa3, StoredPointsRangeAndAxis) {
  const GraficaEtapa g = graficaEtapa3();
  // The graph is indexed like the inputs, so points 1 and 2, which come before the table's first
  // input, have no x, W or P.
  EXPECT_FALSE(g.punto(1).x || g.punto(1).W || g.punto(1).P);
  EXPECT_FALSE(g.punto(2).x || g.punto(2).W || g.punto(2).P);
  EXPECT_EQ(g.Pmax, 106.184);
  EXPECT_EQ(g.Pmin, 0.0);  // the two unset points count as 0
  // 1.05 × (106.184 − 0) = 111.4932, the same margin as on the computed graphs.
  EXPECT_TRUE(relativo(g.D, 111.4932));
  EXPECT_EQ(g.puntoMasAlto, 10);
  EXPECT_EQ(g.salidaMaxima(), 0.1);
  // Unset points sit on the bottom line.
  EXPECT_EQ(g.superior(1, ybEtapas23, ytEtapas23), ybEtapas23);
  EXPECT_NEAR(g.superior(9, ybEtapas23, ytEtapas23) - g.superior(10, ybEtapas23, ytEtapas23),
              8.9892477747521831, 1e-9);
  // Readout of point 10 and of an unset point.
  EXPECT_EQ(formatear(g.punto(10).x, "0.0000"), "0.1000");
  EXPECT_EQ(formatear(g.punto(10).W, "0.00"), "568.76");
  EXPECT_EQ(formatear(g.punto(10).P, "0.000"), "106.184");
  EXPECT_EQ(formatear(g.punto(1).W, "0.00"), "");
  // Axis numbers.
  EXPECT_EQ(formatear(g.numeroEje(1), ".000"), "");
  const char* eje[] = {".040", ".060", ".080", ".100", ".120", ".140", ".160", ".180", ".200"};
  // Axis number m reads point 2m's x: point 2 is unset, so m = 1 is empty, and m = 10 shows point
  // 20's 0.200.
  for (int m = 2; m <= 10; ++m) EXPECT_EQ(formatear(g.numeroEje(m), ".000"), eje[m - 2]) << m;
  // The right pick writes fixed values.
  EXPECT_EQ(formatear(eleccionEtapa3.salida, ".000"), ".100");
  EXPECT_EQ(formatear(eleccionEtapa3.solvente, "0"), "569");
  EXPECT_EQ(formatear(eleccionEtapa3.objetivo, "0"), "106");
}

TEST(GraficaEtapa1, AxisNumbersOfAComputedGraph) {
  BusquedaEtapa b = buscada(Etapa::uno);
  const GraficaEtapa g = b.muestrearGrafica(5);
  EXPECT_EQ(formatear(g.numeroEje(1), ".000"), ".024");  // point 2, x = 0.0235
  // This follows the same rule as on stage 3: axis m shows point 2m's x, here points 18 and 20.
  EXPECT_EQ(g.numeroEje(9), g.punto(18).x);
  EXPECT_EQ(g.numeroEje(10), g.punto(20).x);
}

}  // namespace
