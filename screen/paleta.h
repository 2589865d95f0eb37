#pragma once
// The highlight colours every example screen takes by number: 21 pairs of a
// background colour and a text colour, the same on every screen.
#include <QColor>
#include <array>

using TablaColores = std::array<QColor, 21>;

// Fills both tables with the program's 21 pairs.
void Colores(TablaColores& paletaFondo, TablaColores& paletaTexto);
