// The separations, their names in every form the screens show, the sequences
// and the three cell numberings of the programme table.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "distillation/model/cortes.h"

using namespace destilacion;

namespace {

TEST(Cortes, NamesInEveryFormAndTheirProducts) {
  // The rows follow the separation numbering; nivel is the number of letters in the feed minus
  // one, so A/BC with feed ABC has nivel 2.
  const struct {
    const char *nombre, *conBlancos, *parentesis, *alimentacion, *superior, *inferior;
    int nivel;
  } esperados[] = {
      {"A/B", "A / B", "(A/B)", "AB", "A", "B", 1},
      {"B/C", "B / C", "(B/C)", "BC", "B", "C", 1},
      {"C/D", "C / D", "(C/D)", "CD", "C", "D", 1},
      {"D/E", "D / E", "(D/E)", "DE", "D", "E", 1},
      {"A/BC", "A / BC", "(A/BC)", "ABC", "A", "BC", 2},
      {"AB/C", "AB / C", "(AB/C)", "ABC", "AB", "C", 2},
      {"B/CD", "B / CD", "(B/CD)", "BCD", "B", "CD", 2},
      {"BC/D", "BC / D", "(BC/D)", "BCD", "BC", "D", 2},
      {"C/DE", "C / DE", "(C/DE)", "CDE", "C", "DE", 2},
      {"CD/E", "CD / E", "(CD/E)", "CDE", "CD", "E", 2},
      {"A/BCD", "A / BCD", "(A/BCD)", "ABCD", "A", "BCD", 3},
      {"AB/CD", "AB / CD", "(AB/CD)", "ABCD", "AB", "CD", 3},
      {"ABC/D", "ABC / D", "(ABC/D)", "ABCD", "ABC", "D", 3},
      {"B/CDE", "B / CDE", "(B/CDE)", "BCDE", "B", "CDE", 3},
      {"BC/DE", "BC / DE", "(BC/DE)", "BCDE", "BC", "DE", 3},
      {"BCD/E", "BCD / E", "(BCD/E)", "BCDE", "BCD", "E", 3},
      {"A/BCDE", "A / BCDE", "(A/BCDE)", "ABCDE", "A", "BCDE", 4},
      {"AB/CDE", "AB / CDE", "(AB/CDE)", "ABCDE", "AB", "CDE", 4},
      {"ABC/DE", "ABC / DE", "(ABC/DE)", "ABCDE", "ABC", "DE", 4},
      {"ABCD/E", "ABCD / E", "(ABCD/E)", "ABCDE", "ABCD", "E", 4},
  };
  // Row c - 1 of esperados describes corte(c), so the table must hold numeroCortes rows.
  for (int c = 1; c <= numeroCortes; ++c) {
    SCOPED_TRACE("Corte " + std::to_string(c));
    const auto& e = esperados[c - 1];
    const Corte& k = corte(c);
    EXPECT_EQ(k.numero, c);
    EXPECT_EQ(k.nombre, e.nombre);
    EXPECT_EQ(k.nombreConBlancos, e.conBlancos);
    EXPECT_EQ(k.nombreEntreParentesis, e.parentesis);
    EXPECT_EQ(k.alimentacion, e.alimentacion);
    EXPECT_EQ(k.superior, e.superior);
    EXPECT_EQ(k.inferior, e.inferior);
    EXPECT_EQ(k.nivel, e.nivel);
    // Each separation lies within its level's range, for example level 2 spans separations 5 to
    // 10.
    EXPECT_GE(c, primerCorteNivel(k.nivel));
    EXPECT_LE(c, ultimoCorteNivel(k.nivel));
  }
  // Numbering is 1-based with 20 separations, so both 0 and 21 throw.
  EXPECT_THROW(corte(0), std::out_of_range);
  EXPECT_THROW(corte(21), std::out_of_range);
}

TEST(Cortes, PressuresAndTheirIndex) {
  // There are five pressures at indices 1 to 5; a value not in the list, such as 7.0, has no
  // index.
  const double presiones[] = {6.8, 8.0, 10.0, 12.0, 15.0};
  for (int k = 1; k <= numeroPresiones; ++k) {
    // The doubles are compared exactly, so Presiones must return these same literals.
    EXPECT_EQ(Presiones(k), presiones[k - 1]);
    EXPECT_EQ(indicePresion(presiones[k - 1]), k);
  }
  EXPECT_THROW(indicePresion(7.0), std::out_of_range);
  EXPECT_THROW(Presiones(6), std::out_of_range);
}

// The composition of the 16 sequences, written as their columns: the head and
// then each product finished by one column or by a mixture's sub-optimum.
TEST(Secuencias, HeadFeedAndParts) {
  // The rows are in sequence order; cabeza is the head separation's number.
  const struct {
    int columnas, cabeza;
    const char* alimentacion;
    const char* partes;  // "c2" one column, "ABC" a sub-optimum
  } esperadas[] = {
      {2, 5, "ABC", "c2"},         {2, 6, "ABC", "c1"},          {2, 7, "BCD", "c3"},
      {2, 8, "BCD", "c2"},         {2, 9, "CDE", "c4"},          {2, 10, "CDE", "c3"},
      {3, 12, "ABCD", "c1 c3"},    {3, 15, "BCDE", "c2 c4"},     {3, 11, "ABCD", "BCD"},
      {3, 13, "ABCD", "ABC"},      {3, 14, "BCDE", "CDE"},       {3, 16, "BCDE", "BCD"},
      {4, 18, "ABCDE", "c1 CDE"},  {4, 19, "ABCDE", "c4 ABC"},   {4, 17, "ABCDE", "BCDE"},
      {4, 20, "ABCDE", "ABCD"},
  };
  // For example, sequence 1 has head 5 (A/BC), and its remaining BC is finished by one column,
  // separation 2 (B/C).
  for (int s = 1; s <= numeroSecuencias; ++s) {
    SCOPED_TRACE("sequence " + std::to_string(s));
    const Secuencia& q = secuencia(s);
    const auto& e = esperadas[s - 1];
    EXPECT_EQ(q.numero, s);
    EXPECT_EQ(q.columnas, e.columnas);
    EXPECT_EQ(q.cabeza, e.cabeza);
    EXPECT_EQ(q.alimentacion, e.alimentacion);
    // A sequence's feed must equal the feed of its head separation.
    EXPECT_EQ(corte(q.cabeza).alimentacion, e.alimentacion);
    std::string partes;
    // The parts are written space-separated: one column as "c" plus its separation number, a
    // mixture by its name, so sequence 13 gives "c1 CDE".
    for (const Parte& p : q.listaPartes()) {
      if (!partes.empty()) partes += ' ';
      partes += p.tipo == Parte::Tipo::corte ? "c" + std::to_string(p.corte)
                                             : std::string(nombreMezcla(p.mezcla));
    }
    EXPECT_EQ(partes, e.partes);
  }
}

TEST(Secuencias, CandidatesOfEachMixture) {
  // Every number is followed by a space, so the expected strings end with one, and an empty span
  // gives an empty string.
  const auto lista = [](std::span<const int> s) {
    std::string t;
    for (int n : s) t += std::to_string(n) + " ";
    return t;
  };
  EXPECT_EQ(lista(candidatos(Mezcla::ABC)), "1 2 ");
  EXPECT_EQ(lista(candidatos(Mezcla::BCD)), "3 4 ");
  EXPECT_EQ(lista(candidatos(Mezcla::CDE)), "5 6 ");
  EXPECT_EQ(lista(candidatos(Mezcla::ABCD)), "7 9 10 ");
  EXPECT_EQ(lista(candidatos(Mezcla::BCDE)), "8 11 12 ");
  // The four sequences fed with ABCDE, 13 to 16, are the candidates for the overall optimum.
  EXPECT_EQ(lista(candidatosOptimo()), "13 14 15 16 ");
  // Every candidate of a mixture is fed with that mixture.
  for (Mezcla m : {Mezcla::ABC, Mezcla::BCD, Mezcla::CDE, Mezcla::ABCD, Mezcla::BCDE})
    for (int s : candidatos(m)) EXPECT_EQ(secuencia(s).alimentacion, nombreMezcla(m));
}

// The rows of the programme table: in every row the name cell, the cost cell
// and the sequence cell belong to the same head separation.
TEST(Celdas, TheThreeNumberingsOfEveryRow) {
  // secuencia is 0 for the level-1 separations, which head no sequence.
  const struct {
    int corte, celdaNombre, secuencia;
  } filas[] = {
      {1, 1, 0},   {2, 2, 0},   {3, 3, 0},   {4, 4, 0},                                 // block 1
      {5, 5, 1},   {6, 6, 2},   {7, 7, 3},   {8, 8, 4},   {9, 9, 5},   {10, 10, 6},     // block 2
      {11, 13, 9}, {12, 11, 7}, {13, 14, 10}, {14, 15, 11}, {15, 12, 8}, {16, 16, 12},  // block 3
      {17, 19, 15}, {18, 17, 13}, {19, 18, 14}, {20, 20, 16},                           // block 4
  };
  // In blocks 3 and 4 the numberings diverge, for example separation 11 (A/BCD) sits in name cell
  // 13 and heads sequence 9.
  for (const auto& f : filas) {
    SCOPED_TRACE("Corte " + std::to_string(f.corte));
    EXPECT_EQ(celdaNombreDeCorte(f.corte), f.celdaNombre);
    EXPECT_EQ(corteDeCeldaNombre(f.celdaNombre), f.corte);
    EXPECT_EQ(secuenciaDeCorte(f.corte), f.secuencia);
    // The reverse lookup is checked only for nonzero entries, since 0 is no sequence number.
    if (f.secuencia != 0) {
      EXPECT_EQ(corteDeSecuencia(f.secuencia), f.corte);
    }
  }
  // There are 20 separations and 16 sequences, and cells count from 1, so these three lookups
  // throw.
  EXPECT_THROW(celdaNombreDeCorte(21), std::out_of_range);
  EXPECT_THROW(corteDeCeldaNombre(0), std::out_of_range);
  EXPECT_THROW(corteDeSecuencia(17), std::out_of_range);
}

}  // namespace
