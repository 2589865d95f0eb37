// [Ok] on each of the five choices, and what steps 9 to 21 set up.
#include "programa_prueba.h"

#include "etiqueta.h"

namespace {

// Test fixture for the [Ok] button of the frmPrDn2I screen. Its static helpers check how the
// screen looks after an accepted choice; each test reaches its starting point through problema or
// llevarA from PruebaPrograma.
class Aceptar : public PruebaPrograma {
protected:
    // Reads the border flag of a named control. The control must really be an Etiqueta, because
    // static_cast does not check the type.
    static bool borde(QWidget* w, const QString& n) { return static_cast<Etiqueta*>(en(w, n))->borde(); }
    // The panel as an answer: frame shown, border on, the look requested.
    static void esRespuesta(frmPrDn2I* w) {
        EXPECT_TRUE(seVe(w, "shpMca"));
        EXPECT_TRUE(seVe(w, "lblExp"));
        EXPECT_TRUE(borde(w, "lblExp"));
        EXPECT_EQ(w->aplicarAspecto, 1);
        EXPECT_EQ(w->estadoParpadeo, 0);
        // The border has to be on in all 20 cost cells and all 16 sequence cells, not only in the
        // level just answered, so any accepted choice affects the whole grid.
        for (int i = 1; i <= 20; ++i)
            EXPECT_TRUE(borde(w, cte(i))) << i;
        for (int i = 1; i <= 16; ++i)
            EXPECT_TRUE(borde(w, sec(i))) << i;
    }
    // Closing line that the level answers (levels 1 to 4) append after an LV separator; the
    // global-analysis answer in AnalisisGlobalSilenciosoHastaTresSeparaciones ends without it.
    static QString nota() { return QStringLiteral("NOTA: Hacer click en [Adelante] para continuar."); }
};

// White marks blank sequence cells, teal marks the final global cells, and pure red is used for
// both background and ink of the current sequence cell, which makes it a solid block.
const QColor blanco(255, 255, 255), teal(0, 128, 128), rojoCaja(255, 0, 0);
// Text expected in lblExc whenever [Ok] is pressed before every sub-optimum of the level has been
// picked.
const QString avisoSubOptimos = QStringLiteral("No has elegido todos los subóptimos");

// ---- Level 1 ----------------------------------------------------------------------------

TEST_F(Aceptar, Nivel1) {
    // Three of the four level-1 cells are not enough: cmdOK_Click returns false, shows the
    // warning, sets estadoAviso to 1, and leaves page 1 and level 1 as they were, with no answer
    // frame.
    auto* w = problema(1);
    for (int i = 1; i <= 3; ++i)
        clic(en(w, cte(i)));
    EXPECT_FALSE(w->cmdOK_Click());
    EXPECT_EQ(textoDe(w, "lblExc"), avisoSubOptimos);
    EXPECT_TRUE(seVe(w, "lblExc"));
    EXPECT_EQ(w->estadoAviso, 1);
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(w->nivel, 1);
    EXPECT_FALSE(seVe(w, "shpMca"));

    // The fourth cell completes the choice, and this time [Ok] goes through a click. Acceptance
    // moves page 1 to 2, sets the level to 0 and hides the button.
    w->cmdOK->show();
    clic(en(w, cte(4)));
    clic(w->cmdOK);
    EXPECT_FALSE(seVe(w, "lblExc"));
    EXPECT_EQ(w->pagina, 2);
    EXPECT_EQ(w->nivel, 0);
    EXPECT_FALSE(seVe(w, "cmdOK"));
    esRespuesta(w);
    // All four picked cells take palette slot 17 for both background and ink.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(fondo(w, cte(i)), w->paletaFondo[17]);
        EXPECT_EQ(tinta(w, cte(i)), w->paletaTexto[17]);
    }
    EXPECT_TRUE(seVe(w, "lbltrue"));
    // The tick on level 1 uses background slot 5; the global analysis uses slot 9.
    EXPECT_EQ(controlDe(w, "lbltrue")->colorFondo(), w->paletaFondo[5]);
    EXPECT_EQ(w->estadoMarca, 1);
    // The label and textoPanel must hold the same full string here. On levels 2 to 4, textoPanel
    // keeps only the title.
    const QString texto =
        QStringLiteral("Análisis de las Secuencias de 1 Columna. (SISTEMA A P =  6.8 ATM)") + LV + banner + LV +
        QStringLiteral("Has seleccionado cada una de las secuencias 1 Columna consideradas subóptimás.") + SL +
        QStringLiteral("Todas son consideradas como subóptimos pues es la única posibilidad que se tiene para "
                       "cada una de las separaciones mostradas en este nivel.") +
        LV + nota();
    EXPECT_EQ(textoDe(w, "lblExp"), texto);
    EXPECT_EQ(w->textoPanel, texto);
}

TEST_F(Aceptar, TrasUnaEleccionCompletadaPorLaPantallaElPaso1NoMuestraTick) {
    // Four clicks on a wrong cell make the screen finish the choice itself (autoCompletado 1). A
    // correct level-1 [Ok] on problem 2 then advances without showing the tick.
    auto* w = llevarA(8.5, 1);
    for (int i = 0; i < 4; ++i)
        clic(en(w, sec(2)));  // wrong at 6.8 atm (ABC is cell 1)
    ASSERT_EQ(w->autoCompletado, 1);
    w = problema(2);  // a later problem
    for (int i = 1; i <= 4; ++i)
        clic(en(w, cte(i)));
    EXPECT_TRUE(w->cmdOK_Click());
    EXPECT_FALSE(seVe(w, "lbltrue"));
    EXPECT_EQ(w->pagina, 2);
}

// ---- Level 2 -----------------------------------------------------------------------------

TEST_F(Aceptar, Nivel2A8Atm) {
    // Pressure 2 is the 8 atm system named in the title. Two of the three sub-optima fail and the
    // page stays at 8.5.
    auto* w = llevarA(8.5, 2);  // ABC 2, BCD 3, CDE 6
    clic(en(w, sec(2)));
    clic(en(w, sec(3)));
    EXPECT_FALSE(w->cmdOK_Click());
    EXPECT_EQ(textoDe(w, "lblExc"), avisoSubOptimos);
    EXPECT_EQ(w->pagina, 8.5);
    clic(en(w, sec(6)));
    // estadoMarca is set to 2 first, so that reading 1 afterwards shows the accept sets it.
    w->estadoMarca = 2;
    EXPECT_TRUE(w->cmdOK_Click());
    EXPECT_EQ(w->pagina, 9);
    EXPECT_EQ(w->nivel, 2.5);  // kept: the choice stays open to a further [Ok]
    esRespuesta(w);
    EXPECT_FALSE(seVe(w, "cmdStop"));
    EXPECT_FALSE(seVe(w, "cmdOK"));
    // Picked cells take slot 13. The other three keep a white background with ink from slot 19.
    for (int s : {2, 3, 6}) {
        EXPECT_EQ(fondo(w, sec(s)), w->paletaFondo[13]) << s;
        EXPECT_EQ(tinta(w, sec(s)), w->paletaTexto[13]) << s;
    }
    for (int s : {1, 4, 5}) {
        EXPECT_EQ(fondo(w, sec(s)), blanco) << s;
        EXPECT_EQ(tinta(w, sec(s)), w->paletaTexto[19]) << s;
    }
    EXPECT_TRUE(seVe(w, "lbltrue"));
    EXPECT_EQ(w->estadoMarca, 1);
    const QString titulo = QStringLiteral("Análisis de las Secuencias de 2 Columnas. (SISTEMA A P =  8 ATM)");
    // Unlike level 1, textoPanel keeps only the title while lblExp shows the full answer.
    EXPECT_EQ(w->textoPanel, titulo);
    EXPECT_EQ(textoDe(w, "lblExp"),
              titulo + LV + banner + LV +
                  QStringLiteral("Existen 3 secuencias de 2 columnas consideradas como subóptimos.") + LV + nota());
    // Pressed again, it accepts again without moving on.
    EXPECT_TRUE(w->cmdOK_Click());
    EXPECT_EQ(w->pagina, 9);
}

// ---- Level 3 ------------------------------------------------------------------------------

TEST_F(Aceptar, Nivel3) {
    // At 6.8 atm level 3 has two sub-optima. One alone fails and the warning shows.
    auto* w = llevarA(15.5, 1);  // ABCD 10, BCDE 12
    clic(en(w, sec(10)));
    EXPECT_FALSE(w->cmdOK_Click());
    EXPECT_TRUE(seVe(w, "lblExc"));
    clic(en(w, sec(12)));
    // The tick is hidden before accepting, and it stays hidden because level 3 never shows it.
    w->ocultarMarcas();
    EXPECT_TRUE(w->cmdOK_Click());
    EXPECT_EQ(w->pagina, 16);
    EXPECT_FALSE(seVe(w, "lbltrue"));  // no tick on this level
    esRespuesta(w);
    // Background slot 16 goes to the two level-3 picks and slot 19 to every other cell. Bold
    // italic marks the level-3 picks plus the level-2 sub-optima 1, 3 and 6 of this pressure.
    for (int s = 1; s <= 16; ++s) {
        const bool nivel3 = s == 10 || s == 12;
        EXPECT_EQ(fondo(w, sec(s)), w->paletaFondo[nivel3 ? 16 : 19]) << s;
        const bool subOptimo = nivel3 || s == 1 || s == 3 || s == 6;
        EXPECT_EQ(controlDe(w, sec(s))->negrita(), subOptimo) << s;
        EXPECT_EQ(controlDe(w, sec(s))->cursiva(), subOptimo) << s;
    }
    const QString titulo = QStringLiteral("Análisis de las Secuencias de 3 Columnas. (SISTEMA A P =  6.8 ATM)");
    EXPECT_EQ(w->textoPanel, titulo);
    EXPECT_EQ(textoDe(w, "lblExp"),
              titulo + LV + banner + LV +
                  QStringLiteral("Existen 2 secuencias de 3 columnas consideradas como subóptimos") + LV + nota());
}

// ---- Level 4 -------------------------------------------------------------------------------

TEST_F(Aceptar, Nivel4) {
    // With nothing picked, [Ok] fails with the usual warning. The single click on cell 16 then
    // reaches page 21 without a direct call to cmdOK_Click.
    auto* w = llevarA(20.5, 2);
    EXPECT_FALSE(w->cmdOK_Click());
    EXPECT_EQ(textoDe(w, "lblExc"), avisoSubOptimos);
    clic(en(w, sec(16)));  // the optimum presses [Ok] itself
    EXPECT_EQ(w->pagina, 21);
    esRespuesta(w);
    // Cells 1 to 12 go back to white. Only the optimum, cell 16, takes slot 18.
    for (int s = 1; s <= 12; ++s)
        EXPECT_EQ(fondo(w, sec(s)), blanco) << s;
    EXPECT_EQ(fondo(w, sec(16)), w->paletaFondo[18]);
    EXPECT_EQ(tinta(w, sec(16)), w->paletaTexto[18]);
    const QString titulo = QStringLiteral("Análisis de las Secuencias de 4 Columnas. (SISTEMA A P =  8 ATM)");
    EXPECT_EQ(w->textoPanel, titulo);
    EXPECT_EQ(textoDe(w, "lblExp"),
              titulo + LV + banner + LV +
                  QStringLiteral("Existe 1 secuencia de 4 columnas considerada como el óptimo global del sistema.") +
                  LV + nota());
}

// ---- The global analysis ------------------------------------------------------------------------

TEST_F(Aceptar, AnalisisGlobalSilenciosoHastaTresSeparaciones) {
    // Picking two separations fails without a warning: lblExc stays hidden and page 21.5 and level
    // 5 are unchanged. The third pick is accepted and reaches page 22.
    auto* w = llevarA(21.5, 3);  // 10.0 atm: 20, 11, 3, 1
    clic(en(w, isep(11)));
    clic(en(w, isep(3)));
    EXPECT_FALSE(w->cmdOK_Click());
    EXPECT_FALSE(seVe(w, "lblExc"));
    EXPECT_EQ(w->pagina, 21.5);
    EXPECT_EQ(w->nivel, 5);
    clic(en(w, isep(1)));
    ASSERT_TRUE(w->cmdOK_Click());
    EXPECT_EQ(w->pagina, 22);
    esRespuesta(w);
    EXPECT_TRUE(controlDe(w, "lblExp")->negrita());
    // The global answer is bold and ends with the sentence about the optimum, with no [Adelante]
    // note.
    EXPECT_EQ(textoDe(w, "lblExp"), QStringLiteral("Análisis Global (SISTEMA A P =  10 ATM)") + LV + banner + LV +
                                        QStringLiteral("La secuencia mostrada es la óptima a una P = 10 atm"));
    // The final picture of 10.0 atm is its own; the train of 8.0 atm gives way to it.
    EXPECT_TRUE(seVe(w, "imgCol3"));
    // None of the six 8 atm train pictures imgCol2(0) to imgCol2(5) stays visible.
    for (int k = 0; k <= 5; ++k)
        EXPECT_FALSE(seVe(w, QStringLiteral("imgCol2(%1)").arg(k))) << k;
    EXPECT_EQ(fondo(w, cte(20)), teal);
    EXPECT_EQ(tinta(w, cte(20)), blanco);
    EXPECT_TRUE(seVe(w, "lbltrue"));
    EXPECT_EQ(controlDe(w, "lbltrue")->colorFondo(), w->paletaFondo[9]);
    EXPECT_EQ(w->estadoMarca, 1);
    // The accept clears hechos entries 15 to 18.
    for (int k = 15; k <= 18; ++k)
        EXPECT_EQ(w->hechos[k], 0);
}

TEST_F(Aceptar, ElCuadroFinalDeCadaPresion) {
    // One final picture per pressure index 1 to 5. imgCol3 has no index; the others use index 5.
    const char* finales[] = {"imgCol1(5)", "imgCol2(5)", "imgCol3", "imgCol4(5)", "imgCol5(5)"};
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        auto* w = llevarA(22, p);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(seVe(w, QLatin1String(finales[k - 1])), k == p) << k;
        // The first cost entry of the expected train for pressure p must be teal.
        EXPECT_EQ(fondo(w, cte(esperados::trenes[p - 1].costos[0])), teal);
    }
}

// ---- Steps 9 to 21 -------------------------------------------------------------------------------

TEST_F(Aceptar, LoQueFijanLosPasos9A21) {
    // Each row gives the page, the level and the current sequence cell, and the rest is checked by
    // comprobarEstado. Levels 3.5 and 4.5 are the choice steps (15.5, 20.5) and 5 is the global
    // analysis. Rows must be in ascending page order, or the while loop below never reaches its
    // page.
    const EstadoPaso tabla[] = {
        {9.5, 3, 9, {11, 0, 0, 0}, 17, 3, 1, 3, false},   {10.5, 3, 7, {1, 3, 12, 0}, 15, 1, 5, 3, true},
        {11.5, 3, 10, {13, 0, 0, 0}, 19, 4, 5, 3, true},  {12.5, 3, 11, {14, 0, 0, 0}, 18, 11, 5, 3, true},
        {13.5, 3, 8, {2, 4, 15, 0}, 16, 2, 5, 3, true},   {14.5, 3, 12, {16, 0, 0, 0}, 15, 12, 5, 3, true},
        {15.5, 3.5, 12, {16, 0, 0, 0}, 15, 12, 1, 3, false}, {16.5, 4, 15, {17, 0, 0, 0}, 19, 3, 1, 4, false},
        {17.5, 4, 13, {1, 18, 0, 0}, 16, 1, 7, 3, true},  {18.5, 4, 14, {4, 19, 0, 0}, 17, 2, 7, 3, true},
        {19.5, 4, 16, {20, 0, 0, 0}, 14, 4, 7, 4, true},  {20.5, 4.5, 16, {20, 0, 0, 0}, 14, 4, 1, 4, false},
        {21.5, 5, 16, {20, 0, 0, 0}, 14, 4, 1, 5, false},
    };
    auto* w = llevarA(9.5, 1);
    for (const EstadoPaso& e : tabla) {
        SCOPED_TRACE(e.pagina);
        // The screen advances one correct step at a time, pressing the buttons, until it reaches
        // the row's page.
        while (w->pagina != e.pagina)
            pasoCorrecto(w, 1, Pulsar::Botones);
        comprobarEstado(w, e);
        EXPECT_EQ(w->errorPendiente, 0);
        // Only while a sequence is being formed (levels 3 and 4, not 3.5, 4.5 or 5) is the current
        // cell solid red with nothing chosen.
        const bool secuencia = e.nivel == 3 || e.nivel == 4;
        if (secuencia) {
            EXPECT_EQ(fondo(w, sec(e.secActual)), rojoCaja);
            EXPECT_EQ(tinta(w, sec(e.secActual)), rojoCaja);
            EXPECT_EQ(w->elegidos, (std::array<int, 5>{}));
        }
        // The level-4 header, separation 17 and cost 17 show for levels 4, 4.5 and 5, so at every
        // nivel >= 4.
        EXPECT_EQ(seVe(w, "lblTit4(1)"), e.nivel >= 4);
        EXPECT_TRUE(seVe(w, "lblTit3(1)"));
        EXPECT_EQ(seVe(w, isep(17)), e.nivel >= 4);
        EXPECT_EQ(seVe(w, cte(17)), e.nivel >= 4);
        EXPECT_FALSE(seVe(w, "lblExp2"));
    }
    // Step 21: the top column of the train in purple, the optimum bold italic, the summary offered.
    EXPECT_EQ(fondo(w, isep(20)), w->paletaFondo[11]);
    EXPECT_TRUE(controlDe(w, sec(16))->cursiva());
    EXPECT_EQ(w->aciertosGlobal, 0);
    EXPECT_EQ(w->avance, 2);
}

TEST_F(Aceptar, TextosDeLosPasos9A21) {
    // Pressure suffix with two spaces after the equals sign, matching the screen's text exactly.
    const QString p = QStringLiteral(" (SISTEMA A P =  6.8 ATM)");
    const QString cortes = QStringLiteral("En la siguiente tabla se muestran los costos de los cortes a analizar.");
    const QString secuencias =
        QStringLiteral("En la siguiente tabla se muestran los costos de las Secuencias analizadas.");
    const QString nivel3 = QStringLiteral("Análisis de las Secuencias de 3 Columnas.") + p + LV + cortes + LV +
                           QStringLiteral("Selecciona los elementos que forman la Secuencia indicada") + LV +
                           QStringLiteral("Una vez elegidos todos hacer click en [Sumar].");
    const QString nivel4 =
        QStringLiteral("Análisis de las Secuencias de 4 Columnas.") + p + LV + cortes + LV +
        QStringLiteral("Selecciona los elementos que forman la secuencia indicada; una vez elegidos haz click en "
                       "[Sumar]. Pueden ser columnas para separar 2 componentes, o secuencias de 2 o 3 columnas.");
    struct Caso {
        double pagina;
        QString texto;
    };
    // Pages in ascending order, as in the loop of LoQueFijanLosPasos9A21. Rows 12.5 and 14.5
    // confirm that the level-3 text survives the steps between.
    const Caso casos[] = {
        {9.5, nivel3},
        {12.5, nivel3},  // steps 10 to 13 keep it
        {14.5, nivel3},
        {15.5, QStringLiteral("Análisis de las Secuencias de 3 Columnas.") + p + LV + secuencias + LV +
                   QStringLiteral("Elige los valores subóptimos en este Nivel de Optimización.")},
        {16.5, nivel4},
        {18.5, nivel4},
        {19.5, nivel4},
        {20.5, QStringLiteral("Análisis de las Secuencias de 4 Columnas.") + p + LV + secuencias + LV +
                   QStringLiteral("Elige el valor Óptimo del Sistema.")},
        {21.5, QStringLiteral("Análisis Global (SISTEMA A P =  6.8 ATM)") + LV +
                   QStringLiteral("Elige las separaciones que formarian parte de la secuencia óptima a una P = 6.8 atm")},
    };
    auto* w = llevarA(9.5, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagina);
        while (w->pagina != c.pagina)
            pasoCorrecto(w, 1);
        EXPECT_EQ(textoDe(w, "lblExp"), c.texto);
        EXPECT_EQ(w->textoPanel, c.texto);
    }
}

// ---- Back and the level's finish button in levels 3 and 4 ---------------------------------------

TEST_F(Aceptar, AtrasEnElNivel3) {
    // During step 11: step 10 again, every sequence back to the plain look.
    auto* w = llevarA(11.5, 1);
    // Text captured before Back, to show that going from 11.5 to 10.5 leaves the panel untouched.
    const QString panel = textoDe(w, "lblExp");
    atras(w);
    EXPECT_EQ(w->pagina, 10.5);
    EXPECT_FALSE(seVe(w, sec(10)));
    EXPECT_EQ(fondo(w, sec(9)), blanco);
    EXPECT_TRUE(seVe(w, sec(9)));
    EXPECT_EQ(fondo(w, sec(7)), rojoCaja);
    for (int s : {1, 3, 6}) {  // the level-2 sub-optima at 6.8 atm
        EXPECT_TRUE(controlDe(w, sec(s))->negrita());
        EXPECT_TRUE(controlDe(w, sec(s))->cursiva());
    }
    EXPECT_EQ(textoDe(w, "lblExp"), panel);
    // During step 10: step 9 afresh.
    w->hechos[5] = 5;
    atras(w);
    EXPECT_EQ(w->pagina, 9.5);
    EXPECT_FALSE(seVe(w, sec(7)));
    EXPECT_EQ(fondo(w, sec(9)), rojoCaja);
    EXPECT_EQ(w->hechos[5], 0);
}

TEST_F(Aceptar, AtrasDuranteLaEleccionDelNivel3) {
    // At 15.5 the choice follows cell 12. Back returns to 14.5 in level 3 with cell 12 red again,
    // cells 7 to 11 white, and blinking state 5.
    auto* w = llevarA(15.5, 1);
    ASSERT_EQ(w->secActual, 12);
    atras(w);
    EXPECT_EQ(w->pagina, 14.5);
    EXPECT_EQ(w->nivel, 3);
    EXPECT_EQ(fondo(w, sec(12)), rojoCaja);
    for (int s : {7, 8, 9, 10, 11}) {
        EXPECT_TRUE(seVe(w, sec(s)));
        EXPECT_EQ(fondo(w, sec(s)), blanco) << s;
    }
    EXPECT_TRUE(textoDe(w, "lblExp").endsWith(QStringLiteral("Una vez elegidos todos hacer click en [Sumar].")));
    EXPECT_EQ(w->estadoParpadeo, 5);
}

TEST_F(Aceptar, AtrasDuranteElPaso16DejaElBloque4) {
    auto* w = llevarA(16.5, 1);
    // Set to 2 so the final check shows that Back from step 16 resets the level-3 count.
    w->aciertosNivel3 = 2;
    atras(w);
    EXPECT_EQ(w->pagina, 15.5);
    EXPECT_FALSE(seVe(w, sec(15)));
    EXPECT_TRUE(seVe(w, "lblTit4(1)"));
    EXPECT_TRUE(seVe(w, cte(20)));
    for (int s = 13; s <= 16; ++s)
        EXPECT_FALSE(seVe(w, sec(s)));
    EXPECT_EQ(w->aciertosNivel3, 0);
}

TEST_F(Aceptar, AtrasEnElNivel4YAlFinal) {
    // At 20 (all sequences formed): step 18, no sequence cell hidden.
    auto* w = llevarA(20, 1);
    atras(w);
    EXPECT_EQ(w->pagina, 18.5);
    for (int s : {13, 15, 16})
        EXPECT_TRUE(seVe(w, sec(s))) << s;
    EXPECT_EQ(fondo(w, sec(14)), rojoCaja);
    // At 22, at every pressure: step 20, no picture of the train left.
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        // A fresh screen for each pressure. Back from 22 clears optimoElegido, hides every train
        // picture and makes [Ok] fail again.
        w = llevarA(22, p);
        atras(w);
        EXPECT_EQ(w->pagina, 20.5);
        EXPECT_EQ(w->optimoElegido, 0);
        for (const char* img : {"imgCol1", "imgCol2", "imgCol4", "imgCol5"})
            for (int k = 0; k <= 5; ++k)
                EXPECT_FALSE(seVe(w, QStringLiteral("%1(%2)").arg(QLatin1String(img)).arg(k)));
        EXPECT_FALSE(seVe(w, "imgCol3"));
        EXPECT_FALSE(w->cmdOK_Click());  // the optimum must be picked again
    }
}

TEST_F(Aceptar, FinalizarLosNiveles3Y4) {
    auto* w = llevarA(10.5, 1);
    // The finish button jumps from 10.5 straight to the level-3 choice at 15.5 and hides [Sumar],
    // even though it was shown.
    w->cmdSuma->show();
    clic(w->cmdStop);
    EXPECT_EQ(w->pagina, 15.5);
    EXPECT_EQ(w->nivel, 3.5);
    EXPECT_FALSE(seVe(w, "cmdSuma"));
    for (int s = 7; s <= 12; ++s) {  // also those never formed, readable in the group colours
        EXPECT_TRUE(seVe(w, sec(s)));
        // Cells 7, 9 and 10 take slot 12 and cells 8, 11 and 12 take slot 11.
        EXPECT_EQ(fondo(w, sec(s)), w->paletaFondo[s == 7 || s == 9 || s == 10 ? 12 : 11]) << s;
    }
    EXPECT_EQ(w->secActual, 7);
    atras(w);  // hides cell 7 and opens step 14
    EXPECT_EQ(w->pagina, 14.5);

    // In level 4 the finish button jumps from 17.5 to 20.5, and cells 13 to 16 are shown bold on
    // slot 9.
    w = llevarA(17.5, 1);
    clic(w->cmdStop);
    EXPECT_EQ(w->pagina, 20.5);
    EXPECT_EQ(w->nivel, 4.5);
    for (int s = 13; s <= 16; ++s) {
        EXPECT_TRUE(seVe(w, sec(s)));
        EXPECT_EQ(fondo(w, sec(s)), w->paletaFondo[9]);
        EXPECT_TRUE(controlDe(w, sec(s))->negrita());
    }
}

TEST_F(Aceptar, AdelanteEnLos3YMedioSoloOcultaElAviso) {
    auto* w = llevarA(17.5, 1);
    // A warning is put up by hand. [Adelante] at 17.5 only hides it and the page does not change.
    w->mostrarAviso(QStringLiteral("x"), 0);
    clic(w->cmdAdel);
    EXPECT_EQ(w->pagina, 17.5);
    EXPECT_FALSE(seVe(w, "lblExc"));
}

}  // namespace
