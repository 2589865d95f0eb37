#pragma once
// Example 1: a liquid-liquid extraction train of three extractors in series.
//
// The feed, Q lb/h at solute concentration x(F), enters extractor 3 and leaves
// extractor 1; extractor n takes fresh wash solvent W(n). Stage n takes the
// raffinate concentration x(n+1) in and gives x(n) out. The profit of a stage is
// the solute it removes less the solvent it uses, valued in solute:
//     Pn = Q[x(n+1) - x(n)] - L·W(n)   (+ P1[x(2)] on stage 2).
//
// Indices follow the program's tables: inputs j = 1..21, outputs i = 1..100,
// graph points k = 1..20. Nothing here knows about windows.

#include <array>

namespace extraccion {

// Model constants.
inline constexpr double Q = 1000.0;  // feed flow, lb/h
inline constexpr double L = 0.05;    // solvent cost over solute value
inline constexpr double xF = 0.2;    // feed concentration (input of stage 3)

// Coefficients of the equilibrium curve y(x) = a4·x⁴ + a3·x³ + a2·x² + a1·x − a0.
inline constexpr double a4 = 606.8;
inline constexpr double a3 = 199.3;
inline constexpr double a2 = 10.2;
inline constexpr double a1 = 2.1;
inline constexpr double a0 = 0.002;

// The grids of the stage searches.
inline constexpr int numeroEntradas = 21;  // j = 1..21
inline constexpr int numeroSalidas = 100;  // i = 1..100

// Input concentration x(n+1) = j/100 (0.01 .. 0.21).
constexpr double mallaEntrada(int j) { return j / 100.0; }
// Output concentration x(n) = i/500 (0.002 .. 0.2); i = 5j is exactly input j.
constexpr double mallaSalida(int i) { return i / 500.0; }

// The two stages whose objective is computed (stage 3 only has stored values).
enum class Etapa { uno = 1, dos = 2 };

// Extract concentration in equilibrium with the raffinate x.
double equilibrio(double x);

// Wash solvent W = Q·(xIn − xOut) / y(xOut); negative when xOut lies above xIn.
double solvente(double xIn, double xOut);

// Stage-1 objective Q·(xIn − xOut) − W·L with W = solvente(xIn, xOut).
double objetivoEtapa1(double xIn, double xOut);

// Stage-2 objective: the stage-1 expression plus tablaP1(indiceP1), added last.
double objetivoEtapa2(double xIn, double xOut, int indiceP1);

// The stage objective at one point, as a table row shows it: on stage 2 the
// P1 term is the tablaP1 entry of the output index of xOut (indiceSalida).
// Stage 3 has no computed objective; asking for it is a programming error.
double objetivoEtapa(Etapa etapa, double xIn, double xOut);

// t rounded to the nearest whole number, an exact half going to the even
// neighbour (13.5 -> 14, 18.5 -> 18, 44.50000000000001 -> 45).
int redondeoPar(double t);

// Index i of the output grid nearest to x (x·500 rounded by redondeoPar).
int indiceSalida(double x);

// tablaP1(i): the best stage-1 objective P1[x(2)] at x(2) = i/500, i = 1..100,
// over the outputs k/500 with k <= i; 0 where none is positive (i = 1..11).
// Outside 1..100 there is no entry and the result is 0.
double tablaP1(int i);

// All 100 entries; element i-1 is tablaP1(i).
const std::array<double, numeroSalidas>& tablaP1Completa();

// The three values a table row shows for one input: x*, W*, P*.
struct FilaResultado {
  double salida = 0;
  double solvente = 0;
  double objetivo = 0;
};

}  // namespace extraccion
