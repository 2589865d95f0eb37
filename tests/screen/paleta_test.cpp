/*
 * Checks that Colores fills the two 21-entry tables with the program's fixed background and text
 * colour pairs, and that calling it again writes the same values.
 */
#include "paleta.h"

#include <gtest/gtest.h>

TEST(Paleta, LosVeintiunParesDelPrograma) {
    // Each row holds entry k's background RGB and then its text RGB.
    const int esperado[21][6] = {
        {192, 192, 192, 128, 0, 0},   {192, 255, 192, 0, 0, 0},     {192, 255, 255, 0, 0, 192},
        {255, 255, 192, 255, 0, 0},   {128, 0, 0, 255, 255, 0},     {0, 0, 128, 255, 255, 255},
        {0, 0, 0, 255, 255, 255},     {64, 0, 0, 255, 255, 255},    {128, 128, 0, 255, 255, 255},
        {0, 128, 0, 255, 255, 255},   {0, 128, 128, 255, 255, 255}, {128, 0, 128, 255, 255, 255},
        {128, 128, 128, 255, 255, 255}, {0, 255, 0, 0, 0, 0},       {255, 0, 0, 255, 255, 255},
        {0, 0, 255, 255, 255, 255},   {255, 0, 255, 255, 255, 255}, {255, 255, 0, 128, 0, 0},
        {0, 255, 255, 0, 0, 128},     {255, 255, 255, 128, 0, 0},   {255, 255, 255, 0, 0, 128},
    };
    TablaColores fondo, texto;
    Colores(fondo, texto);
    for (int k = 0; k < 21; ++k) {
        EXPECT_EQ(fondo[k], QColor(esperado[k][0], esperado[k][1], esperado[k][2])) << k;
        EXPECT_EQ(texto[k], QColor(esperado[k][3], esperado[k][4], esperado[k][5])) << k;
    }
    // Calling it again writes the same values.
    TablaColores fondo2 = fondo, texto2 = texto;
    Colores(fondo2, texto2);
    EXPECT_EQ(fondo2, fondo);
    EXPECT_EQ(texto2, texto);
}
