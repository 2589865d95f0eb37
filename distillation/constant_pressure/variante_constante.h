#pragma once
// The constant-pressure screen's variant of the programme screen.
#include "variante_programa.h"

const programa::Variante& varianteConstante();

// The final picture of the optimal train at pressure 1..5 (6.8 to 15.0 atm),
// which the summary screen shows too.
QString imagenFinal(int indicePresion);
