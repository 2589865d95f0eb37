// Roads through example 2, from the menu back to the menu: the statement, the
// formulation, the constant-pressure problems and their summary, the
// suboptimisation with respect to pressure and the variable-pressure problem.
#include "camino.h"

#include "pantalla_programa.h"

#include <QApplication>

namespace {

const QString salir2 = QStringLiteral("¿Desea salir del Problema No. 2?");
const QString salirIsobarico = QStringLiteral("¿Desea salir del Problema Isobárico");
const QString salirVariable = QStringLiteral("¿Desea salir del Problema No. 2 a Presión Variable?");
const QString observa = QStringLiteral("Observa los resultados, y espera unos segundos");
const QString teal = QColor(0, 128, 128).name();

// The final picture of each pressure 1..5 on the constant-pressure screen.
const char* const trenFinal[6] = {"", "imgCol1(5)", "imgCol2(5)", "imgCol3", "imgCol4(5)", "imgCol5(5)"};

class CaminoEjemplo2 : public Camino {
protected:
    // The statement that a screen closed is deleted by the event loop.
    static void borrarCerradas() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QString ultimaPregunta() const {
        return dialogos.preguntas.empty() ? QString() : dialogos.preguntas.back().texto;
    }
    QString fondoDe(const char* id, const QString& control) const {
        const Control* c = controlDe(v(id), control);
        return c ? c->colorFondo().name() : QString();
    }
    // The student brings a minimised window back through the window system.
    void restaurar(const char* id) {
        QWidget* w = v(id);
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    }
    // From the menu, on the way the student left example 2: the statement as it
    // was left (page 5, or page 1 when it was closed and is created anew) and the
    // formulation (page 11) to the programme's start screen.
    void volverAlPrograma(int enunciado = 5) {
        clicEn("FrmPrinc", QStringLiteral("cmdEje2(0)"));
        tras("Resolver Ejemplo 2 again", {{"FrmPrinc", O}, {"frmDfPb2", V}});
        EXPECT_EQ(pagina("frmDfPb2"), enunciado);
        while (pagina("frmDfPb2") < 5)
            adelante("frmDfPb2");
        adelante("frmDfPb2");
        tras("the formulation as it was left", {{"frmDfPb2", O}, {"frmPlant2", V}});
        EXPECT_EQ(pagina("frmPlant2"), 11);
        adelante("frmPlant2");
        tras("the programme without a question", {{"frmPlant2", O}, {"frmPrDn2I", V}});
    }
    // The start screen's Exit answered Yes: the menu.
    void salirDelEjemplo(Cambios mas = {}) {
        dialogos.si();
        salir("frmPrDn2I");
        EXPECT_EQ(ultimaPregunta(), salir2);
        tras("leaving example 2", {{"frmPrDn2I", O}, {"FrmPrinc", V}});
        tras("and what else it hid", mas);
    }
    // Forward through the suboptimisation's four levels, each chosen by the
    // screen, to the variable-pressure screen.
    void subOptimosPorAdelante(Cambios alEntregar) {
        for (int n = 1; n <= 4; ++n) {
            adelante("frmPrDnM1");
            EXPECT_EQ(pagina("frmPrDnM1"), n);
            EXPECT_EQ(textoDe("frmPrDnM1", QStringLiteral("LBLEXC")), observa);
            if (n < 4) {
                adelante("frmPrDnM1");
                EXPECT_EQ(pagina("frmPrDnM1"), n + 0.5);
            }
            tras("a level chosen by the screen", {});
        }
        adelante("frmPrDnM1");
        tras("on to the variable-pressure screen", alEntregar);
        EXPECT_EQ(pagina("frmPrDnM1"), 0.5);  // reset as it hands over
        EXPECT_EQ(pagina("frmPrDnM2"), 1);
    }
};

// The whole example right: a problem at 8 atm, its summary, the
// suboptimisation (picked, then chosen by the screen) and the variable-pressure
// problem; then a second pass that finds each screen as it was left or reset.
TEST_F(CaminoEjemplo2, TodoBienYUnaSegundaPasada) {
    abrirEjemplo(2);
    hastaElPrograma();
    abrirProblema(2);
    EXPECT_EQ(hastaElFinal("frmPrDn2I", enPresion(2), true), paginasDeUnProblema());
    EXPECT_EQ(trenesEnVista("frmPrDn2I"), QStringList{QStringLiteral("imgCol2(5)")});
    adelante("frmPrDn2I");
    tras("the problem finished: the start screen", {});
    EXPECT_EQ(pagina("frmPrDn2I"), 0);
    EXPECT_TRUE(seVe("frmPrDn2I", QStringLiteral("cmdTotal")));

    clicEn("frmPrDn2I", QStringLiteral("cmdTotal"));
    tras("the summary", {{"frmPrDn2I", O}, {"frmTotal", V}});
    EXPECT_EQ(textoDe("frmTotal", QStringLiteral("lblCto(2)")), QStringLiteral("$ 679,829.48"));
    atras("frmTotal");
    tras("back to the start screen", {{"frmTotal", O}, {"frmPrDn2I", V}});
    EXPECT_TRUE(seVe("frmPrDn2I", QStringLiteral("cmdTotal")));

    clicEn("frmPrDn2I", QStringLiteral("cmdPresion"));
    tras("the suboptimisation", {{"frmPrDn2I", O}, {"frmPrDnM1", V}});
    EXPECT_EQ(pagina("frmPrDnM1"), 0.5);
    // Each level picked right, then chosen again by Forward, then Forward on.
    for (int n = 1; n <= 4; ++n) {
        nivelBien(n);
        EXPECT_EQ(pagina("frmPrDnM1"), n - 0.5);
        adelante("frmPrDnM1");
        tras("the level chosen by the screen too", {});
        EXPECT_EQ(pagina("frmPrDnM1"), n);
        EXPECT_EQ(textoDe("frmPrDnM1", QStringLiteral("LBLEXC")), observa);
        if (n < 4) {
            adelante("frmPrDnM1");
            tras("the next level", {});
            EXPECT_EQ(pagina("frmPrDnM1"), n + 0.5);
            EXPECT_FALSE(seVe("frmPrDnM1", QStringLiteral("LBLEXC")));
        }
    }
    EXPECT_EQ(textoDe("frmPrDnM1", QStringLiteral("lblPOp(0)")), QStringLiteral(" 15 atm"));
    EXPECT_EQ(textoDe("frmPrDnM1", QStringLiteral("lblICColOp(19)")), QStringLiteral(" 380103"));
    adelante("frmPrDnM1");
    tras("on to the variable-pressure screen", {{"frmPrDnM1", O}, {"frmPrDnM2", V}});
    EXPECT_EQ(pagina("frmPrDnM1"), 0.5);

    EXPECT_EQ(hastaElFinal("frmPrDnM2", aPresionVariable(), false), paginasDeUnProblema());
    EXPECT_EQ(trenesEnVista("frmPrDnM2"), QStringList{QStringLiteral("imgCol1(5)")});
    EXPECT_EQ(textoDe("frmPrDnM2", QStringLiteral("lblSec(16)")), QStringLiteral("585498"));
    dialogos.si();
    adelante("frmPrDnM2");
    EXPECT_EQ(ultimaPregunta(), salirVariable);
    tras("leaving the variable-pressure problem", {{"frmPrDnM2", O}, {"frmPrDn2I", V}});
    EXPECT_EQ(pagina("frmPrDn2I"), 0);
    EXPECT_TRUE(seVe("frmPrDn2I", QStringLiteral("cmdTotal")));  // as it was left
    salirDelEjemplo();

    // ---- The second pass: no load runs again, no question is asked again.
    const size_t cajas = dialogos.entradas.size();
    volverAlPrograma();
    // Reset by its Exit: the summary withdrawn, the instruction in red.
    EXPECT_FALSE(seVe("frmPrDn2I", QStringLiteral("cmdTotal")));
    EXPECT_EQ(controlDe(v("frmPrDn2I"), QStringLiteral("lblExp2"))->colorTexto(), QColor(255, 0, 0));
    EXPECT_TRUE(trenesEnVista("frmPrDn2I").isEmpty());
    clicEn("frmPrDn2I", QStringLiteral("cmdPresion"));
    tras("the suboptimisation again", {{"frmPrDn2I", O}, {"frmPrDnM1", V}});
    // Reset when it handed over: level 1 from its start.
    EXPECT_EQ(pagina("frmPrDnM1"), 0.5);
    EXPECT_EQ(textoDe("frmPrDnM1", QStringLiteral("lblPOp(0)")), QStringLiteral(" "));
    // This time the level timer moves each level on, and hands over after the fourth.
    for (int n = 1; n <= 4; ++n) {
        nivelBien(n);
        disparar(v("frmPrDnM1"), QStringLiteral("tmr3"));
        if (n < 4) {
            tras("the level timer moves on", {});
            EXPECT_EQ(pagina("frmPrDnM1"), n + 0.5);
        }
    }
    tras("the level timer hands over", {{"frmPrDnM1", O}, {"frmPrDnM2", V}});
    // The variable-pressure screen starts afresh on step 1, no train left in view.
    EXPECT_EQ(pagina("frmPrDnM2"), 1);
    EXPECT_TRUE(trenesEnVista("frmPrDnM2").isEmpty());
    EXPECT_NE(fondoDe("frmPrDnM2", QStringLiteral("lblCte(20)")), teal);
    dialogos.si();
    salir("frmPrDnM2");
    tras("leaving the variable-pressure problem", {{"frmPrDnM2", O}, {"frmPrDn2I", V}});
    // The timer's hand-over did not reset the suboptimisation: level 4 as it was left.
    clicEn("frmPrDn2I", QStringLiteral("cmdPresion"));
    tras("the suboptimisation on its last level", {{"frmPrDn2I", O}, {"frmPrDnM1", V}});
    EXPECT_EQ(pagina("frmPrDnM1"), 3.5);
    EXPECT_EQ(textoDe("frmPrDnM1", QStringLiteral("lblPOp(19)")), QStringLiteral(" 6.8 atm"));
    dialogos.si();
    salir("frmPrDnM1");
    EXPECT_EQ(ultimaPregunta(), salirVariable);
    tras("leaving the suboptimisation", {{"frmPrDnM1", O}, {"frmPrDn2I", V}});
    salirDelEjemplo();
    EXPECT_EQ(dialogos.entradas.size(), cajas) << "no question asked twice";
}

// Every pressure solved once, each to its own optimal train and final picture,
// alternately with the buttons and with the right button; then the summary.
TEST_F(CaminoEjemplo2, CadaPresionASuTrenOptimo) {
    abrirEjemplo(2);
    hastaElPrograma();
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        abrirProblema(p);
        EXPECT_EQ(hastaElFinal("frmPrDn2I", enPresion(p), p % 2 == 1), paginasDeUnProblema());
        EXPECT_EQ(trenesEnVista("frmPrDn2I"), QStringList{QLatin1String(trenFinal[p])});
        EXPECT_EQ(fondoDe("frmPrDn2I", nombre("lblCte", esperados::trenes[p - 1].costos[0])), teal);
        EXPECT_TRUE(textoDe("frmPrDn2I", QStringLiteral("lblExp"))
                        .contains(QStringLiteral("La secuencia mostrada es la óptima a una P =") +
                                  QLatin1String(esperados::presiones[p - 1]) + QStringLiteral(" atm")));
        adelante("frmPrDn2I");
        tras("the start screen", {});
        EXPECT_TRUE(seVe("frmPrDn2I", QStringLiteral("cmdTotal")));
        EXPECT_TRUE(trenesEnVista("frmPrDn2I").isEmpty());
    }
    clicEn("frmPrDn2I", QStringLiteral("cmdTotal"));
    tras("the summary", {{"frmPrDn2I", O}, {"frmTotal", V}});
    const char* const totales[5] = {"$ 687,885.04", "$ 679,829.48", "$ 725,488.00", "$ 3,619,170.00",
                                    "$ 845,998.75"};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(textoDe("frmTotal", nombre("lblCto", k)), QLatin1String(totales[k - 1]));
    dialogos.si();
    salir("frmTotal");
    EXPECT_EQ(ultimaPregunta(), salir2);
    tras("leaving example 2 from the summary", {{"frmTotal", O}, {"FrmPrinc", V}});
}

// A student wrong at every try, on the formulation, both programme screens and
// the suboptimisation: every step is completed by the screen, none skipped.
TEST_F(CaminoEjemplo2, TodoMal) {
    abrirEjemplo(2);
    for (int i = 0; i < 4; ++i)
        derecho("frmDfPb2");
    derecho("frmDfPb2");
    tras("on to the formulation", {{"frmDfPb2", O}, {"frmPlant2", V}});
    // Wrong twice on each question; the retry is taken as it comes, and no mark or beep.
    dialogos.escribir(QStringLiteral("5"));
    dialogos.escribir(QStringLiteral("cinco"));
    dialogos.escribir(QStringLiteral("120"));
    dialogos.cancelar();
    adelante("frmPlant2");
    tras("the two questions wrong", {});
    ASSERT_EQ(dialogos.entradas.size(), 4u);
    EXPECT_EQ(dialogos.entradas[1].titulo, QStringLiteral("Error"));
    EXPECT_EQ(pagina("frmPlant2"), 11);
    adelante("frmPlant2");
    tras("on to the programme", {{"frmPlant2", O}, {"frmPrDn2I", V}});

    abrirProblema(4);
    EXPECT_EQ(hastaElFinal("frmPrDn2I", enPresion(4), false, false), paginasDeUnProblema());
    EXPECT_EQ(trenesEnVista("frmPrDn2I"), QStringList{QStringLiteral("imgCol4(5)")});
    adelante("frmPrDn2I");
    tras("the start screen", {});

    clicEn("frmPrDn2I", QStringLiteral("cmdPresion"));
    tras("the suboptimisation", {{"frmPrDn2I", O}, {"frmPrDnM1", V}});
    for (int n = 1; n <= 4; ++n) {
        nivelMal(n);
        adelante("frmPrDnM1");
        tras("the level chosen by the screen", {});
        EXPECT_EQ(pagina("frmPrDnM1"), n);
        if (n < 4)
            adelante("frmPrDnM1");
    }
    adelante("frmPrDnM1");
    tras("on to the variable-pressure screen", {{"frmPrDnM1", O}, {"frmPrDnM2", V}});

    EXPECT_EQ(hastaElFinal("frmPrDnM2", aPresionVariable(), false, false), paginasDeUnProblema());
    EXPECT_EQ(trenesEnVista("frmPrDnM2"), QStringList{QStringLiteral("imgCol1(5)")});
    dialogos.si();
    adelante("frmPrDnM2");
    tras("leaving the variable-pressure problem", {{"frmPrDnM2", O}, {"frmPrDn2I", V}});
    salirDelEjemplo();
}

// Back from the end of a problem to its start on both programme screens,
// reopening every step before the one left, with no train picture left behind.
TEST_F(CaminoEjemplo2, AtrasDesdeElFinalHastaElInicio) {
    abrirEjemplo(2);
    hastaElPrograma();
    abrirProblema(5);
    hastaElFinal("frmPrDn2I", enPresion(5), false);
    std::vector<double> esperadas;
    for (double p = 20.5; p >= 2.5; --p)  // each step under way reopens the one before
        esperadas.push_back(p);
    esperadas.push_back(1);
    esperadas.push_back(0);
    std::vector<double> vistas;
    for (int i = 0; i < 30 && pagina("frmPrDn2I") != 0; ++i) {
        atras("frmPrDn2I");
        tras("Back", {});
        vistas.push_back(pagina("frmPrDn2I"));
        EXPECT_TRUE(trenesEnVista("frmPrDn2I").isEmpty()) << vistas.back();
    }
    EXPECT_EQ(vistas, esperadas);
    EXPECT_TRUE(seVe("frmPrDn2I", QStringLiteral("cmdIso")));
    atras("frmPrDn2I");
    tras("Back to the formulation", {{"frmPrDn2I", O}, {"frmPlant2", V}});
    adelante("frmPlant2");
    tras("the programme again", {{"frmPlant2", O}, {"frmPrDn2I", V}});

    clicEn("frmPrDn2I", QStringLiteral("cmdPresion"));
    tras("the suboptimisation", {{"frmPrDn2I", O}, {"frmPrDnM1", V}});
    subOptimosPorAdelante({{"frmPrDnM1", O}, {"frmPrDnM2", V}});
    hastaElFinal("frmPrDnM2", aPresionVariable(), true);
    const QRect celda = en("frmPrDnM2", QStringLiteral("lblCte(1)"))->geometry();
    esperadas.pop_back();  // this screen has no start screen: Back at 1 starts it again
    vistas.clear();
    for (int i = 0; i < 30 && pagina("frmPrDnM2") != 1; ++i) {
        atras("frmPrDnM2");
        tras("Back", {});
        vistas.push_back(pagina("frmPrDnM2"));
        EXPECT_TRUE(trenesEnVista("frmPrDnM2").isEmpty()) << vistas.back();
    }
    EXPECT_EQ(vistas, esperadas);
    atras("frmPrDnM2");
    tras("Back on step 1: step 1 afresh", {});
    EXPECT_EQ(pagina("frmPrDnM2"), 1);
    EXPECT_EQ(en("frmPrDnM2", QStringLiteral("lblCte(1)"))->geometry(), celda);  // not scaled again
    dialogos.si();
    salir("frmPrDnM2");
    tras("leaving the variable-pressure problem", {{"frmPrDnM2", O}, {"frmPrDn2I", V}});
    salirDelEjemplo();
}

// Leaving from every screen of example 2, by Exit and by the title bar,
// answered No and then Yes, and coming back through the menu; the statement
// over the programme and back.
TEST_F(CaminoEjemplo2, SalirDeCadaPantallaYVolver) {
    abrirEjemplo(2);
    // The statement: No keeps it; Yes closes it and the menu shows a new one.
    dialogos.no();
    salir("frmDfPb2");
    dialogos.no();
    cerrarPorTitulo(v("frmDfPb2"));
    tras("statement: No twice", {});
    EXPECT_EQ(ultimaPregunta(), salir2);
    adelante("frmDfPb2");
    dialogos.si();
    salir("frmDfPb2");
    borrarCerradas();
    tras("statement: Exit, Yes", {{"frmDfPb2", N}, {"FrmPrinc", V}});
    clicEn("FrmPrinc", QStringLiteral("cmdEje2(0)"));
    tras("a new statement", {{"FrmPrinc", O}, {"frmDfPb2", V}});
    EXPECT_EQ(pagina("frmDfPb2"), 1);
    adelante("frmDfPb2");
    dialogos.si();
    cerrarPorTitulo(v("frmDfPb2"));
    borrarCerradas();
    tras("statement: title bar, Yes", {{"frmDfPb2", N}, {"FrmPrinc", V}});
    clicEn("FrmPrinc", QStringLiteral("cmdEje2(0)"));
    tras("a new statement", {{"FrmPrinc", O}, {"frmDfPb2", V}});

    // The formulation: Yes hides every screen of the example, creating hidden those never opened.
    for (int i = 0; i < 5; ++i)
        adelante("frmDfPb2");
    tras("on to the formulation", {{"frmDfPb2", O}, {"frmPlant2", V}});
    dialogos.no();
    salir("frmPlant2");
    dialogos.no();
    cerrarPorTitulo(v("frmPlant2"));
    tras("formulation: No twice", {});
    dialogos.escribir(QStringLiteral("4"));
    dialogos.escribir(QStringLiteral("14"));
    adelante("frmPlant2");
    dialogos.si();
    cerrarPorTitulo(v("frmPlant2"));
    tras("formulation: title bar, Yes",
         {{"frmPlant2", O}, {"FrmPrinc", V}, {"frmPrDn2I", O}, {"frmTotal", O}, {"frmPrDnM1", O}, {"frmPrDnM2", O}});
    EXPECT_EQ(pagina("frmPlant2"), 1);  // reset
    clicEn("FrmPrinc", QStringLiteral("cmdEje2(0)"));
    adelante("frmDfPb2");
    tras("back to the formulation", {{"FrmPrinc", O}, {"frmPlant2", V}});
    dialogos.escribir(QStringLiteral("4"));
    dialogos.escribir(QStringLiteral("14"));
    adelante("frmPlant2");
    adelante("frmPlant2");
    tras("on to the programme", {{"frmPlant2", O}, {"frmPrDn2I", V}});
    salirDelEjemplo();
    volverAlPrograma();

    // The statement over the programme, which waits minimised; its Forward on
    // page 5 and the formulation's lead back to the programme.
    clicEn("frmPrDn2I", QStringLiteral("cmdStop1"));
    tras("the statement over the programme", {{"frmDfPb2", V}, {"frmPrDn2I", M}});
    EXPECT_EQ(pagina("frmDfPb2"), 5);
    adelante("frmDfPb2");
    tras("on to the formulation", {{"frmDfPb2", O}, {"frmPlant2", V}});
    adelante("frmPlant2");
    tras("and the programme again", {{"frmPlant2", O}, {"frmPrDn2I", V}});
    // Leaving the statement closes it; the programme stays minimised until the student restores it.
    clicEn("frmPrDn2I", QStringLiteral("cmdStop1"));
    tras("the statement over the programme", {{"frmDfPb2", V}, {"frmPrDn2I", M}});
    dialogos.si();
    salir("frmDfPb2");
    borrarCerradas();
    tras("leaving the statement", {{"frmDfPb2", N}, {"FrmPrinc", V}});
    restaurar("frmPrDn2I");
    tras("the programme restored", {{"frmPrDn2I", V}});

    // The start screen: No, No; inside a problem the question is the problem's own.
    dialogos.no();
    salir("frmPrDn2I");
    dialogos.no();
    cerrarPorTitulo(v("frmPrDn2I"));
    tras("start screen: No twice", {});
    EXPECT_EQ(ultimaPregunta(), salir2);
    clicEn("frmPrDn2I", QStringLiteral("cmdIso"));
    dialogos.no();
    salir("frmPrDn2I");  // the pressure choice is still the start screen
    EXPECT_EQ(ultimaPregunta(), salir2);
    clicEn("frmPrDn2I", QStringLiteral("cmdIso8"));
    dialogos.no();
    salir("frmPrDn2I");
    dialogos.no();
    cerrarPorTitulo(v("frmPrDn2I"));
    tras("inside a problem: No twice", {});
    EXPECT_EQ(ultimaPregunta(), salirIsobarico);
    EXPECT_EQ(pagina("frmPrDn2I"), 1);
    dialogos.si();
    cerrarPorTitulo(v("frmPrDn2I"));
    tras("inside a problem: title bar, Yes", {});
    EXPECT_EQ(pagina("frmPrDn2I"), 0);
    abrirProblema(2);
    dialogos.si();
    salir("frmPrDn2I");
    tras("inside a problem: Exit, Yes", {});
    EXPECT_EQ(pagina("frmPrDn2I"), 0);
    dialogos.si();
    cerrarPorTitulo(v("frmPrDn2I"));
    EXPECT_EQ(ultimaPregunta(), salir2);
    tras("start screen: title bar, Yes", {{"frmPrDn2I", O}, {"FrmPrinc", V}});
    volverAlPrograma(1);

    // The summary: Exit, Forward and the title bar, each No and then Yes.
    abrirProblema(1);
    hastaElFinal("frmPrDn2I", enPresion(1), false);
    adelante("frmPrDn2I");
    tras("the start screen", {});
    for (int como = 0; como < 3; ++como) {
        clicEn("frmPrDn2I", QStringLiteral("cmdTotal"));
        tras("the summary", {{"frmPrDn2I", O}, {"frmTotal", V}});
        auto dejar = [&] {
            if (como == 0)
                salir("frmTotal");
            else if (como == 1)
                adelante("frmTotal");
            else
                cerrarPorTitulo(v("frmTotal"));
        };
        dialogos.no();
        dejar();
        tras("summary: No", {});
        dialogos.si();
        dejar();
        EXPECT_EQ(ultimaPregunta(), salir2);
        tras("summary: Yes", {{"frmTotal", O}, {"FrmPrinc", V}});
        volverAlPrograma();
        EXPECT_TRUE(seVe("frmPrDn2I", QStringLiteral("cmdTotal")));  // not reset
    }
    // Its other ways: the statement, the formulation, and back to the programme.
    clicEn("frmPrDn2I", QStringLiteral("cmdTotal"));
    tras("the summary", {{"frmPrDn2I", O}, {"frmTotal", V}});
    clicEn("frmTotal", QStringLiteral("cmdOk"));
    tras("the statement from the summary", {{"frmTotal", O}, {"frmDfPb2", V}});
    EXPECT_EQ(pagina("frmDfPb2"), 5);
    adelante("frmDfPb2");
    adelante("frmPlant2");
    clicEn("frmPrDn2I", QStringLiteral("cmdTotal"));
    tras("the summary again", {{"frmDfPb2", O}, {"frmTotal", V}});
    clicEn("frmTotal", QStringLiteral("cmdStop"));
    tras("the formulation from the summary", {{"frmTotal", O}, {"frmPlant2", V}});
    adelante("frmPlant2");
    tras("the programme", {{"frmPlant2", O}, {"frmPrDn2I", V}});
    clicEn("frmPrDn2I", QStringLiteral("cmdTotal"));
    clicEn("frmTotal", QStringLiteral("cmdStop1"));
    tras("the summary and back to the programme", {{"frmTotal", O}, {"frmPrDn2I", V}});

    // The suboptimisation: Exit, the title bar and Back on level 1, each No and
    // then Yes, back to the constant-pressure screen.
    for (int como = 0; como < 3; ++como) {
        clicEn("frmPrDn2I", QStringLiteral("cmdPresion"));
        tras("the suboptimisation", {{"frmPrDn2I", O}, {"frmPrDnM1", V}});
        nivelBien(1);
        auto dejar = [&] {
            if (como == 0)
                salir("frmPrDnM1");
            else if (como == 1)
                cerrarPorTitulo(v("frmPrDnM1"));
            else
                atras("frmPrDnM1");  // resets level 1 first
        };
        dialogos.no();
        dejar();
        EXPECT_EQ(ultimaPregunta(), salirVariable);
        tras("suboptimisation: No", {});
        EXPECT_EQ(seVe("frmPrDnM1", QStringLiteral("LBLEXC")), como != 2);
        dialogos.si();
        dejar();
        tras("suboptimisation: Yes", {{"frmPrDnM1", O}, {"frmPrDn2I", V}, {"frmPrDnM2", O}});
        EXPECT_EQ(pagina("frmPrDnM1"), 0.5);
    }
    salirDelEjemplo();
    volverAlPrograma();

    // The variable-pressure screen: Exit and the title bar, each No and then Yes.
    for (int como = 0; como < 2; ++como) {
        clicEn("frmPrDn2I", QStringLiteral("cmdPresion"));
        tras("the suboptimisation", {{"frmPrDn2I", O}, {"frmPrDnM1", V}});
        subOptimosPorAdelante({{"frmPrDnM1", O}, {"frmPrDnM2", V}});
        derecho("frmPrDnM2");
        tras("a right press", {});
        auto dejar = [&] {
            if (como == 0)
                salir("frmPrDnM2");
            else
                cerrarPorTitulo(v("frmPrDnM2"));
        };
        dialogos.no();
        dejar();
        EXPECT_EQ(ultimaPregunta(), salirVariable);
        tras("variable pressure: No", {});
        dialogos.si();
        dejar();
        tras("variable pressure: Yes", {{"frmPrDnM2", O}, {"frmPrDn2I", V}});
        EXPECT_EQ(pagina("frmPrDnM2"), 1);
        salirDelEjemplo();
        volverAlPrograma();
    }
    salirDelEjemplo();
}

}  // namespace
