// The stored stage-optimum tables against the searches, their displayed texts,
// and the optimal path through them.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "comparar.h"
#include "extraction/model/busqueda_etapa.h"
#include "extraction/model/grafica_etapa.h"
#include "extraction/model/tabla_optimos.h"
#include "formato.h"

using namespace extraccion;
using prueba::formatear;
using prueba::relativo;

namespace {

// All 148 stored values: 18 rows of four on stages 1 and 2, one row on stage 3.
TEST(TablaOptimos, EveryStoredValueAgreesWithItsSearch) {
  for (Etapa etapa : {Etapa::uno, Etapa::dos}) {
    // ETAPA1() is run for both stages before any resultado(j) is read.
    BusquedaEtapa busqueda(etapa);
    busqueda.ETAPA1();
    // Stages are passed as ints from 1 to 3.
    const TablaOptimos& tabla = tablaOptimos(static_cast<int>(etapa));
    // Eighteen rows cover j = 3 to 20, inputs 0.03 to 0.20, and fila addresses them by j rather
    // than by position.
    ASSERT_EQ(tabla.filas.size(), 18u);
    for (int j = 3; j <= 20; ++j) {
      SCOPED_TRACE("stage " + std::to_string(tabla.etapa) + ", j = " + std::to_string(j));
      const FilaOptimo& fila = tabla.fila(j);
      const ResultadoEntrada& r = busqueda.resultado(j);
      EXPECT_EQ(fila.entrada, mallaEntrada(j));
      // Stored values need only agree relatively with a fresh search, but they must show the same
      // text in every display format below.
      EXPECT_TRUE(relativo(r.salidaOptima, fila.salidaOptima));
      EXPECT_TRUE(relativo(r.solventeOptimo, fila.solventeOptimo));
      EXPECT_TRUE(relativo(r.objetivoOptimo, fila.objetivoOptimo));
      EXPECT_EQ(formatear(fila.entrada, "0.00"), formatear(mallaEntrada(j), "0.00"));
      EXPECT_EQ(formatear(fila.salidaOptima, "0.000"), formatear(r.salidaOptima, "0.000"));
      EXPECT_EQ(formatear(fila.solventeOptimo, "0"), formatear(r.solventeOptimo, "0"));
      EXPECT_EQ(formatear(fila.objetivoOptimo, "0"), formatear(r.objetivoOptimo, "0"));
    }
  }
  // The stage-3 row is the maximum of the stored stage-3 table.
  const FilaOptimo& fila3 = tablaOptimos(3).fila(20);
  // Element 7, counted from zero, is the row the stage-3 entry must copy bit for bit, filed under
  // j = 20.
  const FilaEtapa3& maximo = tablaEtapa3()[7];
  EXPECT_EQ(fila3.entrada, xF);
  EXPECT_EQ(fila3.salidaOptima, maximo.x);
  EXPECT_EQ(fila3.solventeOptimo, maximo.W);
  EXPECT_EQ(fila3.objetivoOptimo, maximo.P);
}

TEST(TablaOptimos, DisplayedTexts) {
  const struct {
    int etapa, j;
    const char *entrada, *salida, *w, *p;
  } casos[] = {
      {1, 3, "0.03", "0.026", "63", "1"},    // P below 1 still shows a whole number
      {2, 3, "0.03", "0.026", "63", "1"},
      {1, 6, "0.06", "0.036", "247", "12"},
      {1, 17, "0.17", "0.060", "520", "84"},  // two inputs, one output
      {1, 18, "0.18", "0.060", "567", "92"},
      {2, 6, "0.06", "0.042", "149", "15"},
      {2, 7, "0.07", "0.048", "149", "21"},
      {2, 10, "0.10", "0.060", "189", "42"},
      {2, 13, "0.13", "0.070", "216", "66"},
      {2, 16, "0.16", "0.080", "223", "91"},
      {2, 19, "0.19", "0.088", "235", "117"},
      {3, 20, "0.20", "0.100", "569", "106"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE("stage " + std::to_string(c.etapa) + ", j = " + std::to_string(c.j));
    const FilaOptimo& fila = tablaOptimos(c.etapa).fila(c.j);
    EXPECT_EQ(formatear(fila.entrada, "0.00"), c.entrada);
    EXPECT_EQ(formatear(fila.salidaOptima, "0.000"), c.salida);
    EXPECT_EQ(formatear(fila.solventeOptimo, "0"), c.w);
    EXPECT_EQ(formatear(fila.objetivoOptimo, "0"), c.p);
  }
  // Same x* and W* for input 0.03 on stages 1 and 2, different P*.
  EXPECT_EQ(tablaOptimos(1).fila(3).solventeOptimo, tablaOptimos(2).fila(3).solventeOptimo);
  // W depends only on input and output, while stage 2 adds P1 of its output: x* = 0.026 is index
  // 13, so P*(2) = tablaP1(15) 0.8392 + tablaP1(13) 0.2527 = 1.0919, and both values still show as
  // 1.
  EXPECT_NE(tablaOptimos(1).fila(3).objetivoOptimo, tablaOptimos(2).fila(3).objetivoOptimo);
}

TEST(TablaOptimos, RowsOutsideATableAreRefused) {
  EXPECT_THROW(tablaOptimos(1).fila(2), std::out_of_range);
  EXPECT_THROW(tablaOptimos(2).fila(21), std::out_of_range);
  // Stage 3 holds only j = 20, so even j = 19 is refused.
  EXPECT_THROW(tablaOptimos(3).fila(19), std::out_of_range);
  EXPECT_THROW(tablaOptimos(4), std::out_of_range);
  EXPECT_EQ(tablaOptimos(3).filas.size(), 1u);
}

// The route starts at the feed, and each step's output is the next step's input, with j equal to
// that value times 100: 0.2 to 0.1 gives j = 10, and 0.1 to 0.06 gives j = 6.
TEST(RutaOptima, TracedBackFromTheFeed) {
  const auto& ruta = rutaOptima();
  const struct {
    int etapa, j;
    double entrada, salida;
    const char *w, *p;
  } pasos[] = {
      {3, 20, 0.2, 0.1, "569", "106"},
      {2, 10, 0.1, 0.06, "189", "42"},
      {1, 6, 0.06, 0.036, "247", "12"},
  };
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE("step " + std::to_string(n));
    EXPECT_EQ(ruta[n].etapa, pasos[n].etapa);
    EXPECT_EQ(ruta[n].j, pasos[n].j);
    // Exact comparison with literals works because grid values are the same doubles as their
    // decimals.
    EXPECT_EQ(ruta[n].fila->entrada, pasos[n].entrada);
    EXPECT_EQ(ruta[n].fila->salidaOptima, pasos[n].salida);
    EXPECT_EQ(formatear(ruta[n].fila->solventeOptimo, "0"), pasos[n].w);
    EXPECT_EQ(formatear(ruta[n].fila->objetivoOptimo, "0"), pasos[n].p);
  }
  // These checks go to full precision beyond the whole numbers shown; the stage-1 value equals
  // tablaP1(30).
  EXPECT_TRUE(relativo(ruta[1].fila->solventeOptimo, 189.00650469666));
  EXPECT_TRUE(relativo(ruta[2].fila->objetivoOptimo, 11.6463052939627));
}

}  // namespace
