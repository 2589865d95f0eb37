// The summary of the constant-pressure problems: its fixed texts and where
// its buttons lead.
#include "programa_prueba.h"

namespace {

class Resumen : public PruebaPrograma {
protected:
    // The programme screen on its start screen offering the summary, then the summary.
    frmTotal* abrirResumen() {
        auto* w = abrir();
        // avance is set to 2 before Forma1 runs, so the start screen Forma1 builds is the one the
        // next click on cmdTotal relies on.
        w->avance = 2;
        w->Forma1();
        clic(w->cmdTotal);
        // The cast is unchecked; if frmTotal never opened, this returns null and the ASSERT_TRUE
        // in each caller stops the test.
        return static_cast<frmTotal*>(ventana("frmTotal"));
    }
};

TEST_F(Resumen, TextosYTotalesTalCualSeImprimieron) {
    auto* t = abrirResumen();
    ASSERT_TRUE(t);
    EXPECT_TRUE(visible(t));
    EXPECT_TRUE(maximizada(t));
    EXPECT_EQ(t->windowTitle(),
              QStringLiteral("ZANVEL 1.0 (Resumen de Resultados a Presión constante  Ejemplo 2)"));
    // There is one total per pressure index, 1 to 5: label lblCto(k) must show totales[k - 1], so
    // lblCto(4) shows "$ 3,619,170.00".
    const char* totales[] = {"$ 687,885.04", "$ 679,829.48", "$ 725,488.00", "$ 3,619,170.00", "$ 845,998.75"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(textoDe(t, QStringLiteral("lblCto(%1)").arg(k)), QLatin1String(totales[k - 1]));
        EXPECT_TRUE(seVe(t, QStringLiteral("imgOpt(%1)").arg(k)));
    }
    // The label holds two sentences joined by LV, so the expected text is their concatenation.
    EXPECT_EQ(textoDe(t, "lblExp"),
              QStringLiteral("A continuación se presentan la secuencia óptima para cada una de las presiones "
                             "analizadas.") +
                  LV + QStringLiteral("Se observa que la mejor opción es a una presión de 8.0 atm"));
    EXPECT_EQ(textoDe(t, "cmdOk"), QStringLiteral("&Ir a Definición del Problema"));
    EXPECT_EQ(textoDe(t, "cmdStop"), QStringLiteral("Ir a &Planteamiento"));
    EXPECT_EQ(textoDe(t, "cmdStop1"), QStringLiteral("&Aplicar Programación Dinámica"));
    // lblPrueba must be absent from the summary altogether, not merely hidden.
    EXPECT_EQ(buscar(t, "lblPrueba"), nullptr);
    EXPECT_TRUE(seVe(t, "cmdAdel"));
    EXPECT_TRUE(seVe(t, "shpExp"));
}

TEST_F(Resumen, AtrasYAplicarVuelvenAlInicioConElResumenOfrecido) {
    // Each pass reopens the summary with abrirResumen and ends by clicking cmdatr, so both buttons
    // start from the same state.
    for (const char* boton : {"cmdatr", "cmdStop1"}) {
        SCOPED_TRACE(boton);
        auto* t = abrirResumen();
        clic(en(t, boton));
        auto* w = static_cast<frmPrDn2I*>(ventana("frmPrDn2I"));
        EXPECT_FALSE(visible(t));
        EXPECT_TRUE(visible(w));
        EXPECT_TRUE(maximizada(w));
        EXPECT_EQ(w->pagina, 0);
        EXPECT_TRUE(seVe(w, "cmdTotal"));
        EXPECT_EQ(textoDe(w, "cmdTotal"), QStringLiteral("&Ver Resumen de Resultados"));
        // A second visit shows the same texts.
        clic(w->cmdTotal);
        EXPECT_EQ(textoDe(t, "lblCto(4)"), QStringLiteral("$ 3,619,170.00"));
        // A load count of 1 after two visits means frmTotal was shown again rather than rebuilt,
        // so t still points at the live window.
        EXPECT_EQ(registro->cargas("frmTotal"), 1);
        clic(t->cmdatr);
    }
}

TEST_F(Resumen, DefinicionYPlanteamiento) {
    auto* t = abrirResumen();
    clic(t->cmdOk);
    EXPECT_FALSE(visible(t));
    EXPECT_TRUE(visible(ventana("frmDfPb2")));

    // The definition screen is hidden and the summary reshown by hand, so cmdStop is pressed from
    // the summary without reopening it.
    registro->ocultar("frmDfPb2");
    registro->mostrar("frmTotal");
    clic(t->cmdStop);
    EXPECT_FALSE(visible(t));
    EXPECT_TRUE(visible(ventana("frmPlant2")));
    EXPECT_TRUE(maximizada(ventana("frmPlant2")));
}

TEST_F(Resumen, AdelanteEsSalir) {
    // The empty string stands for closing the window by its title bar, which pulsar handles in
    // place of a button click.
    for (const char* boton : {"cmdExit", "cmdAdel", ""}) {
        SCOPED_TRACE(boton);
        auto* t = abrirResumen();
        // frmPlant2 is shown and hidden here, so the later check that leaving hides it starts from
        // a loaded window.
        registro->mostrar("frmPlant2");
        registro->ocultar("frmPlant2");
        registro->mostrar("frmTotal");
        auto pulsar = [&] {
            if (*boton)
                clic(en(t, boton));
            else
                cerrarPorTitulo(t);
        };
        // The first question gets No, so the summary must stay visible; the second press gets Yes
        // and leads to FrmPrinc.
        dialogos.no();
        pulsar();
        // Each press asks exactly one question, so after the No answer the list holds one entry.
        ASSERT_EQ(dialogos.preguntas.size(), 1u);
        EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 2?"));
        EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
        EXPECT_TRUE(visible(t));
        dialogos.si();
        pulsar();
        EXPECT_TRUE(visible(ventana("FrmPrinc")));
        for (const char* id : {"frmTotal", "frmPrDn2I", "frmPlant2"})
            EXPECT_FALSE(visible(ventana(id))) << id;
        // Leaving hides frmTotal but does not destroy it.
        EXPECT_TRUE(registro->existe("frmTotal"));
        // Nothing reset: the programme screen still offers the summary.
        EXPECT_TRUE(static_cast<frmPrDn2I*>(ventana("frmPrDn2I"))->cmdTotal->isVisibleTo(ventana("frmPrDn2I")));
        // Recorded questions are cleared and the main screen hidden, so the next pass starts
        // clean.
        dialogos.preguntas.clear();
        registro->ocultar("FrmPrinc");
    }
}

}  // namespace
