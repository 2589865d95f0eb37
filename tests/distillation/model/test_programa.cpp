// The sequence programme: its results at each of the five pressures, the train
// traced back from the optimum against the typed train, and the rule for ties
// on costs made up for the purpose.

#include <gtest/gtest.h>

#include <string>

#include "distillation/model/programa.h"

using namespace destilacion;

namespace {

constexpr Mezcla mezclas[] = {Mezcla::ABC, Mezcla::BCD, Mezcla::CDE, Mezcla::ABCD, Mezcla::BCDE};

struct Esperado {
  int indicePresion;
  Dolares secuencias[numeroSecuencias];
  Eleccion elecciones[6];  // sub-optima of ABC, BCD, CDE, ABCD, BCDE, then the optimum
  SecuenciaOptima tren;
};

// From referencia.py, which finishes every mixture by a recursion over its splits.
const Esperado porPresion[] = {
    {1,  // 6.8 atm
     {225239, 489128, 198596, 199276, 470517, 441874, 605322, 609415, 321897, 307780, 600956, 578430, 1064199, 718663, 732097, 687883},
     {{225239, 1}, {198596, 3}, {441874, 6}, {307780, 10}, {578430, 12}, {687883, 16}},
     {{20, 14, 5, 2}, {20, 13, 5, 2}, {16, 10, 1, 0}}},  // ABCD/E ABC/D A/BC B/C
    {2,  // 8.0 atm
     {223049, 180607, 206353, 209792, 537560, 491888, 275790, 665333, 339263, 284596, 682364, 612357, 752002, 739751, 778453, 679827},
     {{180607, 2}, {206353, 3}, {491888, 6}, {275790, 7}, {612357, 12}, {679827, 16}},
     {{20, 11, 3, 1}, {20, 12, 3, 1}, {16, 7, 0, 0}}},  // ABCD/E AB/CD C/D A/B
    {3,  // 10.0 atm
     {239019, 194331, 228113, 229171, 528264, 501357, 291902, 677610, 358893, 297817, 726388, 655602, 791954, 747863, 836103, 725487},
     {{194331, 2}, {228113, 3}, {501357, 6}, {291902, 7}, {655602, 12}, {725487, 16}},
     {{20, 11, 3, 1}, {20, 12, 3, 1}, {16, 7, 0, 0}}},  // ABCD/E AB/CD C/D A/B
    {4,  // 12.0 atm
     {372570, 287734, 2670229, 2064655, 4947441, 9454959, 2691076, 3939796, 2225093, 1927416, 5383440, 9418542, 5394613, 3619168, 4145052, 8495070},
     {{287734, 2}, {2064655, 4}, {4947441, 5}, {1927416, 10}, {3939796, 8}, {3619168, 14}},
     {{18, 6, 4, 1}, {19, 6, 4, 1}, {14, 2, 0, 0}}},  // ABC/DE AB/C D/E A/B
    {5,  // 15.0 atm
     {156828, 142405, 304138, 265508, 759820, 689472, 307812, 912899, 298324, 278898, 992857, 835353, 990339, 924973, 876813, 845996},
     {{142405, 2}, {265508, 4}, {689472, 6}, {278898, 10}, {835353, 12}, {845996, 16}},
     {{20, 14, 6, 1}, {20, 13, 6, 1}, {16, 10, 2, 0}}},  // ABCD/E ABC/D AB/C A/B
};

void comprobarResultado(const ResultadoPrograma& r, const Dolares (&secuencias)[numeroSecuencias],
                        const Eleccion (&elecciones)[6]) {
  for (int s = 1; s <= numeroSecuencias; ++s)
    EXPECT_EQ(r.costosSecuencia(s), secuencias[s - 1]) << "sequence " << s;
  for (int m = 1; m <= numeroMezclas; ++m)
    EXPECT_EQ(r.subOptimoMezcla(mezclas[m - 1]), elecciones[m - 1]) << nombreMezcla(mezclas[m - 1]);
  EXPECT_EQ(r.optimoGlobal, elecciones[5]) << "optimum";
  EXPECT_EQ(r.secSubOptimoABC(), elecciones[0].secuencia);
  EXPECT_EQ(r.secSubOptimoBCD(), elecciones[1].secuencia);
  EXPECT_EQ(r.secSubOptimoCDE(), elecciones[2].secuencia);
  EXPECT_EQ(r.secSubOptimoABCD(), elecciones[3].secuencia);
  EXPECT_EQ(r.secSubOptimoBCDE(), elecciones[4].secuencia);
  EXPECT_EQ(r.secOptimoGlobal(), elecciones[5].secuencia);
}

TEST(Programa, EveryPressure) {
  for (const Esperado& e : porPresion) {
    SCOPED_TRACE("indicePresion " + std::to_string(e.indicePresion));
    const ProgramaPresion p = programaPresion(e.indicePresion);
    EXPECT_EQ(p.indicePresion, e.indicePresion);
    EXPECT_EQ(p.presion, Presiones(e.indicePresion));
    EXPECT_EQ(p.resultado.costosCorte, tablaCostos().costosCorte(e.indicePresion));
    comprobarResultado(p.resultado, e.secuencias, e.elecciones);
    EXPECT_EQ(p.secuenciaOptima, e.tren);
    EXPECT_EQ(secuenciaOptima(e.indicePresion), e.tren);
    EXPECT_EQ(trazarSecuenciaOptima(p.resultado), p.secuenciaOptima);
  }
  EXPECT_THROW(programaPresion(0), std::out_of_range);
  EXPECT_THROW(secuenciaOptima(6), std::out_of_range);
}

// At 12.0 atm the sums of sequences 6, 8 and 15 hold the copy's 7151275 (CD/E)
// and 3087429 (BC/DE), not the statement's values.
TEST(Programa, TwelveAtmSumsHoldTheCopysValues) {
  const ResultadoPrograma r = programaPresion(4).resultado;
  EXPECT_EQ(r.costosSecuencia(6), 7151275 + 2303684);
  EXPECT_EQ(r.costosSecuencia(8), 3087429 + 248757 + 603610);
  EXPECT_EQ(r.costosSecuencia(15), 205256 + r.subOptimoMezcla(Mezcla::BCDE).costo);
  EXPECT_EQ(r.secSubOptimoBCDE(), 8);
}

// Made-up costs: every separation costs the same, then one cost changed. With
// all equal, sequences of the same number of columns tie everywhere.
Numerada<Dolares, numeroCortes> costosIguales() {
  Numerada<Dolares, numeroCortes> c;
  for (Dolares& v : c) v = 1;
  return c;
}

TEST(Programa, TiesGoToTheLowestNumberedCandidate) {
  const struct Caso {
    const char* que;
    int corte;       // the Corte whose cost changes, 0 for none
    Dolares costo;   // its new cost
    Dolares secuencias[numeroSecuencias];
    Eleccion elecciones[6];
    SecuenciaOptima tren;
  } casos[] = {
      // Two-candidate ties on ABC, BCD, CDE; three-way ties on ABCD and BCDE, where
      // the ABCD value 3 also stands in every cell 8 to 12; four-way tie on the optimum.
      {"all equal", 0, 1,
       {2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4},
       {{2, 1}, {2, 3}, {2, 5}, {3, 7}, {3, 8}, {4, 13}},
       {{{17, 9, 4, 1}}, {{18, 9, 4, 1}}, {{13, 5, 0, 0}}}},  // AB/CDE, C/DE, D/E, A/B
      // Sequence 13 dearer: a three-way tie on the optimum, 14 15 16.
      {"AB/CDE dearer", 18, 2,
       {2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 5, 4, 4, 4},
       {{2, 1}, {2, 3}, {2, 5}, {3, 7}, {3, 8}, {4, 14}},
       {{{18, 5, 4, 2}}, {{19, 5, 4, 2}}, {{14, 1, 0, 0}}}},  // ABC/DE, A/BC, D/E, B/C
      // Sequence 8 dearer: BCDE ties between 11 and 12, the lower wins.
      {"BC/DE dearer", 15, 2,
       {2, 2, 2, 2, 2, 2, 3, 4, 3, 3, 3, 3, 4, 4, 4, 4},
       {{2, 1}, {2, 3}, {2, 5}, {3, 7}, {3, 11}, {4, 13}},
       {{{17, 9, 4, 1}}, {{18, 9, 4, 1}}, {{13, 5, 0, 0}}}},
      // A/BC dearer: ABC is no longer a tie, and its sub-optimum is the second cell.
      {"A/BC dearer", 5, 3,
       {4, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4},
       {{2, 2}, {2, 3}, {2, 5}, {3, 7}, {3, 8}, {4, 13}},
       {{{17, 9, 4, 1}}, {{18, 9, 4, 1}}, {{13, 5, 0, 0}}}},
      // Sequence 7 dearer: ABCD ties between 9 and 10, the lower wins, and
      // sequence 16 is built on that cost.
      {"AB/CD dearer", 12, 2,
       {2, 2, 2, 2, 2, 2, 4, 3, 3, 3, 3, 3, 4, 4, 4, 4},
       {{2, 1}, {2, 3}, {2, 5}, {3, 9}, {3, 8}, {4, 13}},
       {{{17, 9, 4, 1}}, {{18, 9, 4, 1}}, {{13, 5, 0, 0}}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    Numerada<Dolares, numeroCortes> costos = costosIguales();
    if (caso.corte != 0) costos(caso.corte) = caso.costo;
    const ResultadoPrograma r = programa(costos);
    comprobarResultado(r, caso.secuencias, caso.elecciones);
    EXPECT_EQ(trazarSecuenciaOptima(r), caso.tren);
  }
}

// A later candidate that is strictly cheaper wins over the earlier ones.
TEST(Programa, AStrictlyCheaperLaterCandidateWins) {
  Numerada<Dolares, numeroCortes> costos = costosIguales();
  costos(20) = 0;  // ABCD/E: sequence 16 = 0 + 3
  const ResultadoPrograma r = programa(costos);
  EXPECT_EQ(r.optimoGlobal, (Eleccion{3, 16}));
  EXPECT_EQ(trazarSecuenciaOptima(r),
            (SecuenciaOptima{{{20, 11, 3, 1}}, {{20, 12, 3, 1}}, {{16, 7, 0, 0}}}));
}

}  // namespace
