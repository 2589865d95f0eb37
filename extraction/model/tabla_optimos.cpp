/*
 * Holds the stored stage optima as constant arrays behind TablaOptimos, which finds the row of
 * input j by its offset from the first row's input. rutaOptima starts from the single stage-3 row
 * and follows each optimal output to the row of the stage below. Every x* on that path must
 * therefore be an input that the next stage's table holds, or fila throws. The tables and the path
 * are built once and returned by reference.
 */
#include "extraction/model/tabla_optimos.h"

#include <cmath>
#include <stdexcept>

namespace extraccion {

namespace {

// x(2), x*(1), W*(1), P1[x(2)]*
constexpr std::array<FilaOptimo, 18> optimosEtapa1{{
    {0.03, 0.026, 63.2157306389863, 0.839213468050685},
    {0.04, 0.03, 131.487930039164, 3.42560349804178},
    {0.05, 0.032, 217.36048977912, 7.13197551104398},
    {0.06, 0.036, 247.073894120745, 11.6463052939627},
    {0.07, 0.038, 305.54745234885, 16.7226273825575},
    {0.08, 0.042, 314.447933751961, 22.2776033124019},
    {0.09, 0.044, 355.490390278124, 28.2254804860938},
    {0.1, 0.046, 390.457832131418, 34.4771083934291},
    {0.11, 0.048, 420.159717481322, 40.9920141259339},
    {0.12, 0.05, 445.278458064311, 47.7360770967844},
    {0.13, 0.052, 466.393750216259, 54.680312489187},
    {0.14, 0.054, 484.00141870323, 61.7999290648385},
    {0.15, 0.056, 498.528172543316, 69.0735913728342},
    {0.16, 0.058, 510.343278903558, 76.4828360548221},
    {0.17, 0.06, 519.767887915816, 84.0116056042092},
    {0.18, 0.06, 567.019514089981, 91.6490242955009},
    {0.19, 0.062, 571.75056121903, 99.4124719390485},
    {0.2, 0.064, 574.797867788213, 107.260106610589},
}};

// x(3), x*(2), W*(2), P2[x(3)]*
constexpr std::array<FilaOptimo, 18> optimosEtapa2{{
    {0.03, 0.026, 63.2157306389863, 1.09192837402158},
    {0.04, 0.032, 96.6046621240535, 4.42858709587335},
    {0.05, 0.038, 114.580294630819, 9.08137582715608},
    {0.06, 0.042, 148.949021250929, 14.6632731351037},
    {0.07, 0.048, 149.088932009501, 20.8850871871196},
    {0.08, 0.052, 167.423397513529, 27.6105050365084},
    {0.09, 0.056, 180.318700707157, 34.739445412868},
    {0.1, 0.06, 189.00650469666, 42.1959800591297},
    {0.11, 0.062, 214.406460457136, 49.8965077122695},
    {0.12, 0.066, 216.135713685376, 57.825513275469},
    {0.13, 0.07, 215.897879266797, 65.9277334192177},
    {0.14, 0.074, 214.138183147026, 74.1992347594766},
    {0.15, 0.076, 228.220877639997, 82.6072261475827},
    {0.16, 0.08, 223.353802071365, 91.1099132088336},
    {0.17, 0.082, 233.975850909864, 99.7513162044036},
    {0.18, 0.084, 243.21780726728, 108.461723824028},
    {0.19, 0.088, 235.025378707386, 117.247016746981},
    {0.2, 0.09, 241.906124554631, 126.130174258362},
}};

// x(F), x*(3), W*(3), P3[x(F)]*: the maximum of tablaEtapa3
constexpr std::array<FilaOptimo, 1> optimosEtapa3{{
    {0.2, 0.1, 568.762, 106.184},
}};

// Rounds to nearest, so a product that lands just below a whole number in floating point still
// maps to that number, not to the one below.
int indiceEntrada(double x) { return static_cast<int>(std::lround(x * 100)); }

}  // namespace

const FilaOptimo& TablaOptimos::fila(int j) const {
  // Rows step by 0.01 from the first input, so the index is an offset: stages 1 and 2 start at j
  // 3, which makes j 10 element 7.
  const int primera = indiceEntrada(filas.front().entrada);
  // Stage 3 starts and ends at j 20, so it accepts only 20.
  if (j < primera || j - primera >= static_cast<int>(filas.size()))
    throw std::out_of_range("TablaOptimos::fila: no row for this input");
  return filas[j - primera];
}

const TablaOptimos& tablaOptimos(int etapa) {
  static const std::array<TablaOptimos, 3> tablas{{
      {1, optimosEtapa1},
      {2, optimosEtapa2},
      {3, optimosEtapa3},
  }};
  if (etapa < 1 || etapa > 3) throw std::out_of_range("tablaOptimos: stage 1, 2 or 3");
  return tablas[etapa - 1];
}

const std::array<PasoRuta, 3>& rutaOptima() {
  static const std::array<PasoRuta, 3> ruta = [] {
    std::array<PasoRuta, 3> r{};
    const FilaOptimo* fila = &tablaOptimos(3).filas.front();
    r[0] = {3, indiceEntrada(fila->entrada), fila};
    for (int etapa = 2; etapa >= 1; --etapa) {
      // The optimal output of the stage above is this stage's input.
      const int j = indiceEntrada(fila->salidaOptima);
      // Example: stage 2 receives j 10 from stage 3's x* 0.1 and gives 0.06; stage 1 then receives
      // j 6.
      fila = &tablaOptimos(etapa).fila(j);
      // 3 - etapa places stage 2 at index 1 and stage 1 at index 2, after stage 3 at index 0.
      r[3 - etapa] = {etapa, j, fila};
    }
    return r;
  }();
  return ruta;
}

}  // namespace extraccion
