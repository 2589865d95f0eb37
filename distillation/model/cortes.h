#pragma once
// Example 2: the cheapest train of four distillation columns that splits the
// feed A, B, C, D, E into pure components, each column making one perfect cut.
//
// This file holds the vocabulary every example-2 screen shares: the 20
// separations (Corte) in their one fixed order, the five pressures, the mixtures
// that have a sub-optimum, the 16 sequences the programme forms, and the three
// cell numberings of the programme table. Every number here counts from 1, as
// the screens count: Corte 1..20, indicePresion 1..5, Secuencia 1..16, name
// cells lblISep 1..20, cost cells lblCte 1..20 (= Corte), sequence cells lblSec
// 1..16 (= Secuencia). A number out of range throws std::out_of_range.

#include <span>
#include <string_view>

#include "distillation/model/numerada.h"

namespace destilacion {

inline constexpr int numeroCortes = 20;
inline constexpr int numeroPresiones = 5;
inline constexpr int numeroSecuencias = 16;

// One separation by one column: feed = top product + bottom product.
struct Corte {
  int numero;                              // 1..20
  int nivel;                               // 1..4: two- to five-component feed
  std::string_view nombre;                 // "A/B": name cells, cost tables
  std::string_view nombreConBlancos;       // "A / B": the statement's grid
  std::string_view nombreEntreParentesis;  // "(A/B)": heads of the pressure grid
  std::string_view alimentacion;           // "AB"
  std::string_view superior;               // "A"
  std::string_view inferior;               // "B"
};

// Corte 1..20 in the fixed order A/B, B/C, C/D, D/E, A/BC, AB/C, B/CD, BC/D,
// C/DE, CD/E, A/BCD, AB/CD, ABC/D, B/CDE, BC/DE, BCD/E, A/BCDE, AB/CDE, ABC/DE,
// ABCD/E. Level 1 is Corte 1-4, level 2 5-10, level 3 11-16, level 4 17-20.
const Corte& corte(int numero);
const Numerada<Corte, numeroCortes>& cortes();

// First and last Corte of a level 1..4 (1-4, 5-10, 11-16, 17-20).
int primerCorteNivel(int nivel);
int ultimoCorteNivel(int nivel);

// Presiones(k), k = indicePresion 1..5: 6.8, 8.0, 10.0, 12.0, 15.0 atm.
inline constexpr Numerada<double, numeroPresiones> Presiones{{6.8, 8.0, 10.0, 12.0, 15.0}};

// The indicePresion (1..5) of one of the five pressures; any other value
// throws std::out_of_range.
int indicePresion(double presion);

// The mixtures that can be split in more than one way and so have a
// sub-optimum, in the screens' order; the whole feed ABCDE has the optimum.
enum class Mezcla { ABC = 1, BCD, CDE, ABCD, BCDE };
inline constexpr int numeroMezclas = 5;
std::string_view nombreMezcla(Mezcla m);  // "ABC" .. "BCDE"

// The sequences (cells) among which a mixture's sub-optimum is chosen, in
// increasing order: ABC 1, 2; BCD 3, 4; CDE 5, 6; ABCD 7, 9, 10; BCDE 8, 11, 12.
std::span<const int> candidatos(Mezcla m);
// Sequences 13, 14, 15, 16: the whole feed ABCDE.
std::span<const int> candidatosOptimo();

// How one product of a sequence's first column is finished: by one column
// (a two-component product) or by the sub-optimum of a mixture. A product of a
// single component needs nothing and is not listed.
struct Parte {
  enum class Tipo { corte, subOptimo } tipo;
  int corte;     // Corte number when tipo is corte
  Mezcla mezcla; // when tipo is subOptimo
};

// Secuencia s: its first column (cabeza) and how its products are finished.
// Its cost is the cost of the head plus the cost of each part.
struct Secuencia {
  int numero;                    // 1..16 = sequence cell lblSec
  int columnas;                  // 2, 3 or 4
  int cabeza;                    // Corte of the first column
  std::string_view alimentacion; // "ABC" .. "ABCDE"
  int cantidadPartes;            // 1 or 2
  Parte partes[2];               // the first cantidadPartes are used

  std::span<const Parte> listaPartes() const { return {partes, static_cast<std::size_t>(cantidadPartes)}; }
};
const Secuencia& secuencia(int numero);

// Cell numberings. The sequence headed by Corte c (0 for c = 1..4, which head
// none); the Corte heading sequence s; the name cell lblISep of Corte c (c for
// c = 1..4, else its sequence + 4); the Corte whose name a name cell shows.
int secuenciaDeCorte(int corte);
int corteDeSecuencia(int secuencia);
int celdaNombreDeCorte(int corte);
int corteDeCeldaNombre(int celda);

}  // namespace destilacion
