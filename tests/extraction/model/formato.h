#pragma once
// Test-side copy of the screens' number-to-text rule, so that the model tests can
// check the digits a student sees: the value is first written with 15
// significant digits, then rounded half away from zero at the pattern's
// decimals. Patterns: "0" (whole), "0.00", "0.000", "0.0000", and ".00" / ".000"
// (no digit before the point below 1).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace prueba {

inline std::string formatear(double valor, std::string_view patron) {
  const auto punto = patron.find('.');
  const int decimales = punto == std::string_view::npos ? 0 : int(patron.size() - punto - 1);
  const bool ceroInicial = patron.front() == '0';

  char texto[32];
  std::snprintf(texto, sizeof texto, "%.14e", valor);  // "-d.dddddddddddddde+XX"
  const std::string s(texto);
  const bool negativo = s[0] == '-';
  const std::size_t inicio = negativo ? 1 : 0;
  const std::size_t e = s.find('e');
  std::string cifras = s.substr(inicio, 1) + s.substr(inicio + 2, e - inicio - 2);  // 15 digits
  const int exponente = std::atoi(s.c_str() + e + 1);

  // Value = 0.cifras × 10^(exponente + 1); keep the digits down to 10^-decimales.
  const int guardadas = exponente + 1 + decimales;
  long long entero = 0;
  if (guardadas >= 0) {
    if (guardadas + 1 > int(cifras.size())) cifras.resize(guardadas + 1, '0');
    for (int n = 0; n < guardadas; ++n) entero = entero * 10 + (cifras[n] - '0');
    if (cifras[guardadas] >= '5') ++entero;
  }

  long long escala = 1;
  for (int n = 0; n < decimales; ++n) escala *= 10;
  std::string resultado = (negativo && entero != 0) ? "-" : "";
  const long long parteEntera = entero / escala;
  if (parteEntera != 0 || ceroInicial || decimales == 0) resultado += std::to_string(parteEntera);
  if (decimales > 0) {
    const std::string parteDecimal = std::to_string(entero % escala);
    resultado += "." + std::string(decimales - parteDecimal.size(), '0') + parteDecimal;
  }
  return resultado;
}

// The same for a value that may be unset: an unset value shows as an empty text.
template <typename Opcional>
  requires requires(const Opcional& o) { o.has_value(); }
std::string formatear(const Opcional& valor, std::string_view patron) {
  return valor ? formatear(static_cast<double>(*valor), patron) : std::string();
}

}  // namespace prueba
