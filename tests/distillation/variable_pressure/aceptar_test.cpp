// [Ok] and the choice picks on the variable-pressure screen: the level closes
// when a choice is accepted, the marks that steps 1 and 8 leave, the result
// texts, and the decisions on counting and on refusals.
#include "presion_variable_prueba.h"

namespace {

using namespace esperadoVariable;

const QString nota = QStringLiteral("NOTA: Hacer click en [Adelante] para continuar.");
const QString avisoSubOptimos = QStringLiteral("No has elegido todos los subóptimos");
const QColor teal(0, 128, 128), blanco(255, 255, 255);

TEST_F(PruebaPresionVariable, OkEnElPaso1DejaElTickALaVista) {
    auto* w = abrir();
    elegir(w, 1);
    ok(w);
    EXPECT_EQ(w->pagina, 2);
    EXPECT_EQ(w->nivel, 0);
    EXPECT_EQ(w->estadoMarca, 0);
    EXPECT_EQ(fondo(w, "lbltrue"), w->paletaFondo[5]);
    EXPECT_EQ(textoDe(w, "lblExp"),
              QStringLiteral("Análisis de las Secuencias de 1 Columna. ") + LV + banner + LV +
                  QStringLiteral("Has seleccionado cada una de las secuencias 1 Columna consideradas subóptimás.") +
                  SL +
                  QStringLiteral("Cada una de estas separaciones ya fue suboptimizada con respecto a la presión, así "
                                 "todas las elegidas son consideradas como subóptimos en este nivel.") +
                  LV + nota);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(fondo(w, cte(i)), w->paletaFondo[17]) << i;
    // The mark timer names no mark: the tick stays, also into step 2.
    disparar(w, "tmrTrue", 2);
    EXPECT_TRUE(seVe(w, "lbltrue"));
    derecho(w);
    EXPECT_EQ(w->pagina, 2.5);
    EXPECT_TRUE(seVe(w, "lbltrue"));
}

TEST_F(PruebaPresionVariable, OkEnElPaso8DejaEstadoMarcaComoLaUltimaEleccion) {
    auto* w = abrir();
    irAlPaso(w, 8);
    elegir(w, 8);
    clic(en(w, sec(1)));  // a wrong pick last: estadoMarca names the cross
    ok(w);
    EXPECT_EQ(w->pagina, 9);
    EXPECT_EQ(w->nivel, 0);
    EXPECT_EQ(w->estadoMarca, 2);
    EXPECT_TRUE(seVe(w, "lbltrue"));
    disparar(w, "tmrTrue");
    EXPECT_TRUE(seVe(w, "lbltrue"));  // the timer hides the cross only
    EXPECT_EQ(textoDe(w, "lblExp"),
              QStringLiteral("Análisis de las Secuencias de 2 Columnas. ") + LV + banner + LV +
                  QStringLiteral("Existen 3 secuencias de 2 columnas consideradas como subóptimos, cada elemento ha "
                                 "sido suboptimizado con respecto a la presión.") +
                  LV + nota);
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(fondo(w, sec(s)), (s == 2 || s == 4 || s == 6) ? w->paletaFondo[13] : blanco) << s;
    // The level is closed: the sequence cells no longer count.
    clic(en(w, sec(3)));
    EXPECT_EQ(w->aciertosNivel2, 3);
}

TEST_F(PruebaPresionVariable, UnaCeldaElegidaTresVecesCuentaUnaVez) {
    auto* w = abrir();
    irAlPaso(w, 8);
    for (int i = 0; i < 3; ++i)
        clic(en(w, sec(2)));
    EXPECT_EQ(w->aciertosNivel2, 1);
    ok(w);
    EXPECT_EQ(w->pagina, 8.5);
    EXPECT_EQ(w->nivel, 2.5);
    EXPECT_TRUE(seVe(w, "lblExc"));
    EXPECT_EQ(textoDe(w, "lblExc"), avisoSubOptimos);
}

TEST_F(PruebaPresionVariable, ElBotonDerechoSoloCierraUnaEleccionAceptada) {
    auto* w = abrir();
    irAlPaso(w, 8);
    clic(en(w, sec(2)));
    clic(en(w, sec(4)));
    derecho(w);  // [Ok] refuses: the choice stays open
    EXPECT_EQ(w->nivel, 2.5);
    EXPECT_EQ(textoDe(w, "lblExc"), avisoSubOptimos);
    clic(en(w, sec(6)));
    EXPECT_EQ(w->aciertosNivel2, 3);
    derecho(w);
    EXPECT_EQ(w->pagina, 9);
    EXPECT_EQ(w->nivel, 0);
}

TEST_F(PruebaPresionVariable, OkEnLosPasos15y20CierraElNivelSinMarca) {
    auto* w = abrir();
    irAlPaso(w, 15);
    elegir(w, 15);
    ok(w);
    EXPECT_EQ(w->pagina, 16);
    EXPECT_EQ(w->nivel, 0);
    EXPECT_EQ(textoDe(w, "lblExp"),
              QStringLiteral("Análisis de las Secuencias de 3 Columnas. ") + LV + banner + LV +
                  QStringLiteral("Existen 2 secuencias de 3 columnas consideradas como subóptimos,cada elemento ha "
                                 "sido suboptimizado con respecto a la presión.") +
                  LV + nota);
    for (int s : {7, 12})
        EXPECT_EQ(fondo(w, sec(s)), w->paletaFondo[16]) << s;

    irAlPaso(w, 20);
    // The optimum's cell presses [Ok] itself.
    elegir(w, 20);
    EXPECT_EQ(w->pagina, 21);
    EXPECT_EQ(w->nivel, 0);
    // Here the banner stands between single line breaks.
    EXPECT_EQ(textoDe(w, "lblExp"),
              QStringLiteral("Análisis de las Secuencias de 4 Columnas. ") + SL + banner + SL +
                  QStringLiteral("Existe 1 secuencia de 4 columnas considerada como el óptimo global del sistema, "
                                 "cada elemento ha sido suboptimizado con respecto a la presión.") +
                  LV + nota);
    EXPECT_EQ(tinta(w, sec(16)), w->paletaTexto[18]);
}

TEST_F(PruebaPresionVariable, LaCuartaEleccionErradaDelPaso15CompletaLaEleccion) {
    auto* w = abrir();
    irAlPaso(w, 15);
    for (int s : {1, 2, 3, 8})
        clic(en(w, sec(s)));
    EXPECT_EQ(w->pagina, 16);
    EXPECT_EQ(w->nivel, 0);
    EXPECT_EQ(w->aciertosNivel3, 2);
    // No pick marked done: the right button has nothing to go on, Forward opens step 16.
    derecho(w);
    EXPECT_EQ(w->pagina, 16);
    clic(w->cmdAdel);
    EXPECT_EQ(w->pagina, 16.5);
}

TEST_F(PruebaPresionVariable, UnOkRechazadoEnElAnalisisGlobalDejaLaEleccionAbierta) {
    auto* w = abrir();
    irAlPaso(w, 21);
    clic(en(w, isep(11)));
    clic(en(w, isep(3)));
    mostrarOk(w);
    const QString antes = textoDe(w, "lblExp");
    clic(w->cmdOK);
    // Nothing said, nothing moved: the name cells still count.
    EXPECT_EQ(w->pagina, 21.5);
    EXPECT_EQ(w->nivel, 5);
    EXPECT_FALSE(seVe(w, "lblExc"));
    EXPECT_EQ(textoDe(w, "lblExp"), antes);
    EXPECT_FALSE(seVe(w, "imgCol1(5)"));
    clic(en(w, isep(1)));
    ok(w);
    EXPECT_EQ(w->pagina, 22);
    EXPECT_EQ(w->nivel, 0);
}

TEST_F(PruebaPresionVariable, LaCuartaEleccionErradaDelAnalisisMuestraElTrenConSusPresiones) {
    auto* w = abrir();
    irAlPaso(w, 21);
    for (int n : {2, 4, 5, 6})
        clic(en(w, isep(n)));
    EXPECT_EQ(textoDe(w, "lblExp"), QStringLiteral("Análisis Global ") + LV +
                                        QStringLiteral("A continuación se muestra la Secuencia Óptima, cada columna "
                                                       "tiene indicada su Presión Óptima"));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(fondo(w, isep(trenISep[k])), QColor(128, 0, 128)) << k;
        EXPECT_EQ(fondo(w, cte(trenCte[k])), teal) << k;
    }
    // The pressure of each column of the train stands out with it.
    disparar(w, "tmrTrue");
    for (int c = 1; c <= 20; ++c) {
        const bool delTren = c == 20 || c == 12 || c == 3 || c == 1;
        EXPECT_EQ(fondo(w, pop(c)), delTren ? w->paletaFondo[4] : w->paletaFondo[20]) << c;
    }
    EXPECT_EQ(textoDe(w, pop(12)), QStringLiteral("8.0atm"));
    // The student still picks the train.
    EXPECT_EQ(w->pagina, 21.5);
    EXPECT_EQ(w->nivel, 5);
}

}  // namespace
