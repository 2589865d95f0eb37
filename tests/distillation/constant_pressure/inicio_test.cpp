// The constant-pressure screen up to step 1: its load, the start screen, the
// pressure choice, the leaving questions and the way to the statement and back.
#include "programa_prueba.h"

namespace {

// The start-screen instruction is shared by the load and reset tests. The load draws it blue on
// yellow; a reset (Forma1, or leaving a problem) draws it red on yellow, so the ink tells which of
// the two paths drew the screen.
const QString instruccion = QStringLiteral(
    "Como se explica al plantear el problema puedes seleccionar cualquiera de las dos formas de solución.");
// These are compared with exact equality against the ink and background of labels, so each must
// carry the very RGB values the screen sets.
const QColor azul(0, 0, 255), rojo(255, 0, 0), amarillo(255, 255, 0);

// Object names of the five pressure buttons, in the same order as the captions checked in the
// pressure-choice test: 6.8, 8.0, 10.0, 12.0 and 15.0 atm.
const char* botonesPresion[] = {"cmdIso6", "cmdIso8", "cmdIsoA10", "cmdIsoA12", "cmdIsoA15"};

// A fresh load starts with page 0, level 0, avance 1 and nivelObjetivo 0, and the window is
// maximized.
TEST_F(PruebaPrograma, LaCargaDejaLaPantallaDeInicio) {
    auto* w = abrir();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZANVEL 1.0 (Aplicación de Programación Dinámica Ejemplo 2)"));
    EXPECT_TRUE(maximizada(w));
    EXPECT_EQ(w->pagina, 0);
    EXPECT_EQ(w->nivel, 0);
    EXPECT_EQ(w->avance, 1);
    EXPECT_EQ(w->nivelObjetivo, 0);
    EXPECT_EQ(textoDe(w, "lblExp2"), instruccion);
    EXPECT_EQ(tinta(w, "lblExp2"), azul);
    EXPECT_EQ(fondo(w, "lblExp2"), amarillo);

    // The start screen shows only the instruction, the two problem buttons, the statement button
    // and the two leaving buttons. Every step control, pressure button and cell stays hidden until
    // a pressure is chosen.
    for (const char* c : {"lblExp2", "cmdIso", "cmdPresion", "cmdStop1", "cmdatr", "cmdExit"})
        EXPECT_TRUE(seVe(w, c)) << c;
    EXPECT_EQ(textoDe(w, "cmdIso"), QStringLiteral("Problema Isobárico"));
    EXPECT_EQ(textoDe(w, "cmdPresion"), QStringLiteral("Problema de Presión Variable"));
    EXPECT_EQ(textoDe(w, "cmdStop1"), QStringLiteral("Ver &Definición del Problema."));
    for (const char* c : {"cmdTotal", "cmdAdel", "cmdSuma", "cmdOK", "cmdStop", "cmdTin", "lblExp", "shpMca",
                          "shpMca2", "lblExc", "lbltrue", "lblfalse", "imgObj(1)", "imgCol1(0)", "imgCol3",
                          "lbltit1(2)", "lblTit4(1)"})
        EXPECT_FALSE(seVe(w, c)) << c;
    for (const char* c : botonesPresion)
        EXPECT_FALSE(seVe(w, c)) << c;
    // Cost and name cells run from 1 to 20 and sequence cells from 1 to 16. These are the sizes of
    // esperados::costos and esperados::secuencias.
    for (int i = 1; i <= 20; ++i) {
        EXPECT_FALSE(seVe(w, cte(i)));
        EXPECT_FALSE(seVe(w, isep(i)));
    }
    for (int i = 1; i <= 16; ++i)
        EXPECT_FALSE(seVe(w, sec(i)));
}

// Forma1 sets the same text as the load but in red. It puts the page back to 0, shows the start
// buttons and hides Forward.
TEST_F(PruebaPrograma, ElReinicioPoneLaInstruccionEnRojo) {
    auto* w = abrir();
    w->Forma1();
    EXPECT_EQ(textoDe(w, "lblExp2"), instruccion);
    EXPECT_EQ(tinta(w, "lblExp2"), rojo);
    EXPECT_EQ(fondo(w, "lblExp2"), amarillo);
    EXPECT_EQ(w->pagina, 0);
    EXPECT_TRUE(seVe(w, "cmdIso"));
    EXPECT_FALSE(seVe(w, "cmdAdel"));
}

// cmdIso sets page 1 and moves avance from 1 to 1.5. It swaps the instruction for the blue
// pressure prompt and hides itself, while cmdPresion stays visible.
TEST_F(PruebaPrograma, ProblemaIsobaricoMuestraLasCincoPresiones) {
    auto* w = abrir();
    clic(w->cmdIso);
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(w->avance, 1.5);
    EXPECT_EQ(textoDe(w, "lblExp2"),
              QStringLiteral("Ahora selecciona la presión a la cual deseas resolver el problema."));
    EXPECT_EQ(tinta(w, "lblExp2"), azul);
    EXPECT_FALSE(seVe(w, "cmdIso"));
    EXPECT_TRUE(seVe(w, "cmdPresion"));
    const char* captions[] = {"P = 6.8 atm", "P = 8.0 atm", "P = 10.0 atm", "P = 12.0 atm", "P = 15.0 atm"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(seVe(w, botonesPresion[k]));
        EXPECT_EQ(textoDe(w, botonesPresion[k]), QLatin1String(captions[k]));
    }
}

// Each pressure puts its whole-dollar costs in the 20 cost cells and the
// programme's costs in the 16 sequence cells, then opens step 1.
TEST_F(PruebaPrograma, CadaPresionCargaSusCostosYAbreElPaso1) {
    // One window serves all five pressures. cmdIso is hidden once it has been clicked, so Forma1
    // must bring the start screen back before each round.
    auto* w = abrir();
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        w->Forma1();
        clic(w->cmdIso);
        clic(w->cmdPresiones[k]);
        // Cost cells are compared with the printed cost with its cents cut off. For example,
        // "61833.41" for separation 1 at 6.8 atm must read "61833". Sequence cells are compared
        // with plain integers.
        for (int c = 1; c <= 20; ++c)
            EXPECT_EQ(textoDe(w, cte(c)), esperados::costoEntero(c, k)) << c;
        for (int s = 1; s <= 16; ++s)
            EXPECT_EQ(textoDe(w, sec(s)), QString::number(esperados::secuencias[k - 1][s - 1])) << s;
        EXPECT_EQ(w->pagina, 1);
        EXPECT_EQ(w->nivel, 1);
        EXPECT_TRUE(seVe(w, "cmdAdel"));
        EXPECT_FALSE(seVe(w, "cmdIso6"));
        EXPECT_FALSE(seVe(w, "cmdPresion"));
        EXPECT_FALSE(seVe(w, "lblExp2"));
        // Step 1 shows only separations 1 to 4, the two-component splits A/B to D/E. Separation 5
        // and every sequence cell stay hidden.
        for (int i = 1; i <= 4; ++i) {
            EXPECT_TRUE(seVe(w, cte(i)));
            EXPECT_TRUE(seVe(w, isep(i)));
        }
        EXPECT_FALSE(seVe(w, cte(5)));
        EXPECT_FALSE(seVe(w, sec(1)));
        EXPECT_TRUE(seVe(w, "lblExp"));
    }
    // The two values of 12.0 atm that differ from the statement's grid.
    EXPECT_EQ(esperados::costoEntero(10, 4), QStringLiteral("7151275"));
    // A separate run at 12.0 atm checks the two special cells against literals, so the screen is
    // not judged only through costoEntero's own special cases. Cell 3 shows ordinary truncation of
    // "2303684.20".
    w->Forma1();
    clic(w->cmdIso);
    clic(w->cmdPresiones[4]);
    EXPECT_EQ(textoDe(w, cte(10)), QStringLiteral("7151275"));
    EXPECT_EQ(textoDe(w, cte(15)), QStringLiteral("3087429"));
    EXPECT_EQ(textoDe(w, cte(3)), QStringLiteral("2303684"));
}

// The names follow the separations by size. Cells 1 to 4 split two components, 5 to 10 three, 11
// to 16 four and 17 to 20 five. Index 0 is a blank placeholder, so k can stay 1-based.
TEST_F(PruebaPrograma, NombresDeLasCeldas) {
    auto* w = problema(1);
    const char* nombres[21] = {"",      "A/B",   "B/C",   "C/D",   "D/E",    "A/BC",   "AB/C",
                               "B/CD",  "BC/D",  "C/DE",  "CD/E",  "AB/CD",  "BC/DE",  "A/BCD",
                               "ABC/D", "B/CDE", "BCD/E", "AB/CDE", "ABC/DE", "A/BCDE", "ABCD/E"};
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(textoDe(w, isep(k)), QLatin1String(nombres[k])) << k;
}

// ---- Leaving ---------------------------------------------------------------------

TEST_F(PruebaPrograma, SalirDesdeElInicioPregunta_NoNoCambiaNada) {
    // The test runs once from the start screen and once from the pressure choice. Answering No
    // must keep both the page and the pressure buttons' visibility. The question log lives across
    // both runs, so it is cleared each time to keep the count at one.
    for (bool elegirPresion : {false, true}) {
        SCOPED_TRACE(elegirPresion);
        auto* w = abrir();
        if (elegirPresion)
            clic(w->cmdIso);
        const double pagina = w->pagina;
        // The answer is set before the click because the question is asked during the click.
        dialogos.no();
        clic(w->cmdExit);
        ASSERT_EQ(dialogos.preguntas.size(), 1u);
        EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 2?"));
        EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
        EXPECT_TRUE(visible(w));
        EXPECT_EQ(w->pagina, pagina);
        EXPECT_EQ(seVe(w, "cmdIso6"), elegirPresion);
        dialogos.preguntas.clear();
    }
}

// Every example-2 screen is shown first so the test can see that leaving hides each of them, while
// the main menu reappears.
TEST_F(PruebaPrograma, SalirDesdeElInicioVuelveAlMenuYOcultaElEjemplo2) {
    for (const char* id : {"frmDfPb2", "frmPlant2", "frmPrDnM1", "frmTotal"})
        registro->mostrar(id);
    auto* w = abrir();
    clic(w->cmdIso);
    dialogos.si();
    clic(w->cmdExit);
    EXPECT_TRUE(visible(ventana("FrmPrinc")));
    for (const char* id : {"frmPrDn2I", "frmDfPb2", "frmPlant2", "frmPrDnM1", "frmTotal"})
        EXPECT_FALSE(visible(ventana(id))) << id;
    // Hiding a screen that was never opened does not create it.
    EXPECT_FALSE(registro->existe("frmPrDnM2"));
    // Reset to the start screen, red this time.
    EXPECT_EQ(w->pagina, 0);
    EXPECT_EQ(tinta(w, "lblExp2"), rojo);
    EXPECT_FALSE(w->cmdIso->isHidden());
    EXPECT_TRUE(w->cmdPresiones[1]->isHidden());
}

// Inside a problem the question names the isobaric problem. No keeps step 1 as it was. Yes stays
// in this window, with the menu still hidden, and resets it to the red start screen.
TEST_F(PruebaPrograma, SalirDentroDeUnProblemaVuelveAlInicio) {
    auto* w = problema(2);
    dialogos.no();
    clic(w->cmdExit);
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema Isobárico"));
    EXPECT_EQ(w->pagina, 1);
    EXPECT_TRUE(seVe(w, cte(1)));

    dialogos.si();
    clic(w->cmdExit);
    EXPECT_TRUE(visible(w));
    EXPECT_FALSE(visible(ventana("FrmPrinc")));
    EXPECT_EQ(w->pagina, 0);
    EXPECT_EQ(w->nivel, 0);
    EXPECT_EQ(w->avance, 1);
    EXPECT_TRUE(seVe(w, "cmdIso"));
    EXPECT_TRUE(seVe(w, "cmdPresion"));
    EXPECT_FALSE(seVe(w, "cmdAdel"));
    EXPECT_FALSE(seVe(w, cte(1)));
    EXPECT_FALSE(seVe(w, "lblExp"));
    EXPECT_EQ(tinta(w, "lblExp2"), rojo);
}

// Closing by the title bar asks the same question as cmdExit at the start screen. Yes hides the
// window rather than destroying it, so the registry still holds it.
TEST_F(PruebaPrograma, CerrarConLaBarraDeTituloEsSalir) {
    auto* w = abrir();
    dialogos.no();
    cerrarPorTitulo(w);
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 2?"));
    EXPECT_TRUE(visible(w));
    dialogos.si();
    cerrarPorTitulo(w);
    EXPECT_FALSE(visible(w));
    EXPECT_TRUE(visible(ventana("FrmPrinc")));
    EXPECT_TRUE(registro->existe("frmPrDn2I"));  // hidden, not closed
}

// ---- The other screens ---------------------------------------------------------------

TEST_F(PruebaPrograma, DefinicionDelProblemaYVueltaMaximizada) {
    // cmdStop1 shows the statement maximized and minimizes this screen. Passing through the
    // formulation and showing this screen again must restore it maximized, still at step 1, level
    // 1, with its cells.
    auto* w = problema(1);
    clic(w->cmdStop1);
    QWidget* enunciado = ventana("frmDfPb2");
    EXPECT_TRUE(visible(enunciado));
    EXPECT_TRUE(maximizada(enunciado));
    EXPECT_TRUE(minimizada(w));
    // Statement, formulation, and the formulation's Forward shows this screen.
    registro->ocultar("frmDfPb2");
    registro->mostrar("frmPlant2");
    registro->ocultar("frmPlant2");
    registro->mostrar("frmPrDn2I");
    EXPECT_TRUE(maximizada(w));
    EXPECT_FALSE(minimizada(w));
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(w->nivel, 1);
    EXPECT_TRUE(seVe(w, cte(4)));
}

// cmdPresion hides this screen in favour of frmPrDnM1 and leaves the page at 0. Afterwards, a
// reset with avance 2 makes cmdTotal appear, and that button hides this screen to show the
// summary.
TEST_F(PruebaPrograma, PresionVariableYResumenOcultanEstaPantalla) {
    auto* w = abrir();
    clic(w->cmdPresion);
    EXPECT_TRUE(visible(ventana("frmPrDnM1")));
    EXPECT_FALSE(visible(w));
    EXPECT_EQ(w->pagina, 0);

    w->avance = 2;
    w->Forma1();
    registro->mostrar("frmPrDn2I");
    ASSERT_TRUE(seVe(w, "cmdTotal"));
    clic(w->cmdTotal);
    EXPECT_TRUE(visible(ventana("frmTotal")));
    EXPECT_FALSE(visible(w));
}

// Because Forma1 returns avance to 1, the summary offer survives only until the next reset. It
// outlives cmdIso, but choosing a pressure hides it.
TEST_F(PruebaPrograma, ElResumenSeOfreceTrasUnProblemaHastaElSiguienteReinicio) {
    auto* w = abrir();
    w->avance = 2;  // a problem has reached its global analysis
    w->Forma1();
    EXPECT_TRUE(seVe(w, "cmdTotal"));
    EXPECT_EQ(textoDe(w, "cmdTotal"), QStringLiteral("&Ver Resumen de Resultados"));
    EXPECT_EQ(w->avance, 1);
    // "Problema Isobárico" leaves it; a pressure button takes it away.
    clic(w->cmdIso);
    EXPECT_TRUE(seVe(w, "cmdTotal"));
    clic(w->cmdPresiones[3]);
    EXPECT_FALSE(seVe(w, "cmdTotal"));
    // Any later reset withdraws it.
    w->Forma1();
    EXPECT_FALSE(seVe(w, "cmdTotal"));
}

}  // namespace
