// The grid searches of stages 1 and 2: the table the solution screens show, the
// inputs the tables leave out, kmin/kmax, and what a second run keeps.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "comparar.h"
#include "extraction/model/busqueda_etapa.h"
#include "formato.h"

using namespace extraccion;
using prueba::formatear;
using prueba::relativo;

namespace {

class Busquedas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    etapa1_.ETAPA1();
    etapa2_.ETAPA1();
  }
  static BusquedaEtapa etapa1_;
  static BusquedaEtapa etapa2_;
};
BusquedaEtapa Busquedas::etapa1_{Etapa::uno};
BusquedaEtapa Busquedas::etapa2_{Etapa::dos};

// The shown rows, worked out by hand from the model and with referencia.py:
// x* to three decimals, W* and P* whole; kmax "" where the search sets none.
struct FilaMostrada {
  int j;
  const char *x1, *w1, *p1, *kmax1, *x2, *w2, *p2, *kmax2;
};
constexpr FilaMostrada filasMostradas[] = {
    {3, "0.026", "63", "1", "16", "0.026", "63", "1", "17"},
    {4, "0.030", "131", "3", "21", "0.032", "97", "4", "26"},
    {5, "0.032", "217", "7", "26", "0.038", "115", "9", "36"},
    {6, "0.036", "247", "12", "31", "0.042", "149", "15", "48"},
    {7, "0.038", "306", "17", "36", "0.048", "149", "21", "61"},
    {8, "0.042", "314", "22", "41", "0.052", "167", "28", "78"},
    {9, "0.044", "355", "28", "46", "0.056", "180", "35", "98"},
    {10, "0.046", "390", "34", "51", "0.060", "189", "42", "0"},
    {11, "0.048", "420", "41", "56", "0.062", "214", "50", "0"},
    {12, "0.050", "445", "48", "61", "0.066", "216", "58", "0"},
    {13, "0.052", "466", "55", "66", "0.070", "216", "66", "0"},
    {14, "0.054", "484", "62", "71", "0.074", "214", "74", "0"},
    {15, "0.056", "499", "69", "76", "0.076", "228", "83", "0"},
    {16, "0.058", "510", "76", "81", "0.080", "223", "91", "0"},
    {17, "0.060", "520", "84", "86", "0.082", "234", "100", "0"},
    {18, "0.060", "567", "92", "91", "0.084", "243", "108", "0"},
    {19, "0.062", "572", "99", "96", "0.088", "235", "117", "0"},
    {20, "0.064", "575", "107", "", "0.090", "242", "126", "0"},
};

std::string texto(std::optional<int> k) { return k ? std::to_string(*k) : std::string(); }

TEST_F(Busquedas, ShownRowsMatchTheTableInDisplayedDigits) {
  for (const FilaMostrada& f : filasMostradas) {
    SCOPED_TRACE("x(n+1) = " + formatear(mallaEntrada(f.j), "0.00"));
    const ResultadoEntrada& r1 = etapa1_.resultado(f.j);
    EXPECT_EQ(formatear(r1.salidaOptima, "0.000"), f.x1);
    EXPECT_EQ(formatear(r1.solventeOptimo, "0"), f.w1);
    EXPECT_EQ(formatear(r1.objetivoOptimo, "0"), f.p1);
    EXPECT_EQ(r1.kmin, 11);
    EXPECT_EQ(texto(r1.kmax), f.kmax1);

    const ResultadoEntrada& r2 = etapa2_.resultado(f.j);
    EXPECT_EQ(formatear(r2.salidaOptima, "0.000"), f.x2);
    EXPECT_EQ(formatear(r2.solventeOptimo, "0"), f.w2);
    EXPECT_EQ(formatear(r2.objetivoOptimo, "0"), f.p2);
    EXPECT_EQ(r2.kmin, 11);
    EXPECT_EQ(texto(r2.kmax), f.kmax2);
  }
}

TEST_F(Busquedas, RowsOfTheOptimalPathToFifteenDigits) {
  const ResultadoEntrada& r1 = etapa1_.resultado(6);
  EXPECT_EQ(r1.salidaOptima, 0.036);
  EXPECT_TRUE(relativo(r1.solventeOptimo, 247.073894120745));
  EXPECT_TRUE(relativo(r1.objetivoOptimo, 11.6463052939627));
  const ResultadoEntrada& r2 = etapa2_.resultado(10);
  EXPECT_EQ(r2.salidaOptima, 0.06);
  EXPECT_TRUE(relativo(r2.solventeOptimo, 189.00650469666));
  EXPECT_TRUE(relativo(r2.objetivoOptimo, 42.1959800591297));
}

TEST_F(Busquedas, InputsTheTablesLeaveOut) {
  for (const BusquedaEtapa* b : {&etapa1_, &etapa2_}) {
    SCOPED_TRACE(b->etapa() == Etapa::uno ? "stage 1" : "stage 2");
    // 0.01: an output above the input wins (y < L there, so W < 0 and P > 0).
    const ResultadoEntrada& r1 = b->resultado(1);
    EXPECT_EQ(r1.salidaOptima, 0.014);
    EXPECT_TRUE(relativo(r1.solventeOptimo, -133.46951660197547));
    EXPECT_TRUE(relativo(r1.objetivoOptimo, 2.673475830098774));
    EXPECT_EQ(formatear(r1.objetivoOptimo, "0.000"), "2.673");
    EXPECT_EQ(r1.kmin, 6);
    EXPECT_EQ(r1.kmax, 11);
    // 0.02: no positive objective anywhere; only kmax is set.
    const ResultadoEntrada& r2 = b->resultado(2);
    EXPECT_FALSE(r2.salidaOptima.has_value());
    EXPECT_FALSE(r2.solventeOptimo.has_value());
    EXPECT_FALSE(r2.objetivoOptimo.has_value());
    EXPECT_FALSE(r2.kmin.has_value());
    EXPECT_EQ(r2.kmax, 1);
    EXPECT_EQ(formatear(r2.salidaOptima, "0.000"), "");  // an empty cell, not "0"
  }
}

TEST_F(Busquedas, KmaxUnsetOnStageOneIsZeroOnStageTwo) {
  // Stage 1: the first output above the input, none at 0.20 and 0.21.
  for (int j = 3; j <= 19; ++j) EXPECT_EQ(etapa1_.resultado(j).kmax, 5 * j + 1) << "j = " << j;
  EXPECT_FALSE(etapa1_.resultado(20).kmax.has_value());
  EXPECT_FALSE(etapa1_.resultado(21).kmax.has_value());
  // Stage 2: a whole number that starts at 0, kept from 0.10 on.
  for (int j = 10; j <= 21; ++j) {
    ASSERT_TRUE(etapa2_.resultado(j).kmax.has_value()) << "j = " << j;
    EXPECT_EQ(*etapa2_.resultado(j).kmax, 0) << "j = " << j;
  }
  EXPECT_EQ(BusquedaEtapa(Etapa::dos).resultado(5).kmax, 0);
  EXPECT_FALSE(BusquedaEtapa(Etapa::uno).resultado(5).kmax.has_value());
}

TEST_F(Busquedas, OutputEqualToInputAndOutputsAboveIt) {
  for (int j = 3; j <= 20; ++j) {
    SCOPED_TRACE("j = " + std::to_string(j));
    EXPECT_EQ(etapa1_.mallaSolvente(j, 5 * j), 0.0);
    EXPECT_EQ(etapa1_.mallaObjetivo(j, 5 * j), 0.0);
    EXPECT_EQ(etapa2_.mallaObjetivo(j, 5 * j), tablaP1(5 * j));
    // Stage 1 loses above the input (y > L there); stage 2 may not.
    for (int i = 5 * j + 1; i <= numeroSalidas; ++i) {
      EXPECT_LT(etapa1_.mallaSolvente(j, i), 0.0);
      EXPECT_LT(etapa1_.mallaObjetivo(j, i), 0.0);
    }
    // Every shown optimum lies below its input on both stages.
    EXPECT_LT(*etapa2_.resultado(j).salidaOptima, mallaEntrada(j));
  }
  EXPECT_GT(etapa2_.mallaObjetivo(10, 60), 0.0);  // above 0.10, still positive
}

TEST(BusquedaEtapa, SecondRunKeepsEveryResult) {
  for (Etapa etapa : {Etapa::uno, Etapa::dos}) {
    BusquedaEtapa b(etapa);
    b.ETAPA1();
    const auto antes = [&] {
      std::array<ResultadoEntrada, numeroEntradas> r{};
      for (int j = 1; j <= numeroEntradas; ++j) r[j - 1] = b.resultado(j);
      return r;
    }();
    b.ETAPA1();
    for (int j = 1; j <= numeroEntradas; ++j) {
      EXPECT_EQ(b.resultado(j).salidaOptima, antes[j - 1].salidaOptima) << j;
      EXPECT_EQ(b.resultado(j).solventeOptimo, antes[j - 1].solventeOptimo) << j;
      EXPECT_EQ(b.resultado(j).objetivoOptimo, antes[j - 1].objetivoOptimo) << j;
      EXPECT_EQ(b.resultado(j).kmin, antes[j - 1].kmin) << j;
      EXPECT_EQ(b.resultado(j).kmax, antes[j - 1].kmax) << j;
    }
  }
}

TEST(BusquedaEtapa, GraphOutputSurvivesALaterRun) {
  // Drawing the graph of 0.05 moves x* to the graph's highest point (0.0325);
  // a reset runs the search again and leaves it beside the search's W* and P*.
  BusquedaEtapa b(Etapa::uno);
  b.ETAPA1();
  b.muestrearGrafica(5);
  b.ETAPA1();
  const ResultadoEntrada& r = b.resultado(5);
  EXPECT_EQ(r.salidaOptima, 16.25 / 500);
  EXPECT_EQ(formatear(r.salidaOptima, "0.000"), "0.033");
  EXPECT_EQ(formatear(r.solventeOptimo, "0"), "217");
  EXPECT_EQ(formatear(r.objetivoOptimo, "0"), "7");
}

TEST_F(Busquedas, DirectRowsShowTheSearchOptimum) {
  // The rows the tables fill without a graph evaluate the model at x*; on
  // stage 2 that needs the P1 of the output index of x*.
  const struct {
    const BusquedaEtapa* b;
    std::initializer_list<int> filas;
  } casos[] = {{&etapa1_, {3, 4, 20}}, {&etapa2_, {3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}};
  for (const auto& c : casos)
    for (int j : c.filas) {
      const ResultadoEntrada& r = c.b->resultado(j);
      const FilaResultado fila = c.b->filaDirecta(j);
      EXPECT_EQ(fila.salida, *r.salidaOptima) << j;
      EXPECT_TRUE(relativo(fila.solvente, *r.solventeOptimo)) << j;
      EXPECT_TRUE(relativo(fila.objetivo, *r.objetivoOptimo)) << j;
    }
}

}  // namespace
