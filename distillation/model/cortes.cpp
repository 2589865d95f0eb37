/*
 * Holds the example-2 tables as constexpr data and answers lookups on them: the 20 cuts, the 16
 * sequences and how each is completed, and the candidate sequences of every mixture. Lookups by
 * number go through Numerada. The level bounds and the cell conversions check their argument with
 * comprobar, and every failed lookup throws std::out_of_range. The name-cell numbering ties the
 * two tables together: cells 1..4 show the level-1 cuts, and cells 5..20 show the heads of
 * sequences 1..16.
 */
#include "distillation/model/cortes.h"

#include <array>
#include <stdexcept>

namespace destilacion {

namespace {

// Each row holds number, level, the three name forms, then feed, top and bottom, where feed = top
// + bottom.
constexpr Numerada<Corte, numeroCortes> tablaCortes{{{
    {1, 1, "A/B", "A / B", "(A/B)", "AB", "A", "B"},
    {2, 1, "B/C", "B / C", "(B/C)", "BC", "B", "C"},
    {3, 1, "C/D", "C / D", "(C/D)", "CD", "C", "D"},
    {4, 1, "D/E", "D / E", "(D/E)", "DE", "D", "E"},
    {5, 2, "A/BC", "A / BC", "(A/BC)", "ABC", "A", "BC"},
    {6, 2, "AB/C", "AB / C", "(AB/C)", "ABC", "AB", "C"},
    {7, 2, "B/CD", "B / CD", "(B/CD)", "BCD", "B", "CD"},
    {8, 2, "BC/D", "BC / D", "(BC/D)", "BCD", "BC", "D"},
    {9, 2, "C/DE", "C / DE", "(C/DE)", "CDE", "C", "DE"},
    {10, 2, "CD/E", "CD / E", "(CD/E)", "CDE", "CD", "E"},
    {11, 3, "A/BCD", "A / BCD", "(A/BCD)", "ABCD", "A", "BCD"},
    {12, 3, "AB/CD", "AB / CD", "(AB/CD)", "ABCD", "AB", "CD"},
    {13, 3, "ABC/D", "ABC / D", "(ABC/D)", "ABCD", "ABC", "D"},
    {14, 3, "B/CDE", "B / CDE", "(B/CDE)", "BCDE", "B", "CDE"},
    {15, 3, "BC/DE", "BC / DE", "(BC/DE)", "BCDE", "BC", "DE"},
    {16, 3, "BCD/E", "BCD / E", "(BCD/E)", "BCDE", "BCD", "E"},
    {17, 4, "A/BCDE", "A / BCDE", "(A/BCDE)", "ABCDE", "A", "BCDE"},
    {18, 4, "AB/CDE", "AB / CDE", "(AB/CDE)", "ABCDE", "AB", "CDE"},
    {19, 4, "ABC/DE", "ABC / DE", "(ABC/DE)", "ABCDE", "ABC", "DE"},
    {20, 4, "ABCD/E", "ABCD / E", "(ABCD/E)", "ABCDE", "ABCD", "E"},
}}};

// A column part reads only its Corte; its mixture is a filler set to ABC.
constexpr Parte columna(int c) { return {Parte::Tipo::corte, c, Mezcla::ABC}; }
// For example, sequence 7 heads with Corte 12, AB/CD, and finishes AB by Corte 1 and CD by Corte
// 3, so it has three columns.
constexpr Parte subOptimo(Mezcla m) { return {Parte::Tipo::subOptimo, 0, m}; }

// Sequence s = head + the parts that finish its products.
constexpr Numerada<Secuencia, numeroSecuencias> tablaSecuencias{{{
    {1, 2, 5, "ABC", 1, {columna(2)}},
    {2, 2, 6, "ABC", 1, {columna(1)}},
    {3, 2, 7, "BCD", 1, {columna(3)}},
    {4, 2, 8, "BCD", 1, {columna(2)}},
    {5, 2, 9, "CDE", 1, {columna(4)}},
    {6, 2, 10, "CDE", 1, {columna(3)}},
    {7, 3, 12, "ABCD", 2, {columna(1), columna(3)}},
    {8, 3, 15, "BCDE", 2, {columna(2), columna(4)}},
    {9, 3, 11, "ABCD", 1, {subOptimo(Mezcla::BCD)}},
    {10, 3, 13, "ABCD", 1, {subOptimo(Mezcla::ABC)}},
    {11, 3, 14, "BCDE", 1, {subOptimo(Mezcla::CDE)}},
    {12, 3, 16, "BCDE", 1, {subOptimo(Mezcla::BCD)}},
    {13, 4, 18, "ABCDE", 2, {columna(1), subOptimo(Mezcla::CDE)}},
    {14, 4, 19, "ABCDE", 2, {columna(4), subOptimo(Mezcla::ABC)}},
    {15, 4, 17, "ABCDE", 1, {subOptimo(Mezcla::BCDE)}},
    {16, 4, 20, "ABCDE", 1, {subOptimo(Mezcla::ABCD)}},
}}};

// A mixture's candidates are the sequences with that feed. ABCD's 7, 9 and 10 are headed by AB/CD,
// A/BCD and ABC/D.
constexpr std::array<int, 2> candidatosABC{1, 2};
constexpr std::array<int, 2> candidatosBCD{3, 4};
constexpr std::array<int, 2> candidatosCDE{5, 6};
constexpr std::array<int, 3> candidatosABCD{7, 9, 10};
constexpr std::array<int, 3> candidatosBCDE{8, 11, 12};
constexpr std::array<int, 4> candidatosABCDE{13, 14, 15, 16};

// Both bounds are inclusive; que becomes the message of the exception.
void comprobar(int valor, int desde, int hasta, const char* que) {
  if (valor < desde || valor > hasta) throw std::out_of_range(que);
}

}  // namespace

const Corte& corte(int numero) { return tablaCortes(numero); }
const Numerada<Corte, numeroCortes>& cortes() { return tablaCortes; }

// For example, level 2 gives Corte 5, A/BC, and ultimoCorteNivel gives Corte 10.
int primerCorteNivel(int nivel) {
  static constexpr int primeros[] = {1, 5, 11, 17};
  comprobar(nivel, 1, 4, "primerCorteNivel: level 1..4");
  return primeros[nivel - 1];
}

int ultimoCorteNivel(int nivel) {
  static constexpr int ultimos[] = {4, 10, 16, 20};
  comprobar(nivel, 1, 4, "ultimoCorteNivel: level 1..4");
  return ultimos[nivel - 1];
}

// Matches by exact equality with the Presiones values.
int indicePresion(double presion) {
  for (int k = 1; k <= numeroPresiones; ++k)
    if (Presiones(k) == presion) return k;
  throw std::out_of_range("indicePresion: not one of the five pressures");
}

// Each enumerator returns; a value cast from outside the enum reaches the throw.
std::string_view nombreMezcla(Mezcla m) {
  switch (m) {
    case Mezcla::ABC: return "ABC";
    case Mezcla::BCD: return "BCD";
    case Mezcla::CDE: return "CDE";
    case Mezcla::ABCD: return "ABCD";
    case Mezcla::BCDE: return "BCDE";
  }
  throw std::out_of_range("nombreMezcla: not a mixture");
}

std::span<const int> candidatos(Mezcla m) {
  switch (m) {
    case Mezcla::ABC: return candidatosABC;
    case Mezcla::BCD: return candidatosBCD;
    case Mezcla::CDE: return candidatosCDE;
    case Mezcla::ABCD: return candidatosABCD;
    case Mezcla::BCDE: return candidatosBCDE;
  }
  throw std::out_of_range("candidatos: not a mixture");
}

std::span<const int> candidatosOptimo() { return candidatosABCDE; }

const Secuencia& secuencia(int numero) { return tablaSecuencias(numero); }

// Cortes 5..20 each head exactly one sequence, so the linear scan returns 0 only for Cortes 1..4.
int secuenciaDeCorte(int corte) {
  comprobar(corte, 1, numeroCortes, "secuenciaDeCorte: Corte 1..20");
  for (const Secuencia& s : tablaSecuencias)
    if (s.cabeza == corte) return s.numero;
  return 0;  // a two-component separation heads no sequence
}

int corteDeSecuencia(int secuencia) { return tablaSecuencias(secuencia).cabeza; }

// For example, Corte 11 heads sequence 9, so its name cell is 13; corteDeCeldaNombre(13) then
// returns Corte 11.
int celdaNombreDeCorte(int corte) {
  const int s = secuenciaDeCorte(corte);
  return s == 0 ? corte : s + 4;
}

int corteDeCeldaNombre(int celda) {
  comprobar(celda, 1, numeroCortes, "corteDeCeldaNombre: name cell 1..20");
  return celda <= 4 ? celda : corteDeSecuencia(celda - 4);
}

}  // namespace destilacion
