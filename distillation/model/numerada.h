#pragma once
// A fixed-size list whose entries are numbered from 1, as the screens number
// their cells and tables: costosSecuencia(1) is the cost of sequence 1.

#include <array>
#include <stdexcept>
#include <type_traits>

namespace destilacion {

template <typename T, int N>
struct Numerada {
  static_assert(N > 0);
  std::array<T, N> elementos{};  // element n-1 holds entry n

  static constexpr int tamano = N;

  // Entry n, 1..N; any other n throws std::out_of_range.
  constexpr const T& operator()(int n) const { return elementos[posicion(n)]; }
  constexpr T& operator()(int n) { return elementos[posicion(n)]; }

  // Entry numbered by an enumeration whose values are 1..N.
  template <typename E>
    requires std::is_enum_v<E>
  constexpr const T& operator()(E e) const {
    return (*this)(static_cast<int>(e));
  }
  template <typename E>
    requires std::is_enum_v<E>
  constexpr T& operator()(E e) {
    return (*this)(static_cast<int>(e));
  }

  constexpr auto begin() const { return elementos.begin(); }
  constexpr auto end() const { return elementos.end(); }
  constexpr auto begin() { return elementos.begin(); }
  constexpr auto end() { return elementos.end(); }

  friend constexpr bool operator==(const Numerada&, const Numerada&) = default;

 private:
  static constexpr std::size_t posicion(int n) {
    if (n < 1 || n > N) throw std::out_of_range("Numerada: entry outside 1..N");
    return static_cast<std::size_t>(n - 1);
  }
};

}  // namespace destilacion
