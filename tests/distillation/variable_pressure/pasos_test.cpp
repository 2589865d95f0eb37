// Steps 1 to 8 of the variable-pressure screen, walked as a student walks them
// (left clicks on the cells, the right button for [Ok], [Sumar] and Forward),
// and the ways in and out of them that are this screen's own: Back on step 1
// starts the screen again, Forward once the train is found asks to leave.
#include "presion_variable_prueba.h"

namespace {

using namespace esperadoVariable;

const QString texto2 =
    QStringLiteral("Análisis de las Secuencias de 2 Columnas. ") + LV +
    QStringLiteral("En la siguiente tabla se muestran los costos de los cortes a analizar, previamente "
                   "suboptimizados con respecto a la presión.") +
    SL +
    QStringLiteral("Selecciona los elementos que forman la secuencia indicada haciendo click sobre su costo; una "
                   "vez elegidos haz click en [Sumar].");
const QString texto8 = QStringLiteral("Análisis de las Secuencias de 2 Columnas. ") + LV +
                       QStringLiteral("En la siguiente tabla se muestran los costos de las Secuencias analizadas.") +
                       LV + QStringLiteral("Elige los valores subóptimos en este Nivel de Optimización.");

// What each step leaves: page, level, blink state, sequence, its cost cells,
// the pairs of a right pick and of the summed sequence, the objective level
// and whether "&Finalizar cálculos ..." shows.
struct Paso {
    int paso;
    double pagina, nivel, parpadeo;
    int secActual;
    std::array<int, 5> elementos;
    int parEleccion, parSuma, nivelObjetivo;
    bool stop;
};
const Paso pasos[] = {
    {1, 1, 1, 1, 0, {0, 1, 2, 3, 4}, -1, -1, 1, false},
    {2, 2.5, 2, 1, 1, {0, 2, 5, 0, 0}, 13, 0, 2, false},
    {3, 3.5, 2, 3, 2, {0, 1, 6, 0, 0}, 14, 1, 2, true},
    {4, 4.5, 2, 3, 3, {0, 3, 7, 0, 0}, 15, 2, 2, true},
    {5, 5.5, 2, 3, 4, {0, 2, 8, 0, 0}, 16, 3, 2, true},
    {6, 6.5, 2, 3, 5, {0, 4, 9, 0, 0}, 18, 10, 2, true},
    {7, 7.5, 2, 3, 6, {0, 3, 10, 0, 0}, 13, 11, 2, true},
    {8, 8.5, 2.5, 1, 6, {0, 3, 10, 0, 0}, 13, 11, 2, false},
};

void comprobarPaso(frmPrDnM2* w, const Paso& p) {
    SCOPED_TRACE(p.paso);
    EXPECT_EQ(w->pagina, p.pagina);
    EXPECT_EQ(w->nivel, p.nivel);
    EXPECT_EQ(w->estadoParpadeo, p.parpadeo);
    EXPECT_EQ(w->secActual, p.secActual);
    EXPECT_EQ(w->elementos, p.elementos);
    if (p.parEleccion >= 0) {
        EXPECT_EQ(w->colorAcierto, p.parEleccion + 1);
        EXPECT_EQ(w->colorSecuencia, p.parSuma + 1);
    }
    EXPECT_EQ(w->nivelObjetivo, p.nivelObjetivo);
    EXPECT_EQ(visible(w->cmdStop), p.stop);
    if (p.paso >= 2 && p.paso <= 7) {
        EXPECT_EQ(w->elegidos, (std::array<int, 5>{}));
        // The sequence being formed: a red box whose cost cannot be read.
        EXPECT_TRUE(visible(w->lblSec(p.secActual).etiqueta()));
        EXPECT_EQ(w->lblSec(p.secActual).etiqueta()->colorTexto(), QColor(255, 0, 0));
        EXPECT_EQ(w->lblSec(p.secActual).etiqueta()->colorFondo(), QColor(255, 0, 0));
    }
}

class PasosPresionVariable : public PruebaPresionVariable {
protected:
    // Step 1 picked and accepted, then Forward by the right button: step 2.
    void hastaPaso2(frmPrDnM2* w) {
        for (int i = 1; i <= 4; ++i)
            clic(en(w, cte(i)));
        derecho(w);  // [Ok]
        derecho(w);  // Forward
    }
    // The two cost cells of the sequence under way, then [Sumar] by the right button.
    void sumar(frmPrDnM2* w) {
        clic(en(w, cte(w->elementos[1])));
        clic(en(w, cte(w->elementos[2])));
        derecho(w);
    }
};

TEST_F(PasosPresionVariable, LosPasos1a8DejanElEstadoDeSuTabla) {
    auto* w = abrir();
    comprobarPaso(w, pasos[0]);
    hastaPaso2(w);
    comprobarPaso(w, pasos[1]);
    EXPECT_EQ(w->textoPanel, texto2);
    EXPECT_EQ(textoDe(w, "lblExp"), texto2);
    for (int k = 3; k <= 8; ++k) {
        sumar(w);
        comprobarPaso(w, pasos[k - 1]);
        if (k <= 7) {
            // Entered by Forward: the sequence summed last shows its cost, with
            // its two cost cells, in the pair of the step before.
            const Paso& antes = pasos[k - 2];
            const int s = k - 2;
            SCOPED_TRACE(s);
            for (const QString& celda : {sec(s), cte(antes.elementos[1]), cte(antes.elementos[2])}) {
                EXPECT_TRUE(seVe(w, celda)) << celda.toStdString();
                EXPECT_EQ(fondo(w, celda), w->paletaFondo[antes.parSuma]) << celda.toStdString();
                EXPECT_EQ(tinta(w, celda), w->paletaTexto[antes.parSuma]) << celda.toStdString();
            }
            EXPECT_EQ(textoDe(w, sec(s)), QLatin1String(secuencias[s - 1]));
        }
    }
    EXPECT_EQ(w->textoPanel, texto8);
    // Step 8: the six sequence costs, one colour per mixture.
    for (int s = 1; s <= 6; ++s) {
        EXPECT_TRUE(seVe(w, sec(s))) << s;
        EXPECT_EQ(fondo(w, sec(s)), w->paletaFondo[s <= 2 ? 4 : s <= 4 ? 5 : 7]) << s;
    }
    // Step 7 wrote the level-2 text again; Back from step 8 opens step 7 as an entry by Back.
    clic(w->cmdatr);
    comprobarPaso(w, pasos[6]);
    EXPECT_EQ(w->textoPanel, texto2);
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(fondo(w, sec(s)), w->paletaFondo[20]) << s;
        EXPECT_TRUE(controlDe(w, sec(s))->negrita()) << s;
    }
    for (int c = 5; c <= 10; ++c)
        EXPECT_EQ(fondo(w, cte(c)), w->paletaFondo[19]) << c;
}

TEST_F(PasosPresionVariable, ElPaso8PorFinalizarDesdeElPaso3MuestraLosSeisCostos) {
    auto* w = abrir();
    hastaPaso2(w);
    sumar(w);
    ASSERT_EQ(w->pagina, 3.5);
    clic(w->cmdStop);
    comprobarPaso(w, {8, 8.5, 2.5, 1, 2, {0, 1, 6, 0, 0}, 14, 1, 2, false});
    EXPECT_FALSE(visible(w->cmdSuma));
    const char* costos[] = {"134063", "127337", "189228", "188944", "470517", "441874"};
    for (int s = 1; s <= 6; ++s) {
        EXPECT_TRUE(seVe(w, sec(s))) << s;
        EXPECT_EQ(textoDe(w, sec(s)), QLatin1String(costos[s - 1])) << s;
    }
    // The sub-optima to pick are the cheaper sequence of each mixture: 2, 4 and 6.
    for (int s : {2, 4, 6})
        clic(en(w, sec(s)));
    EXPECT_EQ(w->aciertosNivel2, 3);
}

TEST_F(PasosPresionVariable, AtrasEnElPaso1EmpiezaDeNuevo) {
    display(19200, 10800);
    auto* w = abrir();
    clic(en(w, cte(2)));
    clic(en(w, cte(3)));
    ASSERT_EQ(w->elegidos[2], 1);
    clic(w->cmdatr);
    // Step 1 afresh: nothing picked, the programme computed again, the layout as it was.
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(w->nivel, 1);
    EXPECT_EQ(w->elegidos, (std::array<int, 5>{}));
    EXPECT_EQ(w->hechos[2], 0);
    EXPECT_EQ(textoDe(w, cte(1)), QStringLiteral("14582"));
    EXPECT_DOUBLE_EQ(controlDe(w, cte(1))->izquierda(), 2220);
    EXPECT_TRUE(seVe(w, "cmdAdel"));

    // Back once step 1 is complete (page 2) starts again as well.
    for (int i = 1; i <= 4; ++i)
        clic(en(w, cte(i)));
    derecho(w);
    ASSERT_EQ(w->pagina, 2);
    clic(w->cmdatr);
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(w->nivel, 1);
    EXPECT_EQ(w->elegidos, (std::array<int, 5>{}));
    EXPECT_DOUBLE_EQ(controlDe(w, cte(1))->izquierda(), 2220);
    EXPECT_EQ(registro->cargas("frmPrDnM2"), 1);
}

TEST_F(PasosPresionVariable, AdelanteTrasElAnalisisGlobalPreguntaSiSalir) {
    auto* w = abrir();
    w->pagina = 22;
    dialogos.no();
    clic(w->cmdAdel);
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 2 a Presión Variable?"));
    EXPECT_EQ(w->pagina, 22);
    EXPECT_TRUE(visible(w));
    dialogos.si();
    clic(w->cmdAdel);
    EXPECT_FALSE(visible(w));
    EXPECT_TRUE(visible(ventana("frmPrDn2I")));
    EXPECT_EQ(w->pagina, 1);
}

TEST_F(PasosPresionVariable, LasCeldasDePresionNoTomanElBotonDerecho) {
    auto* w = abrir();
    disparar(w, "tmrTrue");
    for (int i = 1; i <= 4; ++i)
        clic(en(w, cte(i)));
    // A right press on a pressure cell or its head is taken by it and does nothing ...
    for (int i : {1, 0})
        presionarEn(w, en(w, pop(i))->geometry().center(), Qt::RightButton);
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(w->nivel, 1);
    // ... one on the background performs the next step.
    derecho(w);
    EXPECT_EQ(w->pagina, 2);
}

TEST_F(PasosPresionVariable, AdelanteEnElPaso1SoloBorraLosErrores) {
    auto* w = abrir();
    w->errores = 2;
    clic(w->cmdAdel);
    EXPECT_EQ(w->errores, 0);
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(w->nivel, 1);
}

}  // namespace
