/*
 * Builds the 20-point objective graphs: muestrearGrafica samples stage 1 or 2 from the model and
 * graficaEtapa3 copies the stored stage-3 rows. Both finish in completarEscala, whose Pmax, Pmin,
 * D and puntoMasAlto feed superior and salidaMaxima.
 */
#include "extraction/model/grafica_etapa.h"

namespace extraccion {

namespace {

// Range of the points, the first point with the greatest P, and the divisor.
void completarEscala(GraficaEtapa& g) {
  // Pmax starts at 0, so only a P above 0 sets puntoMasAlto, and the strict test keeps the first
  // of equal maxima.
  g.Pmax = 0;
  g.Pmin = 10000;
  g.puntoMasAlto.reset();
  for (int k = 1; k <= numeroPuntos; ++k) {
    const double p = g.punto(k).P.value_or(0.0);
    if (p > g.Pmax) {
      g.Pmax = p;
      g.puntoMasAlto = k;
    }
    if (p < g.Pmin) g.Pmin = p;
  }
  const double rango = g.Pmax - g.Pmin;
  // Example: Pmax 100 and Pmin -20 give rango 120 and D 126.
  g.D = rango + rango / 20;
}

}  // namespace

std::optional<double> GraficaEtapa::salidaMaxima() const {
  if (!puntoMasAlto) return std::nullopt;
  return punto(*puntoMasAlto).x;
}

double GraficaEtapa::superior(int k, double yb, double yt) const {
  // D is 0 only when Pmax equals Pmin.
  if (D == 0) return yb;
  return yb - (yb - yt) * punto(k).P.value_or(0.0) / D;
}

std::optional<double> GraficaEtapa::numeroEje(int m) const {
  if (m >= 1 && m <= 9) return punto(2 * m).x;
  if (m != 10) return std::nullopt;
  std::optional<double> mayor;
  for (const PuntoGrafica& p : puntos)
    if (p.x && (!mayor || *p.x > *mayor)) mayor = p.x;
  return mayor;
}

GraficaEtapa muestrearGrafica(Etapa etapa, int j, std::optional<int> a, std::optional<int> b) {
  GraficaEtapa g;
  const double xIn = mallaEntrada(j);
  const double inicio = a.value_or(0);
  // Example: kmin 10 and kmax 25 give paso 0.75, so t runs 10, 10.75, ..., 24.25; the last point
  // stays one step short of kmax.
  g.paso = (b.value_or(0) - inicio) / 20;
  double t = inicio;
  for (PuntoGrafica& p : g.puntos) {
    const double x = t / 500;
    const double w = solvente(xIn, x);
    double objetivo = Q * (xIn - x) - w * L;
    if (etapa == Etapa::dos) {
      // t 10.75 picks index 11, and t 12.5 picks 12.
      p.indiceP1 = redondeoPar(t);
      objetivo = objetivo + tablaP1(p.indiceP1);
    }
    p.t = t;
    p.x = x;
    p.W = w;
    p.P = objetivo;
    t += g.paso;
  }
  completarEscala(g);
  return g;
}

const std::array<FilaEtapa3, 18>& tablaEtapa3() {
  static const std::array<FilaEtapa3, 18> tabla{{
      {0.03, 2403.193, 50.605},
      {0.04, 1717.391, 77.827},
      {0.05, 1318.931, 91.618},
      {0.06, 1061.276, 99.134},
      {0.07, 882.173, 102.968},
      {0.08, 750.698, 105.146},
      {0.09, 649.694, 105.928},
      {0.10, 568.762, 106.184},
      {0.11, 501.09, 105.777},
      {0.12, 441.868, 104.948},
      {0.13, 387.45, 104.169},
      {0.14, 334.94, 103.402},
      {0.15, 282.049, 102.653},
      {0.16, 227.207, 102.149},
      {0.17, 169.892, 101.887},
      {0.18, 111.027, 101.702},
      {0.19, 53.157, 101.468},
      {0.20, 0, 100.998},
  }};
  return tabla;
}

GraficaEtapa graficaEtapa3() {
  GraficaEtapa g;
  // Points 1 and 2 keep P unset, which reads as 0, so Pmin becomes 0 while Pmax is 106.184 at
  // point 10.
  for (int k = 3; k <= numeroPuntos; ++k) {
    const FilaEtapa3& fila = tablaEtapa3()[k - 3];
    PuntoGrafica& p = g.puntos[k - 1];
    p.x = fila.x;
    p.W = fila.W;
    p.P = fila.P;
  }
  completarEscala(g);
  return g;
}

}  // namespace extraccion
