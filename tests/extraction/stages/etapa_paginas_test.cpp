// The pages of the three stage screens in the order a student walks them,
// with every text compared whole; the Back table; Exit; the right button.
#include "etapa_prueba.h"

namespace {

// Opening line of the page-0 panel on stages 1 and 3. The Back reset also starts its panel with
// it, adding a space before LV.
const QString bellman = QStringLiteral("Se Aplica el Principio de Optimización de Bellman.");
const QString notaHacer =
    QStringLiteral("NOTA: Hacer click en [Adelante], o click derecho sobre la pantalla.");
// Body of the principle text. Stage 1 shows it under a heading on load and after a reset; the
// other stages show it alone after a reset.
const QString cuerpoPrincipio = QStringLiteral(
    "Dado un sistema acíclico, éste se optmiza si cada Componente o Unidad se optimiza a su vez "
    "para todo el conjunto de posibles valores de las variables que provienen de las Etapas "
    "anteriores");
// The 52-character banner goes to the lblExc notice after a right answer. The 70-character one
// leads the lblExp explanation panel.
const QString banner52 = QStringLiteral("* ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** *");
const QString banner70 =
    QStringLiteral("* ** ** ** ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** ** ** ** *");
// Objective functions by stage. Stage n's summary chains f1 up to fn with SL, and the rel8 of
// stage 3 repeats f1 and f2.
const QString f1 = QStringLiteral("Función Objetivo Etapa 1\r\n   P1[x(2)]=Max{Q[x(2)-x(1)]-W(1)L}");
const QString f2 =
    QStringLiteral("Función Objetivo Etapa 2\r\n   P2[x(3)]=Max{Q[x(3)-x(2)]-W(2)L+P1[x(2)]}");
const QString f3 =
    QStringLiteral("Función Objetivo Etapa 3\r\n   P3[x(F)]=Max{Q[x(F)-x(3)]-W(3)L+P2[x(3)]}");

// Texts that differ between the stages, filled by esperado and read by the first test.
struct Esperado {
    QString titulo, exp0, msg0;  // msg0 empty: lblMsg hidden on page 0
    // funciones holds the five optFun captions in order, and limites holds the four optLim
    // captions; option k is checked against entry k-1.
    QStringList funciones, limites;
    // resumen is lblMsg on page 7, and plan is lblExp on page 7 before its note. rel8 is the text
    // of lblRel(8); when it is empty, that label must not exist at all.
    QString resumen, plan, rel8;
};

// Only 1 and 2 are matched explicitly, so any other n, 3 included, gets the stage-3 texts.
Esperado esperado(int n) {
    switch (n) {
    case 1:
        // Stage 1: the summary joins its lines with LV and ends with f1 alone, and the empty rel8
        // means lblRel(8) must be absent.
        return {QStringLiteral("ZANVEL 1.0  (Etapa 1  Ejemplo 1)"), bellman + LV + notaHacer,
                SL + QStringLiteral("PRINCIPIO DE OPTIMALIDAD DE BELLMAN") + LV + cuerpoPrincipio,
                {"(1) P1[x(2)]=Max{Q[x(2)-x(1)]-L}", "(2) P1[x(2)]=Max{Q[x(2)-x(1)]-W(1)L}",
                 "(3) P1[x(3)]=Max{Q[x(3)-x(2)]-W(3)L}",
                 "(4) P1[x(2)]=Max{Q[x(2)-x(1)]-W(1)L+ P2[x(3)]}",
                 "(5) P1[x(1)]=Max{Qx(1)-W(1)L+P2[x(2)]+P3[x(3)]}"},
                {"0 =< x(1) =< 0.2", "0 =< x(1) =< x(2)", "0.2 =< x(1) =< x(2)",
                 "x(2) =< x(1) =< 0.2"},
                QStringLiteral("Qx(2)=Qx(1)+W(1)y(1)=======> W(1)={Q[x(2)-x(1)]}/y(1)") + LV +
                    QStringLiteral("y(1)=606.8x(1)^4+199.3x(1)^3         +10.2x(1)^2+2.1x(1)-.002") +
                    LV + f1,
                QStringLiteral("Se prueban valores de x(1), fijando el valor de x(2); que van desde "
                               "0.0 a 0.2 en intervalos de 0.01.\r\nPosteriormente se analizan los "
                               "resultados y se selecciona aquel que dé el máximo valor de P1[x(2)]."),
                {}};
    // Stage 2 loads with an empty lblExp and a hidden lblMsg. Its rel8 gives stage 1's function in
    // a wording of its own, not f1.
    case 2:
        return {QStringLiteral("ZANVEL 1.0  (Etapa 2  Ejemplo 1)"), QString(), QString(),
                {"(1) P2[x(2)]=Max{Qx(2)-W(2)L+P1x(1)+P3x(3)}", "(2) P2[x(3)]=Max{Q[x(3)-x(2)]-W(2)L}",
                 "(3) P2[x(3)]=Max{Q[x(3)-x(2)]- L}",
                 "(4) P2[x(3)]=Max{Q[x(3)-x(2)]-W(2)L+ P1[x(2)]}", "(5) P2[x(2)]=Max{Qx(2)-W(2)L}"},
                {"0 =< x(2) =< 0.2", "x(3) =< x(2) =< 0.2", "x(1)  =< x(2) =< x(3)",
                 "0.2 =< x(2) =< x(3)"},
                QStringLiteral("Qx(3)=Qx(2)+W(2)y(2)=======> W(2)={Q[x(3)-x(2)]}/y(2)") + LV +
                    QStringLiteral("y(2)=606.8x(2)^4+199.3x(2)^3+10.2x(2)^2+2.1x(2)-.002") + SL +
                    f1 + SL + f2,
                QStringLiteral("Se prueban valores de x(2), fijando el valor de x(3); que van desde "
                               "0.0 a 0.2 en intervalos de 0.01.\r\nPosteriormente se analizan los "
                               "resultados y se selecciona aquel que dé el máximo valor de P2[x(3)]."),
                QStringLiteral("Función Objetivo Etapa 1:\r\n        P1(x2)= max{Q[x(2)-x(1)]-W(1)L}")};
    // Stage 3 shares stage 1's page-0 panel but hides lblMsg. Its rel8 is f1 and f2 joined by SL.
    default:
        return {QStringLiteral("ZANVEL 1.0  (Etapa 3  Ejemplo 1)"), bellman + LV + notaHacer, QString(),
                {"(1) P3[x(F)]=Max{Qx(F)-W(3)L+P1x(2)+P3x(2)}", "(2) P3[x(F)]=Max{Q[x(F)-x(3)]-W(3)L}",
                 "(3) P3[x(F)]=Max{Q[x(F)-x(3)]- L}",
                 "(4) P3[x(F)]=Max{Q[x(F)-x(1)]-W(3)L+ P2[x(3)]}",
                 "(5)  P3[x(F)]=Max{Q[x(F)-x(3)]-W(3)L+ P2[x(3)]}"},
                {"x(2)  =< x(3) =< 0.2", "0 =< x(3) =< 0.2", "x(F)  =< x(3) =< 0.2",
                 " 0.2 =< x(3) =< x(F)"},
                QStringLiteral("Qx(F)=Qx(3)+W(3)y(3)=======> W(3)={Q[x(F)-x(3)]}/y(3)") + LV +
                    QStringLiteral("y(3)=606.8x(3)^4+199.3x(3)^3+10.2x(3)^2+2.1x(3)-.002") + SL +
                    f1 + SL + f2 + SL + f3,
                QStringLiteral("Se prueban valores de x(3), para el valor de la concentración en la "
                               "alimentación x(F); que van desde 0.0 a 0.2 en intervalos de 0.01."
                               "\r\nPosteriormente se analizan los resultados y se selecciona aquel "
                               "que dé el máximo valor de P3[x(F)]."),
                f1 + SL + f2};
    }
}

// Texts of lblRel(0) to lblRel(7), the same on all three stages.
const QStringList relaciones = {
    "Parámetros\r\n  L = 0.05",
    "Balances de Materia",
    "Total:     Q(entra)=Qsale=Q",
    "Soluto:    Qx(i+1) = Qx(i)+W(i)y(i)",
    "Relación de Equilibrio:\r\n         y(i)=606.8x(i)^4+199.3x(i)^3+\r\n              "
    "10.2x(i)^2+2.1x(i)-.002",
    "Variables:\r\nQ = 1,000lb/h\r\nW(i)    x(i+1)\r\nx(i)     y(i)",
    "Solvente:  W(i,entra)=W(i,sale)",
    "Función Objetivo Global:\r\n    max{Q[x(F)-x(1)]-L[W(1)+W(2)+W(3)]}",
};

// Stage box of each stage, indexed by n - 1. It keeps white on load and turns maroon with yellow
// ink once page 1 is reached.
const char* cajas[3] = {"lblFig1(9)", "lblFig1(5)", "lblFig1(0)"};

}  // namespace

// Walks each of the three stages from its load to the hand-over, giving only right first answers.
// Every text is checked against the whole expected string, so any change to a screen's wording has
// to be repeated here.
TEST_F(PruebaEtapas, CadaPaginaEnOrdenConSusTextos) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const Esperado e = esperado(n);
        // An ASSERT failure here returns from the whole test, not only from this stage's pass.
        auto* w = abrir(n);
        ASSERT_TRUE(w);

        // Page 0, as the load leaves it.
        EXPECT_EQ(w->windowTitle(), e.titulo);
        EXPECT_TRUE(maximizada(w));
        EXPECT_EQ(w->pagina, 0);
        // lblEtapa already holds its heading while it is still hidden on page 0.
        EXPECT_FALSE(seVe(w, "lblEtapa"));
        EXPECT_EQ(textoDe(w, "lblEtapa"), QStringLiteral("OPTIMIZANDO ETAPA %1").arg(n));
        EXPECT_TRUE(seVe(w, "lblExp"));
        EXPECT_TRUE(seVe(w, "shpMca"));
        EXPECT_EQ(textoDe(w, "lblExp"), e.exp0);
        // Stage 1 is the only one whose msg0 is filled, so it is the only one expected to show
        // lblMsg on load.
        EXPECT_EQ(seVe(w, "lblMsg"), !e.msg0.isEmpty());
        if (!e.msg0.isEmpty()) {
            EXPECT_EQ(textoDe(w, "lblMsg"), e.msg0);
        }
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(textoDe(w, QStringLiteral("lblRel(%1)").arg(k)), relaciones[k]) << k;
        // Existence is tested with buscar, since stage 1 must have no lblRel(8) control at all.
        EXPECT_EQ(buscar(w, "lblRel(8)") != nullptr, !e.rel8.isEmpty());
        if (!e.rel8.isEmpty()) {
            EXPECT_EQ(textoDe(w, "lblRel(8)"), e.rel8);
        }
        // Notice, both marks and the first option of each question stay hidden until their page.
        for (const char* c : {"lblExc", "lblTrue", "lblFalse", "optFun(1)", "optLim(1)"})
            EXPECT_FALSE(seVe(w, c)) << c;
        // The load leaves the stage box in its design colours.
        EXPECT_EQ(fondo(w, cajas[n - 1]), QColor(255, 255, 255));

        // Page 1: the objective-function question (frmEtapa2 gets there by
        // itself once its stage-order question is answered).
        if (n == 2)
            responderOrden(w, "2");
        else
            adelante(w);
        // On page 1 the heading appears and both lblMsg and shpMca are hidden.
        EXPECT_EQ(w->pagina, 1);
        EXPECT_TRUE(seVe(w, "lblEtapa"));
        EXPECT_FALSE(seVe(w, "lblMsg"));
        EXPECT_FALSE(seVe(w, "shpMca"));
        EXPECT_EQ(textoDe(w, "lblExp"),
                  QStringLiteral("¿Cuál de las siguientes expresiones sería la Función Objetivo "
                                 "correspondiente a la Etapa %1?")
                          .arg(n) +
                      LV +
                      QStringLiteral("NOTA: Para continuar hacer click en [Adelante], o click "
                                     "derecho sobre la pantalla."));
        // All five options are visible, captioned in order and unmarked.
        for (int k = 1; k <= 5; ++k) {
            const QString o = QStringLiteral("optFun(%1)").arg(k);
            EXPECT_TRUE(seVe(w, o));
            EXPECT_EQ(textoDe(w, o), e.funciones[k - 1]);
            EXPECT_FALSE(marcada(w, o));
        }
        EXPECT_EQ(fondo(w, cajas[n - 1]), QColor(128, 0, 0));
        EXPECT_EQ(tinta(w, cajas[n - 1]), QColor(255, 255, 0));

        // A right first try: explanation, and the alternatives window over the minimised screen.
        elegir(w, QStringLiteral("optFun(%1)").arg(funCorrecta[n - 1]));
        adelante(w);
        EXPECT_EQ(w->pagina, 3);
        EXPECT_EQ(textoDe(w, "lblExc"), SL + banner52);
        // The explanation names Etapa 1 on all three stages. A first try joins it to its note with
        // LV.
        EXPECT_EQ(textoDe(w, "lblExp"),
                  banner70 + SL +
                      QStringLiteral("Debido al objetivo global de este problema, para la Etapa 1 se "
                                     "debe buscar la máxima ganancia, recordando que:") +
                      SL + QStringLiteral("{Ganancia = (Valor del Producto) - (Costos de Producción)}") +
                      LV +
                      QStringLiteral("NOTA: Para continuar hacer click en [Adelante], o click derecho "
                                     "sobre la pantalla para continuar."));
        EXPECT_TRUE(minimizada(w));
        EXPECT_TRUE(visible(ventana(QStringLiteral("frmRes_%1").arg(n))));
        // Until volverDeAlternativas is called the screen stays minimised, and the next Forward is
        // only checked after it is maximised again.
        volverDeAlternativas(n);
        EXPECT_TRUE(maximizada(w));

        // Page 4: the variable-limits question.
        adelante(w);
        // Page 4 hides the optFun options and shows the four limit options.
        EXPECT_EQ(w->pagina, 4);
        EXPECT_EQ(textoDe(w, "lblExp"),
                  QStringLiteral("Se usará como variable de optimización la fracción de soluto "
                                 "saliendo de la Etapa %1 [x(%1)] pues es más fácil de acotar que "
                                 "el solvente de lavado [W(%1)].")
                          .arg(n) +
                      SL +
                      QStringLiteral("Elige los límites posibles de la variable de acuerdo con los "
                                     "datos dados.") +
                      LV + notaHacer);
        for (int k = 1; k <= 5; ++k)
            EXPECT_FALSE(seVe(w, QStringLiteral("optFun(%1)").arg(k)));
        for (int k = 1; k <= 4; ++k) {
            const QString o = QStringLiteral("optLim(%1)").arg(k);
            EXPECT_TRUE(seVe(w, o));
            EXPECT_EQ(textoDe(w, o), e.limites[k - 1]);
        }

        // A right first pick of the limits skips page 5 and lands on 6.
        elegir(w, QStringLiteral("optLim(%1)").arg(limCorrecta[n - 1]));
        adelante(w);
        EXPECT_EQ(w->pagina, 6);
        EXPECT_EQ(textoDe(w, "lblExp"),
                  banner70 + SL +
                      QStringLiteral("0.0 es la fracción mínima del componente. Recuerda que la "
                                     "etapa anterior tiene una mayor concentración que la siguiente.") +
                      SL + QStringLiteral("NOTA: Hacer click en [Adelante] o click derecho para continuar."));

        // Page 7: the equation summary, upright.
        adelante(w);
        // The summary page reuses lblExc for its heading, and shows the stage's plan in lblExp and
        // its equations in lblMsg.
        EXPECT_EQ(w->pagina, 7);
        EXPECT_EQ(textoDe(w, "lblExc"), SL + QStringLiteral("RESUMEN DE ECUACIONES"));
        EXPECT_EQ(textoDe(w, "lblExp"),
                  e.plan + LV +
                      QStringLiteral("NOTA:Hacer click en [Adelante] para continuar o click derecho "
                                     "sobre la pantalla."));
        EXPECT_TRUE(seVe(w, "lblMsg"));
        EXPECT_EQ(textoDe(w, "lblMsg"), e.resumen);
        EXPECT_FALSE(controlDe(w, "lblMsg")->cursiva());
        EXPECT_TRUE(seVe(w, "shpMca"));
        // lblExp has no border on page 7, and the limit options are hidden.
        EXPECT_FALSE(static_cast<Etiqueta*>(en(w, "lblExp"))->borde());
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(seVe(w, QStringLiteral("optLim(%1)").arg(k)));

        // The hand-over leaves the page at 7.
        const QString solucion = QStringLiteral("frmEt%1B").arg(n);
        // Forward on page 7 hides the screen and shows the solution screen without moving pagina
        // off 7.
        adelante(w);
        EXPECT_EQ(w->pagina, 7);
        EXPECT_FALSE(visible(w));
        EXPECT_TRUE(visible(ventana(solucion)));
        // The solution screen is hidden again before the next stage's pass, so that pass's
        // visibility checks start from its own state.
        registro->ocultar(solucion);
    }
}

// Runs Back from each page of each stage, with a fresh registry for every case so that no state
// carries over.
TEST_F(PruebaEtapas, AtrasDesdeCadaPagina) {
    // Page after Back, by stage; -1: the screen has left (hidden) for the one it came from.
    struct Caso {
        int pagina;
        // Page expected after Back, indexed by stage minus one.
        int despues[3];
    };
    // Example: from page 1 stage 2 stays on 1, its first question, while stages 1 and 3 return to
    // 0. Pages 2 to 4 go back to 1, and pages 5 to 7 to 4.
    const Caso casos[] = {
        {0, {-1, -1, -1}}, {1, {0, 1, 0}}, {2, {1, 1, 1}}, {3, {1, 1, 1}},
        {4, {1, 1, 1}},    {5, {4, 4, 4}}, {6, {4, 4, 4}}, {7, {4, 4, 4}},
    };
    // The screen each stage returns to when Back is pressed on page 0.
    const char* anteriores[3] = {"frmDfPb1", "frmEt1B", "frmEt2B"};
    for (int n = 1; n <= 3; ++n)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << "etapa " << n << " pagina " << c.pagina);
            nuevoRegistro();
            auto* w = llevarA(n, c.pagina);
            atras(w);
            // The notice label is hidden after every Back.
            EXPECT_FALSE(seVe(w, "lblExc"));
            const int esperado = c.despues[n - 1];
            if (esperado < 0) {
                EXPECT_FALSE(visible(w));
                EXPECT_TRUE(visible(ventana(anteriores[n - 1])));
                // frmEtapa1 keeps its page 0 as it was; the others reset
                // (frmEtapa2 onto its first question).
                EXPECT_EQ(w->pagina, n == 2 ? 1 : 0);
                // After leaving, lblEtapa ends hidden on stage 1 only.
                EXPECT_EQ(buscar(w, "lblEtapa")->isHidden(), n == 1);
                continue;
            }
            EXPECT_TRUE(visible(w));
            EXPECT_EQ(w->pagina, esperado);
            // Each question's options are shown only on its own page: optFun on 1 and optLim on 4.
            EXPECT_EQ(seVe(w, "optFun(1)"), esperado == 1);
            EXPECT_EQ(seVe(w, "optLim(1)"), esperado == 4);
            if (esperado == 0) {  // the reset: heading shown, stage box coloured
                EXPECT_TRUE(seVe(w, "lblEtapa"));
                EXPECT_EQ(fondo(w, cajas[n - 1]), QColor(128, 0, 0));
                // The reset text has a space between bellman and LV, so it differs from the load's
                // exp0.
                EXPECT_EQ(textoDe(w, "lblExp"), bellman + QStringLiteral(" ") + LV + notaHacer);
                // Stage 1's reset lblMsg keeps the heading above the body; stages 2 and 3 show the
                // body alone.
                EXPECT_EQ(textoDe(w, "lblMsg"), SL + (n == 1 ? QStringLiteral(
                                                                  "PRINCIPIO DE OPTIMALIDAD DE BELLMAN") +
                                                                  LV + cuerpoPrincipio
                                                            : cuerpoPrincipio));
            }
        }
}

TEST_F(PruebaEtapas, SalirPreguntaYVuelveAlMenu) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        auto* w = llevarA(n, 4);
        // With No as the answer, Exit asks exactly once and the screen stays visible on page 4.
        dialogos.no();
        clic(en(w, "cmdExit"));
        ASSERT_EQ(dialogos.preguntas.size(), 1u);
        EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 1?"));
        EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
        EXPECT_TRUE(visible(w));
        EXPECT_EQ(w->pagina, 4);

        // Closing the window through its title bar is its Exit.
        dialogos.no();
        cerrarPorTitulo(w);
        EXPECT_TRUE(visible(w));
        // The title-bar close asks the same question, so the count reaches two and the screen
        // stays visible.
        EXPECT_EQ(dialogos.preguntas.size(), 2u);

        // With Yes, the screen hides and the main menu shows. The page resets to 1 on stage 2 and
        // to 0 on the others.
        dialogos.si();
        clic(en(w, "cmdExit"));
        EXPECT_FALSE(visible(w));
        EXPECT_TRUE(visible(ventana("FrmPrinc")));
        EXPECT_EQ(w->pagina, n == 2 ? 1 : 0);
        EXPECT_EQ(seVe(w, "optFun(1)"), false);  // hidden with its window
        // Only stage 2 leaves optFun(1) not hidden, since its reset page is the question page.
        EXPECT_EQ(buscar(w, "optFun(1)")->isHidden(), n != 2);
        // The menu is hidden and the questions cleared so that the next stage's pass again expects
        // exactly one question.
        registro->ocultar("FrmPrinc");
        dialogos.preguntas.clear();
    }
}

// A right press on empty background acts as Forward on every page up to the hand-over. Left and
// middle presses do nothing.
TEST_F(PruebaEtapas, BotonDerechoSobreElFondoEsAdelante) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        auto* w = llevarA(n, 3);
        // 9000/15 and 6900/15 give the point 600, 460.
        const QPoint libre(9000 / 15, 6900 / 15);  // no control lies there
        presionarEn(w, libre, Qt::LeftButton);
        presionarEn(w, libre, Qt::MiddleButton);
        EXPECT_EQ(w->pagina, 3);
        // From page 3 a right press goes to 4.
        presionarEn(w, libre, Qt::RightButton);
        EXPECT_EQ(w->pagina, 4);
        // A right press on an option is the option's, not Forward.
        presionar(en(w, "optLim(4)"), Qt::RightButton);
        EXPECT_EQ(w->pagina, 4);
        // With the right limits picked, two right presses go from 4 to 6 and then to 7.
        elegir(w, QStringLiteral("optLim(%1)").arg(limCorrecta[n - 1]));
        presionarEn(w, libre, Qt::RightButton);
        presionarEn(w, libre, Qt::RightButton);
        EXPECT_EQ(w->pagina, 7);
        presionarEn(w, libre, Qt::RightButton);  // the hand-over too
        EXPECT_FALSE(visible(w));
        EXPECT_TRUE(visible(ventana(QStringLiteral("frmEt%1B").arg(n))));
    }
}

// Checks that control geometry and font points scale by the display's width and height ratios.
TEST_F(PruebaEtapas, EscalaAlDisplay) {
    // 1024 x 768 pixels: both ratios 1.6. 1280 x 1024: 2 across, 32/15 down.
    struct Caso {
        double ancho, alto;
        QRectF caja;
        // Font points scale with the height ratio: 20.25 × 1.6 = 32.4, and 20.25 × 32/15 = 43.2.
        double puntosCaja;
        // Where the stage-order input dialog is placed. It scales from 3800, 3400: 3800 × 1.6 =
        // 6080, and 3400 × 1.6 = 5440.
        QPointF pregunta;
    };
    const Caso casos[] = {
        {15360, 11520, {4056, 2160, 792, 792}, 32.4, {6080, 5440}},
        {19200, 15360, {5070, 2880, 990, 1056}, 43.2, {7600, 3400.0 * 32 / 15}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ancho);
        nuevoRegistro();
        display(c.ancho, c.alto);
        auto* w = abrir(1);
        Control* caja = controlDe(w, "lblFig1(9)");
        EXPECT_DOUBLE_EQ(caja->izquierda(), c.caja.x());
        EXPECT_DOUBLE_EQ(caja->arriba(), c.caja.y());
        EXPECT_DOUBLE_EQ(caja->ancho(), c.caja.width());
        EXPECT_DOUBLE_EQ(caja->alto(), c.caja.height());
        EXPECT_NEAR(*caja->puntos(), c.puntosCaja, 1e-9);
        // lblTrue's 48 points scale by height alone: 48 × 11520 / 7200 = 76.8.
        EXPECT_NEAR(*controlDe(w, "lblTrue")->puntos(), 48 * c.alto / 7200, 1e-9);
        Control* prueba = controlDe(w, "lblPrueba");
        // lblPrueba keeps 15000 by 12000 on both displays, unscaled.
        EXPECT_EQ(prueba->ancho(), 15000);
        EXPECT_EQ(prueba->alto(), 12000);
        // Answering the stage-order question must open exactly one input dialog, and that dialog
        // must carry a position.
        responderOrden(w, "1");
        ASSERT_EQ(dialogos.entradas.size(), 1u);
        ASSERT_TRUE(dialogos.entradas[0].lugar);
        EXPECT_NEAR(dialogos.entradas[0].lugar->x(), c.pregunta.x(), 1e-9);
        EXPECT_NEAR(dialogos.entradas[0].lugar->y(), c.pregunta.y(), 1e-9);
        dialogos.entradas.clear();
    }
    // Read after the loop, so frmEtapa1 is still the one opened for the second display.
    auto* linea = static_cast<Linea*>(buscar(ventana("frmEtapa1"), "lnFig1(1)"));
    EXPECT_DOUBLE_EQ(linea->x1(), 240);  // the second display: 120 x 2
    EXPECT_DOUBLE_EQ(linea->y1(), 1590.0 * 32 / 15);
}
