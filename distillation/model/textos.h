#pragma once
// Example-2 numbers as the screens write them.

#include <string>

#include "distillation/model/tabla_costos.h"

namespace destilacion {

// A pressure turned into text: a leading blank, no trailing zeros (" 6.8",
// " 8", " 10", " 12", " 15"); the titles put it right after "P = ".
std::string textoPresion(double presion);

// The same followed by " atm" (" 6.8 atm", " 8 atm", " 15 atm"): the
// suboptimisation screen.
std::string textoPresionAtm(double presion);

// One decimal directly followed by "atm" ("6.8atm", "8.0atm", "15.0atm"): the
// pressure cells of the variable-pressure screen.
std::string textoPresionCelda(double presion);

// Whole dollars in plain digits ("14582"): cost cells (format "0") and
// sequence cells.
std::string textoDolares(Dolares dolares);

// A whole number turned into text with its leading blank (" 14582", " 1"):
// the cells of the pressure grid, the row numbers of the statement's grid.
std::string textoEnteroConBlanco(long long valor);

// Format ".00": every digit of the whole part, a point and two decimals, no
// digit before the point below 1 ("61833.41", "127819.60", "10151275.00", ".50").
std::string textoDosDecimales(double valor);

}  // namespace destilacion
