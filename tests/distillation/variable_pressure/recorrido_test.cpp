// Whole walks of the variable-pressure programme: right picks with the right
// button in place of every [Ok], [Sumar] and Forward; four wrong picks on
// every step; and Back from the end to step 1.
#include "presion_variable_prueba.h"

namespace {

using namespace esperadoVariable;

// A shown cell of the step that is not one of its right picks.
QString errada(frmPrDnM2* w, int paso, int n) {
    const std::vector<Eleccion>& derechas = elecciones[paso];
    auto esDerecha = [&](char c, int i) {
        for (const Eleccion& e : derechas)
            if (e.celda == c && e.numero == i)
                return true;
        return false;
    };
    const char tipo = paso == 8 || paso == 15 || paso == 20 ? 's' : paso == 21 ? 'n' : 'c';
    const QString base = tipo == 's' ? "lblSec(%1)" : tipo == 'n' ? "lblISep(%1)" : "lblCte(%1)";
    std::vector<QString> errados;
    for (int i = 1; i <= 20; ++i)
        if (!esDerecha(tipo, i))
            if (QWidget* c = w->findChild<QWidget*>(base.arg(i)); c && c->isVisible())
                errados.push_back(base.arg(i));
    return errados.empty() ? QString() : errados[std::size_t(n) % errados.size()];
}

TEST_F(PruebaPresionVariable, UnRecorridoConElBotonDerechoLlegaAlFinal) {
    auto* w = abrir();
    std::vector<double> paginas{w->pagina};
    for (int paso = 1; paso <= 21; ++paso) {
        elegir(w, paso);
        for (int veces = 0; veces < 3 && w->pagina < paso + 1; ++veces)
            derecho(w);
        paginas.push_back(w->pagina);
        if (paso < 21) {
            for (int veces = 0; veces < 2 && w->pagina != paso + 1.5; ++veces)
                derecho(w);
            ASSERT_EQ(w->pagina, paso + 1.5) << "step " << paso + 1;
        }
    }
    EXPECT_EQ(w->pagina, 22);
    EXPECT_TRUE(seVe(w, "imgCol1(5)"));
    // At the end the right button asks to leave; Yes returns to the constant-pressure screen.
    dialogos.si();
    derecho(w);
    EXPECT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_FALSE(visible(w));
    EXPECT_TRUE(visible(ventana("frmPrDn2I")));
}

TEST_F(PruebaPresionVariable, AlFinalUnaPresionDerechaPuedePreguntarDosVeces) {
    // Steps 15 and 20 left with the [Ok] and Forward buttons keep their done
    // marks; at the end one right press asks, and on No asks again by those marks
    // (kept as it is: the student answers No twice and stays).
    auto* w = abrir();
    irAlPaso(w, 15);
    elegir(w, 15);
    ok(w);
    clic(w->cmdAdel);
    irAlPaso(w, 19);  // the sequences, each summed by the right button
    elegir(w, 19);
    derecho(w);
    ASSERT_EQ(w->pagina, 20);
    clic(w->cmdAdel);
    elegir(w, 20);  // presses [Ok] itself
    clic(w->cmdAdel);
    ASSERT_EQ(w->pagina, 21.5);
    elegir(w, 21);
    ok(w);
    ASSERT_EQ(w->pagina, 22);
    dialogos.no();
    dialogos.no();
    derecho(w);
    EXPECT_EQ(dialogos.preguntas.size(), 2u);
    EXPECT_TRUE(visible(w));
    EXPECT_EQ(w->pagina, 22);
    // The marks of step 15 are spent; those of step 20 make the next press ask
    // twice again; after that a press asks once.
    dialogos.no();
    dialogos.no();
    derecho(w);
    EXPECT_EQ(dialogos.preguntas.size(), 4u);
    dialogos.no();
    derecho(w);
    EXPECT_EQ(dialogos.preguntas.size(), 5u);
}

TEST_F(PruebaPresionVariable, CuatroEleccionesErradasEnCadaPasoLleganAlPaso21) {
    auto* w = abrir();
    elegir(w, 1);  // step 1 has no wrong cell to pick: its four cells are all right
    derecho(w);
    derecho(w);
    for (int paso = 2; paso <= 20; ++paso) {
        SCOPED_TRACE(paso);
        ASSERT_EQ(w->pagina, paso + 0.5);
        for (int n = 0; n < 4; ++n) {
            const QString c = errada(w, paso, n);
            ASSERT_FALSE(c.isEmpty());
            clic(en(w, c));
        }
        // The screen completed the step: a sequence moves on by itself; a choice
        // (and the last sequence, at page 20) waits for Forward.
        if (w->pagina != paso + 1.5) {
            if (paso == 20)
                ok(w);  // the optimum counts as chosen; the student confirms it
            clic(w->cmdAdel);
        }
        EXPECT_EQ(w->pagina, paso + 1.5);
    }
    // In the global analysis four wrong picks show the train, and the student still picks it.
    for (int n = 0; n < 4; ++n)
        clic(en(w, errada(w, 21, n)));
    EXPECT_EQ(w->pagina, 21.5);
    elegir(w, 21);
    ok(w);
    EXPECT_EQ(w->pagina, 22);
}

TEST_F(PruebaPresionVariable, AtrasDesdeElFinalHastaElPaso1) {
    auto* w = abrir();
    irAlPaso(w, 21);
    elegir(w, 21);
    ok(w);
    ASSERT_EQ(w->pagina, 22);
    std::vector<double> paginas;
    for (int i = 0; i < 25 && w->pagina != 1; ++i) {
        clic(w->cmdatr);
        paginas.push_back(w->pagina);
    }
    // 22 -> step 20, then one step back at a time, down to step 1.
    std::vector<double> esperadas{20.5};
    for (int paso = 19; paso >= 2; --paso)
        esperadas.push_back(paso + 0.5);
    esperadas.push_back(1);
    EXPECT_EQ(paginas, esperadas);
    for (int k = 0; k <= 5; ++k)
        EXPECT_FALSE(seVe(w, QStringLiteral("imgCol1(%1)").arg(k))) << k;
    // Back on step 1 starts again.
    clic(w->cmdatr);
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(w->nivel, 1);
}

}  // namespace
