// Model formulas, the rounding of the graph index and tablaP1.
// Reference values: by hand, or from referencia.py (exact rational arithmetic).

#include <gtest/gtest.h>

#include "comparar.h"
#include "extraction/model/modelo.h"
#include "formato.h"

using namespace extraccion;
using prueba::relativo;

namespace {

// The expected values are sums of five terms worked out by hand at outputs 0.1 and 0.2.
TEST(Modelo, EquilibrioAtHandWorkedPoints) {
  // y(0.1) = 0.06068 + 0.1993 + 0.102 + 0.21 - 0.002
  EXPECT_TRUE(relativo(equilibrio(0.1), 0.56998));
  // y(0.2) = 0.97088 + 1.5944 + 0.408 + 0.42 - 0.002
  EXPECT_TRUE(relativo(equilibrio(0.2), 3.39128));
  // Positive over the whole output grid; crosses L between outputs 0.02 and 0.022.
  EXPECT_GT(equilibrio(mallaSalida(1)), 0.002);
  EXPECT_LT(equilibrio(0.02), 0.046);
  EXPECT_GT(equilibrio(0.022), 0.051);
}

TEST(Modelo, SolventeAndStageObjectives) {
  EXPECT_TRUE(relativo(solvente(0.2, 0.1), 100 / 0.56998));  // 175.445
  // mallaSalida(25) is the same double as 0.05, as the grid test requires, so the difference is
  // exactly zero and an exact comparison holds.
  EXPECT_EQ(solvente(0.05, mallaSalida(25)), 0.0);            // output equal to input
  EXPECT_LT(solvente(0.03, 0.04), 0.0);                       // output above input
  // Output 0.036 is grid index 18 and input 0.06 is index 30; the same value is stored as
  // tablaP1(30).
  EXPECT_TRUE(relativo(objetivoEtapa1(0.06, 0.036), 11.6463052939627));
  EXPECT_TRUE(relativo(objetivoEtapa(Etapa::uno, 0.06, 0.036), 11.6463052939627));
  // Stage 2 adds P1 of the output: x(3) = 0.10, x(2) = 0.06 (output index 30).
  EXPECT_TRUE(relativo(objetivoEtapa2(0.1, 0.06, 30), 42.1959800591297));
  // Without an explicit index, the stage-2 dispatch must reach index 30 from the output 0.06 alone
  // to give the same value.
  EXPECT_TRUE(relativo(objetivoEtapa(Etapa::dos, 0.1, 0.06), 42.1959800591297));
}

// Exact equality: each grid point must be the same double as its decimal literal.
TEST(Modelo, GridsAreExactQuotients) {
  EXPECT_EQ(mallaEntrada(3), 0.03);
  EXPECT_EQ(mallaEntrada(21), 0.21);
  EXPECT_EQ(mallaSalida(1), 0.002);
  EXPECT_EQ(mallaSalida(100), 0.2);
  // Every fifth output point must be bit-identical to an input point, so an input value can be
  // looked up as an output; the bounds keep both indices inside their grids.
  for (int j = 1; j <= numeroEntradas && 5 * j <= numeroSalidas; ++j)
    EXPECT_EQ(mallaSalida(5 * j), mallaEntrada(j)) << "j = " << j;
}

// Exact halves go to the even neighbour, anything even slightly above a half goes up, and other
// fractions go to the nearest whole number.
TEST(Modelo, RedondeoParSendsExactHalvesToTheEvenNeighbour) {
  const struct {
    double t;
    int esperado;
  } casos[] = {
      {13.5, 14}, {18.5, 18}, {23.5, 24}, {58.5, 58}, {0.5, 0}, {1.5, 2},
      {44.50000000000001, 45}, {54.50000000000001, 55},  // just above a half
      {46.15000000000002, 46}, {22.100000000000005, 22}, {27.75, 28}, {11.0, 11},
  };
  for (const auto& c : casos) EXPECT_EQ(redondeoPar(c.t), c.esperado) << c.t;
  // 0.036 / 0.002 need not be exactly 18 in doubles; rounding restores the index.
  EXPECT_EQ(indiceSalida(0.036), 18);
  EXPECT_EQ(indiceSalida(0.2), 100);
}

TEST(TablaP1, FirstElevenEntriesAreExactlyZero) {
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(tablaP1(i), 0.0) << "i = " << i;
  EXPECT_GT(tablaP1(12), 0.0);
}

TEST(TablaP1, EntriesAgreeWithIndependentValues) {
  const struct {
    int i;
    double valor;
  } casos[] = {
      {12, 0.054516075851292728}, {13, 0.25271490597089208},
      {15, 0.839213468050685},    {30, 11.6463052939627},
      {50, 34.477108393429127},   {77, 72.012893133380345},
      {100, 107.260106610589},
  };
  for (const auto& c : casos) EXPECT_TRUE(relativo(tablaP1(c.i), c.valor)) << "i = " << c.i;
  // tablaP1Completa counts from zero, so position 29 holds index 30, bit for bit.
  EXPECT_EQ(tablaP1Completa()[29], tablaP1(30));
}

TEST(TablaP1, OutsideTheTableCountsAsZero) {
  // Indices just outside 1 to 100 read as zero instead of failing.
  EXPECT_EQ(tablaP1(0), 0.0);
  EXPECT_EQ(tablaP1(101), 0.0);
}

TEST(Formato, RoundsHalfAwayFromZeroOnFifteenDigits) {
  using prueba::formatear;
  // Rounding the stored double would give 0.032; rounding its 15-digit decimal form gives the
  // half, hence 0.033.
  EXPECT_EQ(formatear(0.0325, "0.000"), "0.033");  // binary value lies just below
  EXPECT_EQ(formatear(0.0555, ".000"), ".056");
  EXPECT_EQ(formatear(2.5, "0"), "3");
  EXPECT_EQ(formatear(0.839213468050685, "0"), "1");
  EXPECT_EQ(formatear(-0.34343335802867042, "0.000"), "-0.343");
  EXPECT_EQ(formatear(0.1, "0.00"), "0.10");
  EXPECT_EQ(formatear(0.06, "0.000"), "0.060");
  EXPECT_EQ(formatear(0.05, ".00"), ".05");
  EXPECT_EQ(formatear(568.762, "0"), "569");
  EXPECT_EQ(formatear(0.9996, "0.000"), "1.000");
}

}  // namespace
