// [Sumar] on the variable-pressure screen: where it parts ways with the
// constant-pressure screen (the tick after sequences 12 and 13, estadoMarca
// after sequence 9, italic in the level-4 look, the closing text of level 4).
#include "presion_variable_prueba.h"

namespace {

using namespace esperadoVariable;

const QColor marino(0, 0, 128);

TEST_F(PruebaPresionVariable, ElTickTrasLasSecuencias12y13EstaSobreMarino) {
    auto* w = abrir();
    irAlPaso(w, 15);  // sequence 12 was summed on step 14
    EXPECT_EQ(fondo(w, "lbltrue"), marino);
    irAlPaso(w, 18);  // sequence 13 was summed on step 17
    EXPECT_EQ(fondo(w, "lbltrue"), marino);
}

TEST_F(PruebaPresionVariable, LaSecuencia9NoCambiaEstadoMarca) {
    auto* w = abrir();
    irAlPaso(w, 9);
    // Four wrong picks: the fourth completes sequence 9, whose tick stays up
    // while estadoMarca still names the cross.
    for (int c : {1, 2, 3, 5})
        clic(en(w, cte(c)));
    ASSERT_EQ(w->pagina, 10.5);
    EXPECT_EQ(w->estadoMarca, 2);
    EXPECT_TRUE(seVe(w, "lbltrue"));
    disparar(w, "tmrTrue");
    EXPECT_TRUE(seVe(w, "lbltrue"));
    EXPECT_FALSE(seVe(w, "lblfalse"));
}

TEST_F(PruebaPresionVariable, ElAspectoDelNivel4QuitaLaCursiva) {
    auto* w = abrir();
    irAlPaso(w, 16);
    w->lblSec(1).cursiva(true);
    w->lblSec(5).cursiva(true);
    elegir(w, 16);
    derecho(w);
    ASSERT_EQ(w->pagina, 17.5);
    EXPECT_FALSE(controlDe(w, sec(1))->cursiva());
    EXPECT_FALSE(controlDe(w, sec(5))->cursiva());
    // The sub-optima keep their bold italic.
    for (int s : subOptimos)
        EXPECT_TRUE(controlDe(w, sec(s))->cursiva()) << s;
}

TEST_F(PruebaPresionVariable, LaUltimaSumaCierraElNivel4) {
    auto* w = abrir();
    irAlPaso(w, 19);
    elegir(w, 19);
    derecho(w);
    EXPECT_EQ(w->pagina, 20);
    const QString titulo = QStringLiteral("Análisis de las Secuencias de 4 Columnas. ");
    EXPECT_EQ(w->textoPanel, titulo);
    EXPECT_EQ(textoDe(w, "lblExp"),
              titulo + LV + banner + LV + QStringLiteral("Elegiste correctamente los elementos de cada secuencia.") +
                  LV + QStringLiteral("NOTA: Hacer click en [Adelante] para continuar."));
    EXPECT_EQ(textoDe(w, sec(16)), QStringLiteral("585498"));
    EXPECT_EQ(fondo(w, sec(16)), w->paletaFondo[3]);
    EXPECT_FALSE(visible(w->cmdSuma));
}

}  // namespace
