// Picks in the pressure grid: every cell of every level judged against the
// cheapest pressures worked out by hand, each separation counted once, the
// completion display, the level timer that moves a complete level on (and
// hands over after level 4), and the mark timer.
#include "suboptimizacion_prueba.h"

using namespace subopt;

namespace {

class Elecciones : public PruebaSubOptimos {
protected:
    // Level n under way, from a new screen: the screen chooses the levels before it.
    void abrirNivel(int n) {
        while (v->nivel < n || v->pagina != n - 0.5)
            adelante();
    }
    void completarConElecciones(int n) {
        for (int col = 1; col <= columnas[n]; ++col)
            elegir(filaCorrecta(n, col), col);
    }
    void tickMarcas() { disparar(v, QStringLiteral("tmrTrue")); }
    int intervalo() const { return temporizador(v, QStringLiteral("tmr3"))->intervalo(); }
};

// Every cell of the level: the four or six columns, the five rows of each.
class CadaCelda : public Elecciones, public ::testing::WithParamInterface<int> {};

TEST_P(CadaCelda, LaCeldaCorrectaMarcaEscribeYColoreaLaEquivocadaSoloCruzYPitido) {
    const int n = GetParam();
    abrirNivel(n);
    int beeps = 0;
    for (int col = 1; col <= columnas[n]; ++col) {
        const int s = primero[n] + col - 1;
        SCOPED_TRACE(s);
        // The wrong rows first: a cross and one beep, nothing else.
        for (int fila = 1; fila <= 5; ++fila) {
            if (fila == esperados[s].fila)
                continue;
            const QStringList antes = estado();
            elegir(fila, col);
            EXPECT_TRUE(ve(QStringLiteral("lblfalse"))) << fila;
            EXPECT_EQ(v->estadoMarca, 2);
            EXPECT_EQ(dialogos.beeps, ++beeps) << fila;
            EXPECT_EQ(estado(), antes) << fila;
            tickMarcas();
            EXPECT_FALSE(ve(QStringLiteral("lblfalse")));
        }
        // The right row: tick, the row at the top written, the cell in the level's colours, counted.
        elegir(esperados[s].fila, col);
        EXPECT_TRUE(ve(QStringLiteral("lbltrue")));
        EXPECT_EQ(v->estadoMarca, 1);
        EXPECT_EQ(dialogos.beeps, beeps);
        EXPECT_EQ(t(elem("lblPOp", s - 1)), QLatin1String(esperados[s].presion));
        EXPECT_EQ(t(elem("lblICColOp", s - 1)), QLatin1String(esperados[s].costo));
        const QString nombre = celda(esperados[s].fila, col);
        EXPECT_EQ(c(nombre)->colorFondo(), fondoNivel[n]);
        EXPECT_EQ(c(nombre)->colorTexto(), textoNivel_[n]);
        EXPECT_EQ(v->aciertosNivel(n), col);
        EXPECT_EQ(v->pagina, n - 0.5);
        // The level is complete at its last column, not before.
        EXPECT_EQ(ve(QStringLiteral("LBLEXC")), col == columnas[n]);
        tickMarcas();
        EXPECT_FALSE(ve(QStringLiteral("lbltrue")));
    }
    EXPECT_EQ(t(QStringLiteral("LBLEXC")), completo);
    EXPECT_EQ(t(QStringLiteral("lblExp")), textoCorrecto);
    EXPECT_EQ(c(QStringLiteral("lblExp"))->colorTexto(), QColor(0, 0, 255));
    EXPECT_EQ(static_cast<Figura*>(w(QStringLiteral("shpMca")))->colorBorde(), QColor(0, 255, 0));
    EXPECT_EQ(v->pagina, n - 0.5);
}

INSTANTIATE_TEST_SUITE_P(Niveles, CadaCelda, ::testing::Values(1, 2, 3, 4));

TEST_F(Elecciones, CuatroClicsEnUnaCeldaCuentanUnaVez) {
    for (int i = 0; i < 4; ++i) {
        elegir(5, 1);
        EXPECT_TRUE(ve(QStringLiteral("lbltrue")));
    }
    EXPECT_EQ(v->aciertosNivel(1), 1);
    EXPECT_FALSE(ve(QStringLiteral("LBLEXC")));
    EXPECT_EQ(t(QStringLiteral("lblExp")), textoNivel(1));
    tick3(3);
    EXPECT_EQ(v->nivel, 1);
    EXPECT_EQ(v->pagina, 0.5);
    EXPECT_EQ(intervalo(), 2000);

    // The other three right picks complete the level; the next tick opens level 2.
    for (int col = 2; col <= 4; ++col)
        elegir(filaCorrecta(1, col), col);
    EXPECT_EQ(v->aciertosNivel(1), 4);
    EXPECT_TRUE(ve(QStringLiteral("LBLEXC")));
    tick3();
    EXPECT_EQ(v->nivel, 2);
    EXPECT_EQ(v->pagina, 1.5);
    EXPECT_FALSE(ve(QStringLiteral("LBLEXC")));
    EXPECT_EQ(intervalo(), 10000);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(t(elem("lblICColOp", s - 1)), QLatin1String(esperados[s].costo));
}

TEST_F(Elecciones, CuentaQueSeBorraConElNivelYConElTemporizador) {
    // Counted picks of a level left behind count again once it is set up anew.
    abrirNivel(2);
    elegir(5, 1);
    elegir(2, 2);
    EXPECT_EQ(v->aciertosNivel(2), 2);
    atras();  // level 1 from its start
    adelante();
    adelante();  // level 2 again
    EXPECT_EQ(v->aciertosNivel(2), 0);
    completarConElecciones(2);
    EXPECT_EQ(v->aciertosNivel(2), 6);
    EXPECT_TRUE(ve(QStringLiteral("LBLEXC")));
}

TEST_F(Elecciones, ElTemporizadorPasaCadaNivelYEntregaTrasElCuarto) {
    const int intervalos[5] = {0, 10000, 15000, 15000, 15000};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(v->nivel, n);
        tick3();  // an open level does not move on
        EXPECT_EQ(v->nivel, n);
        completarConElecciones(n);
        tick3();
        EXPECT_EQ(intervalo(), intervalos[n]);
        EXPECT_EQ(v->aciertosNivel(n), 0);
        if (n < 4) {
            EXPECT_EQ(v->pagina, n + 0.5);
            EXPECT_FALSE(ve(QStringLiteral("LBLEXC")));
        }
    }
    // The hand-over does not reset the screen: shown again it is level 4 as it was left.
    EXPECT_TRUE(visible(ventana(variable)));
    EXPECT_TRUE(v->isHidden());
    EXPECT_EQ(v->pagina, 3.5);
    EXPECT_EQ(v->nivel, 4);
    tick3(5);  // a hidden screen with every count at 0: nothing
    registro->ocultar(variable);
    registro->mostrar(id);
    EXPECT_TRUE(visible(v));
    for (int s = 1; s <= 20; ++s)
        EXPECT_EQ(t(elem("lblPOp", s - 1)), QLatin1String(esperados[s].presion)) << s;
    EXPECT_EQ(t(QStringLiteral("lblExp")), textoCorrecto);
    EXPECT_EQ(c(celda(5, 1))->colorFondo(), fondoNivel[4]);

    // Four more right picks, and the next tick hands over again.
    completarConElecciones(4);
    tick3();
    EXPECT_TRUE(visible(ventana(variable)));
    EXPECT_TRUE(v->isHidden());
    EXPECT_EQ(intervalo(), 15000);
}

TEST_F(Elecciones, LaEleccionAutomaticaPasaConElTemporizador) {
    adelante();
    tick3();
    EXPECT_EQ(v->pagina, 1.5);
    EXPECT_EQ(intervalo(), 10000);
    adelante();
    adelante();  // Forward moves on without the timer: the interval stays
    EXPECT_EQ(v->pagina, 2.5);
    EXPECT_EQ(intervalo(), 10000);
    adelante();
    adelante();
    adelante();  // level 4 chosen by the screen
    tick3();
    EXPECT_TRUE(visible(ventana(variable)));
    EXPECT_EQ(v->pagina, 4);
    EXPECT_EQ(intervalo(), 15000);

    // Opened again at step 4, Forward hands over at once and resets; the interval is never set back.
    registro->mostrar(id);
    adelante();
    EXPECT_TRUE(v->isHidden());
    EXPECT_EQ(v->pagina, 0.5);
    EXPECT_EQ(intervalo(), 15000);
}

TEST_F(Elecciones, DespuesDeCompletarUnNivel) {
    // A wrong pick: cross and beep, the notice and the praise stay, the level still moves on.
    completarConElecciones(1);
    elegir(3, 1);
    EXPECT_TRUE(ve(QStringLiteral("lblfalse")));
    EXPECT_EQ(dialogos.beeps, 1);
    EXPECT_TRUE(ve(QStringLiteral("LBLEXC")));
    EXPECT_EQ(t(QStringLiteral("lblExp")), textoCorrecto);
    tick3();
    EXPECT_EQ(v->pagina, 1.5);

    // A right pick after the screen's own choice: already counted, the praise again.
    adelante();
    EXPECT_EQ(v->aciertosNivel(2), 6);
    elegir(5, 1);
    EXPECT_TRUE(ve(QStringLiteral("lbltrue")));
    EXPECT_EQ(v->aciertosNivel(2), 6);
    EXPECT_TRUE(ve(QStringLiteral("LBLEXC")));
    EXPECT_EQ(t(QStringLiteral("lblExp")), textoCorrecto);
}

TEST_F(Elecciones, ElTituloDeLaRejillaYLasColumnasAjenasNoSeJuzgan) {
    for (int n : {1, 4}) {
        abrirNivel(n);
        const QStringList antes = estado();
        clic(w(celda(1, 0)));
        EXPECT_EQ(estado(), antes);
        EXPECT_EQ(dialogos.beeps, 0);
        EXPECT_FALSE(ve(QStringLiteral("lbltrue")));
        EXPECT_FALSE(ve(QStringLiteral("lblfalse")));
    }
    // A column beyond the level's four, reached however it might be: not judged.
    const QStringList antes = estado();
    v->eleccionCelda(1, 5);
    v->eleccionCelda(5, 6);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(dialogos.beeps, 0);
}

TEST_F(Elecciones, LasMarcasSeOcultanPorSuEstado) {
    // A right pick and then a wrong one: the tick stays beside the cross.
    elegir(5, 1);
    elegir(1, 1);
    EXPECT_TRUE(ve(QStringLiteral("lbltrue")));
    EXPECT_TRUE(ve(QStringLiteral("lblfalse")));
    tickMarcas();
    EXPECT_FALSE(ve(QStringLiteral("lblfalse")));
    EXPECT_TRUE(ve(QStringLiteral("lbltrue")));
    EXPECT_EQ(v->estadoMarca, 2);
    tickMarcas();
    EXPECT_TRUE(ve(QStringLiteral("lbltrue")));
    // The next right pick's tick goes at the next tick.
    elegir(2, 2);
    tickMarcas();
    EXPECT_FALSE(ve(QStringLiteral("lbltrue")));
    EXPECT_EQ(v->estadoMarca, 1);
    // The choice of level 1 starts from the reset, which hides both marks.
    elegir(1, 1);
    elegir(2, 2);
    adelante();
    EXPECT_FALSE(ve(QStringLiteral("lbltrue")));
    EXPECT_FALSE(ve(QStringLiteral("lblfalse")));
}

}  // namespace
