// The cheapest pressure of every separation, and the programme run again with
// every column at its own cheapest pressure.

#include <gtest/gtest.h>

#include <string>

#include "distillation/model/presion_optima.h"
#include "distillation/model/textos.h"

using namespace destilacion;

namespace {

// From referencia.py: indicePresion, pressure and cost, by Corte.
const struct {
  int indicePresion;
  double presion;
  Dolares costo;
} esperadas[numeroCortes] = {
  {5, 15.0, 14582},  // A/B
  {2, 8.0, 111271},  // B/C
  {1, 6.8, 61409},  // C/D
  {1, 6.8, 363181},  // D/E
  {5, 15.0, 22792},  // A/BC
  {2, 8.0, 112755},  // AB/C
  {2, 8.0, 127819},  // B/CD
  {1, 6.8, 77673},  // BC/D
  {1, 6.8, 107336},  // C/DE
  {1, 6.8, 380465},  // CD/E
  {5, 15.0, 32816},  // A/BCD
  {2, 8.0, 129404},  // AB/CD
  {1, 6.8, 82541},  // ABC/D
  {1, 6.8, 159082},  // B/CDE
  {1, 6.8, 124631},  // BC/DE
  {1, 6.8, 379834},  // BCD/E
  {5, 15.0, 41460},  // A/BCDE
  {2, 8.0, 192262},  // AB/CDE
  {1, 6.8, 130243},  // ABC/DE
  {1, 6.8, 380103},  // ABCD/E
};

TEST(PresionOptima, EverySeparation) {
  const ProgramaPresionVariable v = programaPresionVariable();
  for (int c = 1; c <= numeroCortes; ++c) {
    SCOPED_TRACE(std::string(corte(c).nombre));
    const auto& e = esperadas[c - 1];
    const SubOptimoPresion s = subOptimoPresion(c);
    EXPECT_EQ(s, (SubOptimoPresion{e.indicePresion, e.presion, e.costo}));
    EXPECT_EQ(v.indicePresionOptima(c), e.indicePresion);
    EXPECT_EQ(v.presionOptima(c), e.presion);
    EXPECT_EQ(v.costoSubOptimo(c), e.costo);
  }
  // The separations that split off A alone take 15.0 atm; none takes 10 or 12.
  for (int c : {1, 5, 11, 17}) EXPECT_EQ(textoPresionCelda(v.presionOptima(c)), "15.0atm");
  for (int c = 1; c <= numeroCortes; ++c) {
    EXPECT_NE(v.indicePresionOptima(c), 3);
    EXPECT_NE(v.indicePresionOptima(c), 4);
  }
}

// Equal costs at two pressures keep the lower pressure; a strictly lower later
// cost replaces.
TEST(PresionOptima, AnEqualCostKeepsTheLowerPressure) {
  const struct {
    Dolares costos[numeroPresiones];
    int indice;
  } casos[] = {
      {{5, 5, 5, 5, 5}, 1},  // all equal: 6.8 atm
      {{9, 4, 7, 4, 4}, 2},  // 8.0 atm ties with 12.0 and 15.0
      {{9, 8, 7, 6, 6}, 4},  // 12.0 and 15.0 tie
      {{9, 8, 7, 6, 5}, 5},  // each one cheaper: the last
  };
  for (const auto& caso : casos) {
    Numerada<Dolares, numeroPresiones> costos;
    for (int k = 1; k <= numeroPresiones; ++k) costos(k) = caso.costos[k - 1];
    const SubOptimoPresion s = subOptimoPresion(costos);
    EXPECT_EQ(s.indicePresion, caso.indice);
    EXPECT_EQ(s.presion, Presiones(caso.indice));
    EXPECT_EQ(s.costo, costos(caso.indice));
  }
}

TEST(ProgramaPresionVariable, CostsSubOptimaAndTheOptimum) {
  const ProgramaPresionVariable v = programaPresionVariable();
  const ResultadoPrograma& r = v.resultado;
  EXPECT_EQ(r.costosCorte, v.costoSubOptimo);
  // From referencia.py.
  const Dolares secuencias[] = {134063, 127337, 189228, 188944, 470517, 441874, 205395, 599083, 221760, 209878, 600956, 568778, 648718, 620761, 610238, 585498};
  for (int s = 1; s <= numeroSecuencias; ++s)
    EXPECT_EQ(r.costosSecuencia(s), secuencias[s - 1]) << "sequence " << s;
  EXPECT_EQ(r.subOptimoMezcla(Mezcla::ABC), (Eleccion{127337, 2}));
  EXPECT_EQ(r.subOptimoMezcla(Mezcla::BCD), (Eleccion{188944, 4}));
  EXPECT_EQ(r.subOptimoMezcla(Mezcla::CDE), (Eleccion{441874, 6}));
  EXPECT_EQ(r.subOptimoMezcla(Mezcla::ABCD), (Eleccion{205395, 7}));
  EXPECT_EQ(r.subOptimoMezcla(Mezcla::BCDE), (Eleccion{568778, 12}));
  EXPECT_EQ(r.optimoGlobal, (Eleccion{585498, 16}));

  // ABCD/E, AB/CD, C/D, A/B: typed, and traced back from the optimum.
  const SecuenciaOptima tren{{{20, 11, 3, 1}}, {{20, 12, 3, 1}}, {{16, 7, 0, 0}}};
  EXPECT_EQ(v.secuenciaOptima, tren);
  EXPECT_EQ(secuenciaOptimaPresionVariable(), tren);
  EXPECT_EQ(trazarSecuenciaOptima(r), tren);
  // Its columns at 6.8, 8.0, 6.8 and 15.0 atm add up to the optimum.
  Dolares total = 0;
  const char* presiones[] = {"6.8atm", "8.0atm", "6.8atm", "15.0atm"};
  for (int n = 1; n <= 4; ++n) {
    total += v.costoSubOptimo(tren.secuenciaOptimaCte(n));
    EXPECT_EQ(textoPresionCelda(v.presionOptima(tren.secuenciaOptimaCte(n))), presiones[n - 1]);
  }
  EXPECT_EQ(total, 585498);
  // Lower than the best optimum at any one pressure (8.0 atm).
  EXPECT_LT(r.optimoGlobal.costo, programaPresion(2).resultado.optimoGlobal.costo);
}

}  // namespace
