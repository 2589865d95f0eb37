#include "distillation/model/textos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace destilacion {

std::string textoPresion(double presion) {
  char cifras[32];
  std::snprintf(cifras, sizeof cifras, "%.15g", std::fabs(presion));
  std::string texto = cifras;
  if (texto.starts_with("0.")) texto.erase(0, 1);  // no digit before the point below 1
  return (presion < 0 ? "-" : " ") + texto;
}

std::string textoPresionAtm(double presion) { return textoPresion(presion) + " atm"; }

std::string textoPresionCelda(double presion) {
  char texto[48];
  std::snprintf(texto, sizeof texto, "%.1fatm", presion);
  return texto;
}

std::string textoDolares(Dolares dolares) { return std::to_string(dolares); }

std::string textoEnteroConBlanco(long long valor) {
  return valor < 0 ? std::to_string(valor) : " " + std::to_string(valor);
}

std::string textoDosDecimales(double valor) {
  // Cents taken to 15 significant digits first, then rounded half away from
  // zero, as every number the screens format: 1.005 shows as 1.01.
  char cifras[40];
  std::snprintf(cifras, sizeof cifras, "%.15g", valor * 100);
  const long long centavos = std::llround(std::strtod(cifras, nullptr));
  const long long absolutos = std::llabs(centavos);
  const long long entera = absolutos / 100;
  const int fraccion = static_cast<int>(absolutos % 100);
  std::string texto = centavos < 0 ? "-" : "";
  if (entera != 0) texto += std::to_string(entera);
  texto += fraccion < 10 ? ".0" : ".";
  texto += std::to_string(fraccion);
  return texto;
}

}  // namespace destilacion
