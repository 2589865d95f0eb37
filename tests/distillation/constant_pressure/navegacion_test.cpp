// Moving through the steps: Forward and Back by their tables, the level's
// finish button, the right button, and what steps 1 to 8 set up.
#include "programa_prueba.h"

#include "etiqueta.h"

namespace {

// These helpers reach a step by writing the picks a student's right answers would leave, instead
// of clicking cells.
class Navegacion : public PruebaPrograma {
protected:
    // The picks of a step set as a student's right picks leave them.
    static void elegirPaso1(frmPrDn2I* w) {
        // Each of the four two-column cells is marked picked, and hechos records each cell under
        // its own number. This is the state cmdOK_Click accepts to move step 1 on to page 2.
        for (int k = 1; k <= 4; ++k) {
            w->elegidos[k] = 1;
            w->hechos[k] = k;
        }
    }
    // Entries 1 to 3 of elegidos are set to the current sequence number, which cmdSuma_Click
    // accepts to move the page on by one.
    static void elegirSecuencia(frmPrDn2I* w) {
        for (int e = 1; e <= 3; ++e)
            w->elegidos[e] = w->secActual;
    }
    // From step 1 at a pressure, with [Ok] and [Sumar], to step k (1..8) under way.
    frmPrDn2I* hastaPaso(int k, int presion = 1) {
        auto* w = problema(presion);
        if (k == 1)
            return w;
        elegirPaso1(w);
        w->cmdOK_Click();
        adelante(w);
        while (w->pagina < k) {
            elegirSecuencia(w);
            w->cmdSuma_Click();
        }
        EXPECT_EQ(w->pagina, k + 0.5);
        return w;
    }
    void adelante(frmPrDn2I* w) { clic(w->cmdAdel); }
};

// rojoCaja is used both as background and as ink, so a box in this colour hides its own number.
const QColor rojoCaja(255, 0, 0), blanco(255, 255, 255), marino(0, 0, 128), granate(128, 0, 0);

// ---- Forward --------------------------------------------------------------------------

TEST_F(Navegacion, AdelanteSoloAbreElPasoQueNombraUnValorEntero) {
    // At page 1 and at every half page, Forward keeps the page; in every case it sets errores back
    // to 0. Only page 2, reached by Ok, becomes 2.5, with sequence 1 under way.
    struct Caso {
        int paso;        // the step under way before Forward
        double despues;  // the page value after it
    };
    for (const Caso& c : {Caso{1, 1}, Caso{2, 2.5}, Caso{5, 5.5}, Caso{8, 8.5}}) {
        SCOPED_TRACE(c.paso);
        auto* w = hastaPaso(c.paso);
        w->errores = 3;
        adelante(w);
        EXPECT_EQ(w->pagina, c.despues);
        EXPECT_EQ(w->errores, 0);
        // Every top-level window is hidden before the next case opens its own problem.
        for (QWidget* v : QApplication::topLevelWidgets())
            v->hide();
    }
    // A whole value opens its step: 2 opens step 2 after the neutral look.
    auto* w = hastaPaso(1);
    elegirPaso1(w);
    w->cmdOK_Click();
    EXPECT_EQ(w->pagina, 2);
    adelante(w);
    EXPECT_EQ(w->pagina, 2.5);
    EXPECT_EQ(w->secActual, 1);
}

// With a warning showing, Forward at pages 10.5 and 17.5 only hides lblExc and keeps the page. At
// 3.5 the page also stays, but lblExc is still visible.
TEST_F(Navegacion, AdelanteEnLosValoresDeMedioPasoConAvisoSoloLoOculta) {
    auto* w = hastaPaso(2);
    for (double p : {10.5, 17.5, 3.5}) {
        w->pagina = p;
        w->mostrarAviso(QStringLiteral("aviso"), 0);
        adelante(w);
        EXPECT_EQ(w->pagina, p);
        EXPECT_EQ(seVe(w, "lblExc"), p == 3.5) << p;
    }
}

// Page 22 with avance 2 is the end of the problem. Forward then resets like Forma1 but leaves the
// summary offered: page 0, level 0, avance 1 and cmdTotal visible.
TEST_F(Navegacion, AdelanteAlFinalVuelveAlInicioConElResumen) {
    auto* w = hastaPaso(2);
    w->avance = 2;  // the global analysis has opened
    w->pagina = 22;
    adelante(w);
    EXPECT_EQ(w->pagina, 0);
    EXPECT_EQ(w->nivel, 0);
    EXPECT_EQ(w->avance, 1);
    EXPECT_TRUE(seVe(w, "cmdTotal"));
    EXPECT_TRUE(seVe(w, "cmdIso"));
    EXPECT_FALSE(seVe(w, "cmdAdel"));
    EXPECT_FALSE(seVe(w, cte(1)));
}

// ---- Back -------------------------------------------------------------------------------

TEST_F(Navegacion, AtrasEnElInicioVuelveAlPlanteamiento) {
    // Back at the start screen leaves for the formulation screen, maximized, and keeps the page at
    // 0.
    auto* w = abrir();
    atras(w);
    EXPECT_FALSE(visible(w));
    EXPECT_TRUE(visible(ventana("frmPlant2")));
    EXPECT_TRUE(maximizada(ventana("frmPlant2")));
    EXPECT_EQ(w->pagina, 0);
}

// secActual is left at 16 as an earlier problem would leave it. Back must still reach the red
// start screen.
TEST_F(Navegacion, AtrasEnLaEleccionDePresionYEnElPaso1VuelveAlInicio) {
    // At the pressure choice, with the last sequence left by an earlier problem.
    auto* w = abrir();
    clic(w->cmdIso);
    w->secActual = 16;
    atras(w);
    EXPECT_EQ(w->pagina, 0);
    EXPECT_TRUE(seVe(w, "cmdIso"));
    EXPECT_FALSE(seVe(w, "cmdIso6"));
    EXPECT_EQ(tinta(w, "lblExp2"), QColor(255, 0, 0));

    clic(w->cmdIso);
    clic(w->cmdPresiones[2]);
    atras(w);
    EXPECT_EQ(w->pagina, 0);
    EXPECT_FALSE(seVe(w, cte(1)));
    EXPECT_FALSE(seVe(w, "lblExp"));
    EXPECT_TRUE(seVe(w, "cmdPresion"));
    EXPECT_FALSE(seVe(w, "cmdAdel"));
}

// The display is double, so each design measure doubles on load. cte(1) at 1650, which is 825
// times 2, shows that the reload does not scale again. The ink is blue as the load sets it, not
// the red of a reset, and every hechos entry is cleared.
TEST_F(Navegacion, AtrasConElPaso1CompletoRecargaSinEscalar) {
    display(19200, 14400);
    auto* w = hastaPaso(1);
    elegirPaso1(w);
    w->cmdOK_Click();
    ASSERT_EQ(w->pagina, 2);
    atras(w);
    EXPECT_EQ(w->pagina, 0);
    EXPECT_EQ(tinta(w, "lblExp2"), QColor(0, 0, 255));  // as the load colours it
    EXPECT_FALSE(seVe(w, sec(1)));
    EXPECT_DOUBLE_EQ(controlDe(w, cte(1))->izquierda(), 1650);
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(w->hechos[k], 0);
}

// For step 8 accepted, aciertosNivel2 = 3 lets Ok succeed and reach page 9. Back from there also
// gives 7.5. mostrarTick and hechos[5] are set beforehand, so each case checks that Back hides the
// tick and clears the picks.
TEST_F(Navegacion, AtrasReabreElPasoAnterior) {
    struct Caso {
        int paso;           // the step under way
        bool completo;      // its choice accepted ([Ok] of step 8)
        double despues;     // the page value Back leaves
        const char* oculta; // the sequence cell hidden on the way
    };
    const Caso casos[] = {
        {2, false, 1, "lblSec(1)"}, {3, false, 2.5, "lblSec(2)"}, {5, false, 4.5, "lblSec(4)"},
        {8, false, 7.5, nullptr},   {8, true, 7.5, "lblSec(7)"},
    };
    for (const Caso& c : casos) {
        // The trace reads the step times ten plus one if accepted; for example, 81 is step 8
        // accepted.
        SCOPED_TRACE(c.paso * 10 + c.completo);
        auto* w = hastaPaso(c.paso);
        if (c.completo) {
            w->aciertosNivel2 = 3;
            ASSERT_TRUE(w->cmdOK_Click());
            ASSERT_EQ(w->pagina, 9);
        }
        w->mostrarTick();
        w->hechos[5] = 5;
        atras(w);
        EXPECT_EQ(w->pagina, c.despues);
        if (c.oculta) {
            EXPECT_FALSE(seVe(w, QLatin1String(c.oculta)));
        }
        EXPECT_FALSE(seVe(w, "lbltrue"));
        EXPECT_EQ(w->hechos[5], 0);
        for (QWidget* v : QApplication::topLevelWidgets())
            v->hide();
    }
}

// Back from page 9.5, set by hand, reopens the level-2 choice at 8.5 with level 2.5 and hides
// sequence 9's cell.
TEST_F(Navegacion, AtrasDuranteElPaso9ReabreElPaso8) {
    auto* w = hastaPaso(8);
    w->pagina = 9.5;  // step 9 under way, sequence 9
    w->secActual = 9;
    atras(w);
    EXPECT_EQ(w->pagina, 8.5);
    EXPECT_EQ(w->nivel, 2.5);
    EXPECT_FALSE(seVe(w, sec(9)));
}

// Back keeps the error count and returns a name cell recoloured purple to navy with white ink.
TEST_F(Navegacion, AtrasNoCambiaErroresYDevuelveLosNombresASuAspecto) {
    auto* w = hastaPaso(4);
    w->errores = 2;
    controlDe(w, isep(5))->ponerColorFondo(QColor(128, 0, 128));
    atras(w);
    EXPECT_EQ(w->errores, 2);
    EXPECT_EQ(fondo(w, isep(5)), marino);
    EXPECT_EQ(tinta(w, isep(5)), blanco);
}

// ---- Finishing a level ---------------------------------------------------------------------

TEST_F(Navegacion, FinalizarElNivel2AbreLaEleccion) {
    // From step 4, cmdStop jumps straight to the level-2 choice (page 8.5, level 2.5) and hides
    // both the Sumar and Stop buttons. All six sequences show, in pairs on palette entries 4, 5
    // and 7.
    auto* w = hastaPaso(4);
    w->cmdSuma->show();
    clic(w->cmdStop);
    EXPECT_EQ(w->pagina, 8.5);
    EXPECT_EQ(w->nivel, 2.5);
    EXPECT_FALSE(seVe(w, "cmdSuma"));
    EXPECT_FALSE(seVe(w, "cmdStop"));
    // The six sequences, also those never formed, in their mixture colours.
    const int pares[] = {4, 4, 5, 5, 7, 7};
    for (int s = 1; s <= 6; ++s) {
        EXPECT_TRUE(seVe(w, sec(s)));
        EXPECT_EQ(fondo(w, sec(s)), w->paletaFondo[pares[s - 1]]) << s;
        EXPECT_EQ(tinta(w, sec(s)), w->paletaTexto[pares[s - 1]]) << s;
    }
}

// Step 8 runs at level 2.5, not 2, so cmdStop_Click changes nothing there, nor with level 0.
TEST_F(Navegacion, FinalizarEnOtroNivelNoHaceNada) {
    auto* w = hastaPaso(8);
    w->cmdStop_Click();
    EXPECT_EQ(w->pagina, 8.5);
    w->nivel = 0;
    w->cmdStop_Click();
    EXPECT_EQ(w->pagina, 8.5);
}

// ---- The right button --------------------------------------------------------------------------

TEST_F(Navegacion, DerechoEnUnaEleccionIncompletaLaDejaAbierta) {
    // elegidos has five slots and index 0 is unused, so this picks three of the four cells. With
    // an incomplete pick the right button keeps level 1 and page 1.
    auto* w = hastaPaso(1);
    w->elegidos = {0, 1, 1, 1, 0};
    derecho(w);
    EXPECT_EQ(w->nivel, 1);
    EXPECT_EQ(w->pagina, 1);
    // Completed, the next press takes it and closes the choice ...
    w->elegidos[4] = 1;
    for (int k = 1; k <= 4; ++k)
        w->hechos[k] = k;
    // The first right-button press over a complete pick accepts it, giving page 2 and level 0. The
    // second acts as Forward and clears hechos.
    derecho(w, cte(3));
    EXPECT_EQ(w->pagina, 2);
    EXPECT_EQ(w->nivel, 0);
    // ... and the one after it opens step 2.
    derecho(w, isep(2));
    EXPECT_EQ(w->pagina, 2.5);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(w->hechos[k], 0);
}

// Over a sequence the right button acts as Sumar. With nothing picked the page stays; with a pick
// it moves to 4.5 and sequence 3.
TEST_F(Navegacion, DerechoEnUnaSecuenciaPulsaSumar) {
    auto* w = hastaPaso(3);
    derecho(w);  // nothing picked: the step stays
    EXPECT_EQ(w->pagina, 3.5);
    elegirSecuencia(w);
    derecho(w, sec(2));
    EXPECT_EQ(w->pagina, 4.5);
    EXPECT_EQ(w->secActual, 3);
}

// After Ok has accepted the choice with level still 2.5, the right button presses Ok again, which
// gives page 9 and level 0.
TEST_F(Navegacion, DerechoTrasLaEleccionDelNivel2AceptadaConClic) {
    auto* w = hastaPaso(8);
    w->aciertosNivel2 = 3;
    for (int k = 5; k <= 7; ++k)
        w->hechos[k] = k;
    ASSERT_TRUE(w->cmdOK_Click());
    ASSERT_EQ(w->nivel, 2.5);
    derecho(w);  // [Ok] once more, which accepts again, and the choice closes
    EXPECT_EQ(w->pagina, 9);
    EXPECT_EQ(w->nivel, 0);
}

// At page 22 with level 0, the right button returns to the start screen.
TEST_F(Navegacion, DerechoAlFinalVuelveAlInicio) {
    auto* w = hastaPaso(2);
    w->nivel = 0;
    w->pagina = 22;
    derecho(w);
    EXPECT_EQ(w->pagina, 0);
    EXPECT_TRUE(seVe(w, "cmdIso"));
}

// At the start screen the right button changes nothing and the window stays shown.
TEST_F(Navegacion, DerechoEnElInicioNoHaceNada) {
    auto* w = abrir();
    derecho(w);
    EXPECT_EQ(w->pagina, 0);
    EXPECT_TRUE(visible(w));
    EXPECT_TRUE(seVe(w, "cmdIso"));
}

// ---- Steps 1 to 8 -------------------------------------------------------------------------------

TEST_F(Navegacion, LoQueCadaPasoFija) {
    // comprobarEstado compares the whole state of each step; secActual is the sequence being
    // formed.
    struct Esperado {
        int paso;
        EstadoPaso estado;
    };
    const Esperado tabla[] = {
        {1, {1, 1, 0, {1, 2, 3, 4}, 0, 0, 1, 1, false}},   {2, {2.5, 2, 1, {2, 5, 0, 0}, 14, 1, 1, 2, false}},
        {3, {3.5, 2, 2, {1, 6, 0, 0}, 15, 2, 3, 2, true}},  {4, {4.5, 2, 3, {3, 7, 0, 0}, 16, 3, 3, 2, true}},
        {5, {5.5, 2, 4, {2, 8, 0, 0}, 17, 4, 3, 2, true}},  {6, {6.5, 2, 5, {4, 9, 0, 0}, 19, 11, 3, 2, true}},
        {7, {7.5, 2, 6, {3, 10, 0, 0}, 14, 12, 3, 2, true}}, {8, {8.5, 2.5, 6, {3, 10, 0, 0}, 14, 12, 1, 2, false}},
    };
    auto* w = hastaPaso(1);
    for (const Esperado& e : tabla) {
        SCOPED_TRACE(e.paso);
        if (e.paso == 1) {
            elegirPaso1(w);
            // Pag4_1 runs step 1 over picks left set, and must zero every entry of elegidos.
            w->Pag4_1();  // step 1 clears the picks of an earlier run
            EXPECT_EQ(w->elegidos, (std::array<int, 5>{}));
        } else if (e.paso == 2) {
            elegirPaso1(w);
            w->cmdOK_Click();
            adelante(w);
        } else {
            elegirSecuencia(w);
            w->cmdSuma_Click();
        }
        comprobarEstado(w, e.estado);
        const int s = e.estado.secActual;
        // Steps 2 to 7 each form one sequence, shown as a red box, with the next sequence still
        // hidden and the picks empty. Step 8 is the choice and has no box.
        if (e.paso >= 2 && e.paso <= 7) {
            // The sequence being formed: a red box whose cost cannot be read.
            EXPECT_TRUE(seVe(w, sec(s)));
            EXPECT_EQ(fondo(w, sec(s)), rojoCaja);
            EXPECT_EQ(tinta(w, sec(s)), rojoCaja);
            EXPECT_FALSE(seVe(w, sec(s + 1)));
            EXPECT_EQ(w->elegidos, (std::array<int, 5>{}));
        }
        // The blocks shown.
        EXPECT_TRUE(seVe(w, "lbltit1(2)"));
        EXPECT_EQ(seVe(w, "lblTit2(1)"), e.paso >= 2);
        EXPECT_FALSE(seVe(w, "lblTit3(1)"));
        // lbltit1(4) counts as absent if it is hidden or has zero width.
        EXPECT_FALSE(seVe(w, "lbltit1(4)") && controlDe(w, "lbltit1(4)")->ancho() > 0);
        EXPECT_EQ(seVe(w, cte(10)), e.paso >= 2);
        EXPECT_EQ(seVe(w, isep(10)), e.paso >= 2);
        EXPECT_FALSE(seVe(w, cte(11)));
        EXPECT_FALSE(seVe(w, "lblExp2"));
        EXPECT_TRUE(seVe(w, "lblExp"));
        EXPECT_FALSE(seVe(w, "shpMca"));
        EXPECT_TRUE(static_cast<Etiqueta*>(en(w, "lblExp"))->borde());
        EXPECT_EQ(w->aplicarAspecto, 1);
    }
    // Step 8: cost cells 1 to 4 bold italic, the six sequences in their mixture colours.
    EXPECT_EQ(w->aciertosNivel2, 0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(controlDe(w, cte(i))->negrita());
        EXPECT_TRUE(controlDe(w, cte(i))->cursiva());
    }
    EXPECT_FALSE(controlDe(w, cte(5))->negrita());
    for (int s = 1; s <= 6; ++s)
        EXPECT_TRUE(seVe(w, sec(s)));
}

TEST_F(Navegacion, TextosDeLosPasos1_2Y8) {
    // esperados::presiones starts " 6.8" with a blank, so after "P = " two blanks appear.
    const QString p = QStringLiteral("P =  6.8 ATM)");  // two blanks before the pressure
    auto* w = hastaPaso(1);
    EXPECT_EQ(w->textoPanel,
              QStringLiteral("Análisis de las Secuencias de 1 Columna.(SISTEMA A ") + p + LV +
                  QStringLiteral("Se presentan los costos de cada una de las columnas que separan 2 componentes."
                                 "Selecciona aquellas que se consideren subóptimás haciendo click sobre las "
                                 "celdas de $columna."));
    EXPECT_EQ(textoDe(w, "lblExp"),
              w->textoPanel + LV + QStringLiteral("NOTA:Haga click en la carita para detener el parpadeo."));

    elegirPaso1(w);
    w->cmdOK_Click();
    adelante(w);
    const QString nivel2 =
        QStringLiteral("Análisis de las Secuencias de 2 Columnas. (SISTEMA A ") + p + LV +
        QStringLiteral("En la siguiente tabla se muestran los costos de los cortes a analizar.") + LV +
        QStringLiteral("Selecciona los elementos que forman la secuencia indicada haciendo click sobre su costo; "
                       "una vez elegidos haz click en [Sumar].");
    EXPECT_EQ(textoDe(w, "lblExp"), nivel2);
    EXPECT_EQ(w->textoPanel, nivel2);

    // cmdStop is shown and the level forced to 2 because cmdStop_Click does nothing at other
    // levels.
    w->cmdStop->show();
    w->nivel = 2;
    w->cmdStop_Click();
    EXPECT_EQ(textoDe(w, "lblExp"),
              QStringLiteral("Análisis de las Secuencias de 2 Columnas. (SISTEMA A ") + p + LV +
                  QStringLiteral("En la siguiente tabla se muestran los costos de las Secuencias analizadas.") +
                  LV + QStringLiteral("Elige los valores subóptimos en este Nivel de Optimización."));
}

TEST_F(Navegacion, LaPresionEnLosTitulosDeOtrasPresiones) {
    for (int k = 2; k <= 5; ++k) {
        auto* w = hastaPaso(1, k);
        EXPECT_TRUE(w->textoPanel.startsWith(QStringLiteral("Análisis de las Secuencias de 1 Columna.(SISTEMA A P = ") +
                                             QLatin1String(esperados::presiones[k - 1]) + QStringLiteral(" ATM)")))
            << k;
    }
}

// Forward gives a formed sequence and its two cost cells palette entry 2. Back from step 5
// restores level 2: cells 5 to 10 turn white, cells 1 to 4 keep their colours, earlier sequences
// are bold navy on white, and sequence 3 is the red box again.
TEST_F(Navegacion, PasosAbiertosPorAdelanteYPorAtras) {
    auto* w = hastaPaso(4);
    // Opened by Forward: step 5 keeps the colours [Sumar] gave sequence 3
    // (B/CD + C/D, light cyan).
    elegirSecuencia(w);
    w->cmdSuma_Click();
    ASSERT_EQ(w->pagina, 5.5);
    for (const QString& c : {sec(3), cte(3), cte(7)}) {
        EXPECT_EQ(fondo(w, c), w->paletaFondo[2]) << c.toStdString();
        EXPECT_EQ(tinta(w, c), w->paletaTexto[2]) << c.toStdString();
    }
    EXPECT_EQ(fondo(w, sec(4)), rojoCaja);
    // Opened by Back from step 5: step 4 restores level 2; cost cells 1 to 4 keep their colours.
    atras(w);
    EXPECT_EQ(w->pagina, 4.5);
    EXPECT_FALSE(seVe(w, sec(4)));
    for (int i = 5; i <= 10; ++i)
        EXPECT_EQ(fondo(w, cte(i)), blanco) << i;
    EXPECT_EQ(fondo(w, cte(3)), w->paletaFondo[2]);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_TRUE(seVe(w, sec(s)));
        EXPECT_EQ(fondo(w, sec(s)), blanco);
        EXPECT_EQ(tinta(w, sec(s)), marino);
        EXPECT_TRUE(controlDe(w, sec(s))->negrita());
    }
    EXPECT_EQ(fondo(w, sec(3)), rojoCaja);
    // Back from step 8 to step 7: the level-2 text comes back.
    w->nivel = 2;
    w->cmdStop_Click();
    atras(w);
    EXPECT_EQ(w->pagina, 7.5);
    EXPECT_TRUE(textoDe(w, "lblExp").contains(QStringLiteral("haz click en [Sumar].")));
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(fondo(w, sec(s)), blanco) << s;
    EXPECT_EQ(fondo(w, sec(6)), rojoCaja);
}

// Back to step 1 leaves no picks and plain cells 1 to 4, so Ok now refuses.
TEST_F(Navegacion, AtrasDelPaso2AlPaso1DejaElNivel1LimpioYSinElecciones) {
    auto* w = hastaPaso(2);
    atras(w);
    EXPECT_EQ(w->pagina, 1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(seVe(w, cte(i)));
        EXPECT_FALSE(controlDe(w, cte(i))->negrita());
        EXPECT_FALSE(controlDe(w, cte(i))->cursiva());
        EXPECT_EQ(w->hechos[i], 0);
        EXPECT_EQ(w->elegidos[i], 0);
    }
    for (int i = 5; i <= 10; ++i)
        EXPECT_FALSE(seVe(w, cte(i)));
    EXPECT_FALSE(seVe(w, "lblTit2(1)"));
    EXPECT_FALSE(w->cmdOK_Click());
}

}  // namespace
