/*
 * Gtest assertion helpers compare a value with a reference within a relative tolerance; the
 * optional overload fails when unset and otherwise defers to the double one.
 */
#pragma once
// Relative comparison of model values with reference values.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace prueba {

inline ::testing::AssertionResult relativo(double valor, double esperado, double tolerancia = 1e-12) {
  // The bound scales with |esperado|, so an expected 0 passes only on an exact 0, and a NaN never
  // passes.
  if (std::fabs(valor - esperado) <= tolerancia * std::fabs(esperado))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << valor << " differs from " << esperado
                                       << " by more than " << tolerancia << " relative";
}

inline ::testing::AssertionResult relativo(std::optional<double> valor, double esperado,
                                           double tolerancia = 1e-12) {
  if (!valor) return ::testing::AssertionFailure() << "unset, expected " << esperado;
  return relativo(*valor, esperado, tolerancia);
}

}  // namespace prueba
