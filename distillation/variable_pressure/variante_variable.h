#pragma once
// The variable-pressure screen's variant of the programme screen.
#include "variante_programa.h"

const programa::Variante& varianteVariable();
