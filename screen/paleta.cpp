#include "paleta.h"

void Colores(TablaColores& paletaFondo, TablaColores& paletaTexto) {
    struct Par {
        QColor fondo, texto;
    };
    static const Par pares[21] = {
        {{192, 192, 192}, {128, 0, 0}},    // light grey / maroon
        {{192, 255, 192}, {0, 0, 0}},      // pale green / black
        {{192, 255, 255}, {0, 0, 192}},    // pale cyan / dark blue
        {{255, 255, 192}, {255, 0, 0}},    // pale yellow / red
        {{128, 0, 0}, {255, 255, 0}},      // maroon / yellow
        {{0, 0, 128}, {255, 255, 255}},    // navy / white
        {{0, 0, 0}, {255, 255, 255}},      // black / white
        {{64, 0, 0}, {255, 255, 255}},     // very dark red / white
        {{128, 128, 0}, {255, 255, 255}},  // olive / white
        {{0, 128, 0}, {255, 255, 255}},    // dark green / white
        {{0, 128, 128}, {255, 255, 255}},  // teal / white
        {{128, 0, 128}, {255, 255, 255}},  // purple / white
        {{128, 128, 128}, {255, 255, 255}},// grey / white
        {{0, 255, 0}, {0, 0, 0}},          // green / black
        {{255, 0, 0}, {255, 255, 255}},    // red / white
        {{0, 0, 255}, {255, 255, 255}},    // blue / white
        {{255, 0, 255}, {255, 255, 255}},  // magenta / white
        {{255, 255, 0}, {128, 0, 0}},      // yellow / maroon
        {{0, 255, 255}, {0, 0, 128}},      // cyan / navy
        {{255, 255, 255}, {128, 0, 0}},    // white / maroon
        {{255, 255, 255}, {0, 0, 128}},    // white / navy
    };
    for (int k = 0; k < 21; ++k) {
        paletaFondo[k] = pares[k].fondo;
        paletaTexto[k] = pares[k].texto;
    }
}
