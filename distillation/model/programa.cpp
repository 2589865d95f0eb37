#include "distillation/model/programa.h"

#include <algorithm>
#include <array>
#include <functional>

#include "distillation/model/menor_costo.h"

namespace destilacion {

namespace {

// The cheapest of a mixture's sequences; cost and cell from the same one.
Eleccion elegir(const ResultadoPrograma& r, std::span<const int> secuencias) {
  std::array<Dolares, 4> costos{};
  for (std::size_t n = 0; n < secuencias.size(); ++n) costos[n] = r.costosSecuencia(secuencias[n]);
  const int k = posicionMenorCosto(std::span(costos).first(secuencias.size()));
  return {costos[k - 1], secuencias[k - 1]};
}

// Sequence s: its head plus the cost of each part, from costs already known.
Dolares costoSecuencia(const ResultadoPrograma& r, int s) {
  const Secuencia& q = secuencia(s);
  Dolares total = r.costosCorte(q.cabeza);
  for (const Parte& p : q.listaPartes())
    total += p.tipo == Parte::Tipo::corte ? r.costosCorte(p.corte) : r.subOptimoMezcla(p.mezcla).costo;
  return total;
}

// The typed optimal trains, by indicePresion.
const Numerada<SecuenciaOptima, numeroPresiones> trenesTipeados{{{
    {{{20, 14, 5, 2}}, {{20, 13, 5, 2}}, {{16, 10, 1, 0}}},  // 6.8 atm: ABCD/E, ABC/D, A/BC, B/C
    {{{20, 11, 3, 1}}, {{20, 12, 3, 1}}, {{16, 7, 0, 0}}},   // 8.0 atm: ABCD/E, AB/CD, C/D, A/B
    {{{20, 11, 3, 1}}, {{20, 12, 3, 1}}, {{16, 7, 0, 0}}},   // 10.0 atm: the same train
    {{{18, 6, 4, 1}}, {{19, 6, 4, 1}}, {{14, 2, 0, 0}}},     // 12.0 atm: ABC/DE, AB/C, D/E, A/B
    {{{20, 14, 6, 1}}, {{20, 13, 6, 1}}, {{16, 10, 2, 0}}},  // 15.0 atm: ABCD/E, ABC/D, AB/C, A/B
}}};

// Every column at its cheapest pressure: ABCD/E, AB/CD, C/D, A/B.
const SecuenciaOptima trenPresionVariable{{{20, 11, 3, 1}}, {{20, 12, 3, 1}}, {{16, 7, 0, 0}}};

}  // namespace

ResultadoPrograma programa(const Numerada<Dolares, numeroCortes>& costosCorte) {
  ResultadoPrograma r;
  r.costosCorte = costosCorte;
  const auto sumar = [&r](int desde, int hasta) {
    for (int s = desde; s <= hasta; ++s) r.costosSecuencia(s) = costoSecuencia(r, s);
  };
  const auto subOptimos = [&r](std::initializer_list<Mezcla> mezclas) {
    for (Mezcla m : mezclas) r.subOptimoMezcla(m) = elegir(r, candidatos(m));
  };

  sumar(1, 8);  // two columns, and the two three-column sequences of single columns
  subOptimos({Mezcla::ABC, Mezcla::BCD, Mezcla::CDE});
  sumar(9, 14);  // built on a three-component sub-optimum
  subOptimos({Mezcla::ABCD, Mezcla::BCDE});
  sumar(15, 16);  // built on a four-component sub-optimum
  r.optimoGlobal = elegir(r, candidatosOptimo());
  return r;
}

SecuenciaOptima trazarSecuenciaOptima(const ResultadoPrograma& r) {
  std::array<int, 4> columnas{};
  std::size_t cuantas = 0;
  const std::function<void(int)> recorrer = [&](int s) {
    const Secuencia& q = secuencia(s);
    columnas.at(cuantas++) = q.cabeza;
    for (const Parte& p : q.listaPartes()) {
      if (p.tipo == Parte::Tipo::corte)
        columnas.at(cuantas++) = p.corte;
      else
        recorrer(r.subOptimoMezcla(p.mezcla).secuencia);
    }
  };
  recorrer(r.optimoGlobal.secuencia);
  std::sort(columnas.begin(), columnas.end(), std::greater<>());

  SecuenciaOptima tren;
  for (int n = 1; n <= 4; ++n) {
    const int c = columnas[n - 1];
    tren.secuenciaOptimaCte(n) = c;
    tren.secuenciaOptimaISep(n) = celdaNombreDeCorte(c);
    tren.secuenciaOptimaSec(n) = secuenciaDeCorte(c);
  }
  return tren;
}

const SecuenciaOptima& secuenciaOptima(int indicePresion) { return trenesTipeados(indicePresion); }

const SecuenciaOptima& secuenciaOptimaPresionVariable() { return trenPresionVariable; }

ProgramaPresion programaPresion(int indicePresion) {
  return {indicePresion, Presiones(indicePresion),
          programa(tablaCostos().costosCorte(indicePresion)), secuenciaOptima(indicePresion)};
}

}  // namespace destilacion
