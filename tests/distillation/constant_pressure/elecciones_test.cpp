// The student's picks on cost, sequence and name cells, and [Sumar].
#include "programa_prueba.h"

#include "etiqueta.h"

namespace {

// Fixture on top of PruebaPrograma that adds only fondoTick. The tests read the marks "lbltrue"
// (tick) and "lblfalse" (cross) through seVe, and the palette entries through paletaFondo and
// paletaTexto.
class Elecciones : public PruebaPrograma {
protected:
    // The tick's background, and whether it is the mark in view.
    static QColor fondoTick(QWidget* w) { return controlDe(w, "lbltrue")->colorFondo(); }
};

// Expected colours. rojoCaja is checked on both the background and the text of a sequence cell
// after a rejected [Sumar]. blanco is an unpainted cell. marino is the text of a cell after the
// restyle.
const QColor rojoCaja(255, 0, 0), blanco(255, 255, 255), marino(0, 0, 128);
// The notice lblExc must show after the fifth wrong pick on cost or sequence cells.
const QString avisoAdelante =
    QStringLiteral("Haz click en [Adelante] para continuar, o en [Atras] para rectificar");

// ---- Step 1 --------------------------------------------------------------------------

TEST_F(Elecciones, Paso1CadaCeldaConSuTickSinRepintarla) {
    // On step 1 the four cost cells 1 to 4 fill slots 1 to 4 in order. elegidos[i] becomes 1 and
    // hechos[i] becomes i.
    auto* w = problema(3);
    // Zero-based palette index of the tick's background for each cell: cell 1 gives
    // paletaFondo[10], cell 4 gives paletaFondo[4].
    const int fondos[] = {10, 11, 12, 4};
    for (int i = 1; i <= 4; ++i) {
        clic(en(w, cte(i)));
        EXPECT_TRUE(seVe(w, "lbltrue"));
        EXPECT_FALSE(seVe(w, "lblfalse"));
        EXPECT_EQ(fondoTick(w), w->paletaFondo[fondos[i - 1]]) << i;
        EXPECT_EQ(w->estadoMarca, 1);
        EXPECT_EQ(fondo(w, cte(i)), blanco);  // not repainted
        EXPECT_EQ(w->elegidos[i], 1);
        EXPECT_EQ(w->hechos[i], i);
    }
    // Picked again: the tick again, nothing else.
    clic(en(w, cte(4)));
    // Re-picking cell 4 changes no slot, counts no error and gives no beep. Slot 0 is never used
    // here.
    EXPECT_EQ(w->elegidos, (std::array<int, 5>{0, 1, 1, 1, 1}));
    EXPECT_EQ(w->errores, 0);
    EXPECT_EQ(dialogos.beeps, 0);
}

// ---- Sequence steps ------------------------------------------------------------------------

// One sequence of each kind: the right cells, each with the tick's background
// and the slot it fills, at 6.8 atm (BCD's sub-optimum is cell 3, CDE's 6, BCDE's 12).
TEST_F(Elecciones, EleccionesCorrectasDeCadaClaseDeSecuencia) {
    // One click: the cell's name, the zero-based palette index of the tick behind it, and the
    // elegidos slot it must fill.
    struct Clic {
        const char* celda;
        int fondoTick, ranura;
    };
    // colorAcierto is one-based, so 14 is checked as paletaFondo[13] and paletaTexto[13].
    // secuencia is the secActual expected on that page.
    struct Caso {
        double pagina;
        int secuencia, colorAcierto;
        std::vector<Clic> clics;
    };
    const Caso casos[] = {
        {2.5, 1, 14, {{"lblCte(5)", 8, 1}, {"lblCte(2)", 4, 2}}},
        {10.5, 7, 15, {{"lblCte(12)", 5, 3}, {"lblCte(1)", 5, 1}, {"lblCte(3)", 4, 2}}},
        {9.5, 9, 17, {{"lblCte(11)", 6, 2}, {"lblSec(3)", 6, 1}}},
        {17.5, 13, 16, {{"lblCte(18)", 8, 2}, {"lblSec(6)", 10, 3}, {"lblCte(1)", 7, 1}}},
        {16.5, 15, 19, {{"lblSec(12)", 12, 1}, {"lblCte(17)", 9, 2}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.secuencia);
        // The second argument picks the pressure. With 1, the tests below expect the 6.8 atm
        // title.
        auto* w = llevarA(c.pagina, 1);
        ASSERT_EQ(w->secActual, c.secuencia);
        for (const Clic& k : c.clics) {
            clic(en(w, QLatin1String(k.celda)));
            EXPECT_EQ(fondo(w, QLatin1String(k.celda)), w->paletaFondo[c.colorAcierto - 1]) << k.celda;
            EXPECT_EQ(tinta(w, QLatin1String(k.celda)), w->paletaTexto[c.colorAcierto - 1]) << k.celda;
            // Unlike colorAcierto, fondoTick is used directly as an index.
            EXPECT_EQ(fondoTick(w), w->paletaFondo[k.fondoTick]) << k.celda;
            EXPECT_TRUE(seVe(w, "lbltrue"));
            // The slot holds the sequence number, not the cell number. For example, lblCte(12) on
            // sequence 7 puts 7 into elegidos[3].
            EXPECT_EQ(w->elegidos[k.ranura], c.secuencia) << k.celda;
        }
        EXPECT_EQ(w->errores, 0);
        EXPECT_EQ(dialogos.beeps, 0);
    }
}

TEST_F(Elecciones, EleccionesEquivocadasDeCadaClaseDeSecuencia) {
    struct Caso {
        double pagina;
        const char* celda;
    };
    // Each cell is outside the sequence of its step. Page 9.5 (sequence 9) is tried with both a
    // sequence cell and a cost cell.
    const Caso casos[] = {{2.5, "lblCte(7)"},  {10.5, "lblCte(11)"}, {9.5, "lblSec(4)"},
                          {9.5, "lblCte(12)"}, {17.5, "lblSec(5)"},  {16.5, "lblCte(20)"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.celda);
        auto* w = llevarA(c.pagina, 1);
        // Cleared so that only the beeps from this one click are counted.
        dialogos.beeps = 0;
        clic(en(w, QLatin1String(c.celda)));
        EXPECT_TRUE(seVe(w, "lblfalse"));
        EXPECT_FALSE(seVe(w, "lbltrue"));
        EXPECT_EQ(w->estadoMarca, 2);
        EXPECT_EQ(w->errores, 1);
        // A counted wrong pick beeps twice, fills no slot and leaves the page as it was.
        EXPECT_EQ(dialogos.beeps, 2);
        EXPECT_EQ(w->elegidos, (std::array<int, 5>{}));
        EXPECT_EQ(w->pagina, c.pagina);
    }
}

TEST_F(Elecciones, LasSecuencias7Y8EnElNivel3) {
    // On the step of sequence 10, cell 7: a beep for the cell, two for the wrong pick.
    auto* w = llevarA(11.5, 1);
    // Here sec(7) costs three beeps: one for the cell and two for the wrong pick.
    dialogos.beeps = 0;
    clic(en(w, sec(7)));
    EXPECT_EQ(dialogos.beeps, 3);
    EXPECT_EQ(w->errores, 1);
    EXPECT_TRUE(seVe(w, "lblfalse"));
    // On the step of sequence 8 (no sub-optimum): the cross and one beep, nothing counted.
    w = llevarA(13.5, 1);
    dialogos.beeps = 0;
    // Set to 1 beforehand so the later check shows the click left it alone. A counted wrong pick
    // would set it to 2.
    w->estadoMarca = 1;
    clic(en(w, sec(7)));
    EXPECT_EQ(dialogos.beeps, 1);
    EXPECT_EQ(w->errores, 0);
    EXPECT_EQ(w->estadoMarca, 1);
    EXPECT_TRUE(seVe(w, "lblfalse"));
}

TEST_F(Elecciones, CuatroErroresCompletanLaSecuencia7) {
    // Pressure 2 on the step of sequence 7, where cost cells 5 to 8 are all wrong.
    auto* w = llevarA(10.5, 2);
    for (int i = 5; i <= 8; ++i)
        clic(en(w, cte(i)));
    // Sequence 7 summed (its cost in grey), step 11 open with nothing picked.
    EXPECT_EQ(w->pagina, 11.5);
    // Completing sequence 7 moves on to sequence 10, the same order as the table in
    // CadaSecuenciaSumada. The error count returns to 0.
    EXPECT_EQ(w->secActual, 10);
    EXPECT_EQ(w->errores, 0);
    EXPECT_EQ(w->elegidos, (std::array<int, 5>{}));
    EXPECT_EQ(fondo(w, sec(7)), w->paletaFondo[0]);
    // Row is pressure minus one, column is sequence minus one: pressure 2 and sequence 7 give
    // secuencias[1][6].
    EXPECT_EQ(textoDe(w, sec(7)), QString::number(esperados::secuencias[1][6]));
    EXPECT_FALSE(seVe(w, "lblExc"));
}

TEST_F(Elecciones, CuatroErroresCompletanLaSecuencia16YElQuintoAvisa) {
    // Pressure 4 on the last sequence step. The first three errors leave the page at 19.5.
    auto* w = llevarA(19.5, 4);
    for (int i = 0; i < 3; ++i)
        clic(en(w, cte(5 + i)));
    EXPECT_EQ(w->pagina, 19.5);
    clic(en(w, sec(1)));  // the fourth, on a sequence cell
    EXPECT_EQ(w->pagina, 20);
    // Unlike sequence 7, completing sequence 16 keeps the four errors, so the next wrong pick is
    // the fifth.
    EXPECT_EQ(w->errores, 4);
    EXPECT_FALSE(seVe(w, "lblExc"));
    clic(en(w, cte(9)));  // on the optimum choice-to-be, still judged against sequence 16
    EXPECT_EQ(w->errores, 5);
    EXPECT_TRUE(seVe(w, "lblExc"));
    EXPECT_EQ(textoDe(w, "lblExc"), avisoAdelante);
    // The notice sets estadoAviso to 1 and does not move the page.
    EXPECT_EQ(w->estadoAviso, 1);
    EXPECT_EQ(w->pagina, 20);
}

// The fourth wrong pick outside a sequence step completes nothing.
TEST_F(Elecciones, CuatroErroresFueraDeUnaSecuenciaNoSaltanPasos) {
    for (double pagina : {20.5, 9.0}) {
        SCOPED_TRACE(pagina);
        auto* w = llevarA(pagina, 1);
        // Level and panel text are recorded so the test can show that four errors moved neither of
        // them.
        const double nivel = w->nivel;
        const QString panel = textoDe(w, "lblExp");
        for (int i = 5; i <= 8; ++i)  // wrong for the sequence the step left (6 or 16)
            clic(en(w, cte(i)));
        EXPECT_EQ(w->pagina, pagina);
        EXPECT_EQ(w->nivel, nivel);
        EXPECT_EQ(textoDe(w, "lblExp"), panel);
        EXPECT_EQ(w->errores, 4);
        // The fifth wrong pick still raises the notice, even on these pages.
        clic(en(w, cte(9)));
        EXPECT_TRUE(seVe(w, "lblExc"));
    }
}

// ---- Choices ---------------------------------------------------------------------------------

TEST_F(Elecciones, UnaCeldaCorrectaCuentaUnaVez) {
    auto* w = llevarA(8.5, 1);  // ABC 1, BCD 3, CDE 6
    // Three clicks on the same right cell raise aciertosNivel2 only once.
    for (int i = 0; i < 3; ++i)
        clic(en(w, sec(1)));
    EXPECT_EQ(w->aciertosNivel2, 1);
    EXPECT_EQ(fondo(w, sec(1)), w->paletaFondo[13]);
    // With one of the three choices made, [Ok] returns false and the page stays.
    EXPECT_FALSE(w->cmdOK_Click());
    EXPECT_EQ(w->pagina, 8.5);
    clic(en(w, sec(3)));
    clic(en(w, sec(6)));
    EXPECT_EQ(w->aciertosNivel2, 3);
    // The level-2 choices fill hechos slots 5 to 7, after step 1 used slots 1 to 4.
    EXPECT_EQ((std::array<int, 3>{w->hechos[5], w->hechos[6], w->hechos[7]}), (std::array<int, 3>{5, 6, 7}));
    EXPECT_TRUE(w->cmdOK_Click());
    EXPECT_EQ(w->pagina, 9);
}

TEST_F(Elecciones, CuatroErroresCompletanCadaEleccion) {
    // Level 2 and level 3: the choice is taken by [Ok].
    for (double pagina : {8.5, 15.5}) {
        SCOPED_TRACE(pagina);
        auto* w = llevarA(pagina, 5);
        // At 15.0 atm the sub-optima are 2, 4, 6 (level 2) and 10, 12 (level 3).
        const std::array<int, 4> equivocadas = pagina == 8.5 ? std::array<int, 4>{1, 3, 5, 1}
                                                             : std::array<int, 4>{7, 8, 9, 11};
        for (int s : equivocadas)
            clic(en(w, sec(s)));
        // The choice is marked auto-completed and the page moves to the next whole step.
        EXPECT_EQ(w->autoCompletado, 1);
        EXPECT_EQ(w->pagina, pagina == 8.5 ? 9 : 16);
    }
}

TEST_F(Elecciones, ElOptimo) {
    auto* w = llevarA(20.5, 4);  // the optimum at 12.0 atm is cell 14
    // At 12.0 atm sec(16) is wrong: it counts an error and leaves optimoElegido at 0.
    clic(en(w, sec(16)));
    EXPECT_EQ(w->errores, 1);
    EXPECT_EQ(w->optimoElegido, 0);
    clic(en(w, sec(14)));
    EXPECT_EQ(w->optimoElegido, 1);
    EXPECT_EQ(w->hechos[14], 14);
    // The right pick puts the tick on paletaFondo[9], colours the cell with paletaFondo[18], gives
    // it a border and moves straight to page 21.
    EXPECT_EQ(fondoTick(w), w->paletaFondo[9]);
    EXPECT_EQ(fondo(w, sec(14)), w->paletaFondo[18]);
    EXPECT_TRUE(static_cast<Etiqueta*>(en(w, sec(14)))->borde());
    EXPECT_EQ(w->pagina, 21);  // [Ok] pressed by the pick

    // Four wrong picks mark the optimum chosen without the tick, and leave [Ok] to the student.
    w = llevarA(20.5, 2);
    for (int s : {13, 14, 15, 13})
        clic(en(w, sec(s)));
    EXPECT_EQ(w->optimoElegido, 1);
    EXPECT_EQ(w->autoCompletado, 1);
    // Here the page stays at 20.5, since the choice waits for the student's [Ok].
    EXPECT_EQ(w->pagina, 20.5);
    EXPECT_TRUE(seVe(w, "lblfalse"));
    clic(en(w, sec(14)));  // a fifth wrong pick: the notice
    EXPECT_TRUE(seVe(w, "lblExc"));
}

TEST_F(Elecciones, LasSeparacionesDelTrenOptimo) {
    // 8.0 atm: name cells 20, 11, 3, 1.
    auto* w = llevarA(21.5, 2);
    // Repeated clicks on one right name cell raise aciertosGlobal once. The tick goes to
    // paletaFondo[6] after one right name and to paletaFondo[8] after three.
    for (int i = 0; i < 3; ++i)
        clic(en(w, isep(11)));
    EXPECT_EQ(w->aciertosGlobal, 1);
    EXPECT_EQ(fondoTick(w), w->paletaFondo[6]);
    clic(en(w, isep(3)));
    clic(en(w, isep(1)));
    EXPECT_EQ(w->aciertosGlobal, 3);
    EXPECT_EQ(fondoTick(w), w->paletaFondo[8]);
    // Slot 15 stays 0: cell 20 is never picked, and the three picks fill slots 16 to 18.
    EXPECT_EQ((std::array<int, 4>{w->hechos[15], w->hechos[16], w->hechos[17], w->hechos[18]}),
              (std::array<int, 4>{0, 16, 17, 18}));
    // Naming all three right cells does not move the page.
    EXPECT_EQ(w->pagina, 21.5);
}

TEST_F(Elecciones, CuatroErroresMuestranElTrenOptimo) {
    // Four wrong name cells reveal the optimal train for pressure 2.
    auto* w = llevarA(21.5, 2);
    for (int n : {5, 6, 7, 8})
        clic(en(w, isep(n)));
    EXPECT_EQ(w->errores, 4);
    EXPECT_EQ(textoDe(w, "lblExp"), QStringLiteral("Análisis Global (SISTEMA A P =  8 ATM)") + LV +
                                        QStringLiteral("La secuencia mostrada es la óptima a una P = 8 atm"));
    EXPECT_TRUE(seVe(w, "shpMca"));
    EXPECT_FALSE(static_cast<Etiqueta*>(en(w, "lblExp"))->borde());
    EXPECT_EQ(w->aplicarAspecto, 1);
    for (int k = 0; k < 4; ++k) {
        // trenes[1] is the entry for pressure 2. Each of its name cells and cost cells gets the
        // fixed colours checked here.
        EXPECT_EQ(fondo(w, isep(esperados::trenes[1].nombres[k])), QColor(128, 0, 128));
        EXPECT_EQ(tinta(w, isep(esperados::trenes[1].nombres[k])), QColor(192, 255, 255));
        EXPECT_EQ(fondo(w, cte(esperados::trenes[1].costos[k])), QColor(0, 128, 128));
    }
    // The reveal leaves aciertosGlobal at 0 and the page unchanged.
    EXPECT_EQ(w->aciertosGlobal, 0);
    EXPECT_EQ(w->pagina, 21.5);
    // A fifth: no notice on the name cells.
    clic(en(w, isep(9)));
    EXPECT_FALSE(seVe(w, "lblExc"));
}

TEST_F(Elecciones, ElBotonDerechoNoEsUnaEleccion) {
    auto* w = llevarA(2.5, 1);
    // The marks are hidden first, so the seVe checks show that a right-click brought up neither
    // the tick nor the cross.
    w->ocultarMarcas();
    derecho(w, cte(5));
    derecho(w, cte(7));
    EXPECT_EQ(w->elegidos, (std::array<int, 5>{}));
    EXPECT_EQ(w->errores, 0);
    EXPECT_FALSE(seVe(w, "lbltrue"));
    EXPECT_FALSE(seVe(w, "lblfalse"));
    EXPECT_EQ(fondo(w, cte(5)), blanco);
    EXPECT_EQ(w->pagina, 2.5);
}

// ---- [Sumar] ------------------------------------------------------------------------------------

TEST_F(Elecciones, SumarConUnaSolaEleccionSeRechaza) {
    auto* w = llevarA(2.5, 1);
    clic(en(w, cte(2)));
    // Shown beforehand so the test can see that the rejection hides the cross again.
    w->lblFalse->show();
    dialogos.beeps = 0;
    w->cmdSuma_Click();
    EXPECT_EQ(textoDe(w, "lblExc"), QStringLiteral("No has elegido todos los elementos de la secuencia."));
    EXPECT_TRUE(seVe(w, "lblExc"));
    EXPECT_EQ(w->estadoAviso, 1);
    EXPECT_EQ(dialogos.beeps, 1);
    EXPECT_FALSE(seVe(w, "lblfalse"));
    EXPECT_EQ(w->pagina, 2.5);
    // The sequence cell becomes a red box, with its text the same red as its background. The
    // rejection beeps once and counts no error.
    EXPECT_EQ(fondo(w, sec(1)), rojoCaja);
    EXPECT_EQ(tinta(w, sec(1)), rojoCaja);
    EXPECT_EQ(w->errores, 0);
}

// Each of the sixteen sequences summed: its cost and the cells it adds up in
// the sequence's colour, the tick on its background.
TEST_F(Elecciones, CadaSecuenciaSumada) {
    struct Caso {
        int secuencia;
        double pagina;
        // par is one palette index, used for both the background and the text of every summed
        // cell.
        int par, fondoTick;  // fondoTick -1: the tick keeps its background
    };
    // Rows follow page order, not sequence number. For example, sequence 9 at 9.5 comes before
    // sequence 7 at 10.5.
    const Caso casos[] = {
        {1, 2.5, 0, 6},   {2, 3.5, 1, 6},   {3, 4.5, 2, 6},   {4, 5.5, 3, 6},   {5, 6.5, 10, 6},  {6, 7.5, 11, 6},
        {9, 9.5, 2, 4},   {7, 10.5, 0, 7},  {10, 11.5, 3, 5}, {11, 12.5, 10, -1}, {8, 13.5, 1, 7}, {12, 14.5, 11, 10},
        {15, 16.5, 2, 4}, {13, 17.5, 0, 10}, {14, 18.5, 1, 6}, {16, 19.5, 3, 9},
    };
    const int presion = 5;
    auto* w = llevarA(2.5, presion);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.secuencia);
        // pasoCorrecto answers each step correctly until the case's page is reached.
        while (w->pagina != c.pagina)
            pasoCorrecto(w, presion);
        ASSERT_EQ(w->secActual, c.secuencia);
        // partes gives the cost cells of the sequence and an optional mixture. celdaMezcla turns
        // that mixture and the pressure into a sequence cell.
        const Partes pt = partes(c.secuencia);
        for (int e : pt.costos)
            clic(en(w, cte(e)));
        if (pt.mezcla)
            clic(en(w, sec(celdaMezcla(presion, pt.mezcla))));
        // Recorded for the case with -1 (sequence 11), where the tick must keep this background.
        const QColor tickAntes = controlDe(w, "lbltrue")->colorFondo();
        // Summed where no step follows, to see what [Sumar] left.
        w->pagina = 0.5;
        w->cmdSuma_Click();
        // The page moving from 0.5 to 1 shows that the sum was accepted.
        EXPECT_EQ(w->pagina, 1);
        std::vector<QString> pintadas = {sec(c.secuencia)};
        for (int e : pt.costos)
            pintadas.push_back(cte(e));
        if (pt.mezcla)
            pintadas.push_back(sec(celdaMezcla(presion, pt.mezcla)));
        for (const QString& n : pintadas) {
            EXPECT_TRUE(seVe(w, n)) << n.toStdString();
            EXPECT_EQ(fondo(w, n), w->paletaFondo[c.par]) << n.toStdString();
            EXPECT_EQ(tinta(w, n), w->paletaTexto[c.par]) << n.toStdString();
        }
        // For example, sequence 9 at pressure 5 must show secuencias[4][8].
        EXPECT_EQ(textoDe(w, sec(c.secuencia)), QString::number(esperados::secuencias[presion - 1][c.secuencia - 1]));
        EXPECT_TRUE(seVe(w, "lbltrue"));
        EXPECT_EQ(controlDe(w, "lbltrue")->colorFondo(), c.fondoTick < 0 ? tickAntes : w->paletaFondo[c.fondoTick]);
        if (c.secuencia == 11) {
            EXPECT_EQ(controlDe(w, "lbltrue")->colorTexto(), w->paletaTexto[10]);
        }
        if (c.secuencia == 9) {
            EXPECT_EQ(w->estadoMarca, 1);
        }
        if (c.secuencia == 14) {
            EXPECT_TRUE(static_cast<Etiqueta*>(en(w, cte(5)))->borde());
            EXPECT_TRUE(static_cast<Etiqueta*>(en(w, sec(16)))->borde());
        }
        // On, as the student would have been taken.
        w->pagina = c.pagina + 0.5;
        if (c.secuencia != 16)
            clic(w->cmdAdel);
    }
}

TEST_F(Elecciones, SumarEncadenaLosPasos) {
    // Sequence 6 takes the student straight to the choice of step 8.
    auto* w = llevarA(7.5, 1);
    // A correct sequence 6 lands on page 8.5 and level 2.5, with no stop in between.
    pasoCorrecto(w, 1);
    EXPECT_EQ(w->pagina, 8.5);
    EXPECT_EQ(w->nivel, 2.5);
    // Sequence 16: page 20, [Sumar] hidden, the level's closing text, no next step.
    w = llevarA(19.5, 1);
    // Shown beforehand so the test can see that the accepted sum hides [Sumar] and clears
    // estadoParpadeo.
    w->cmdSuma->show();
    pasoCorrecto(w, 1);
    EXPECT_EQ(w->pagina, 20);
    EXPECT_EQ(w->estadoParpadeo, 0);
    EXPECT_FALSE(seVe(w, "cmdSuma"));
    EXPECT_TRUE(seVe(w, "shpMca"));
    EXPECT_TRUE(static_cast<Etiqueta*>(en(w, "lblExp"))->borde());
    EXPECT_EQ(w->aplicarAspecto, 1);
    const QString titulo = QStringLiteral("Análisis de las Secuencias de 4 Columnas. (SISTEMA A P =  6.8 ATM)");
    EXPECT_EQ(w->textoPanel, titulo);
    EXPECT_EQ(textoDe(w, "lblExp"), titulo + LV + banner + LV +
                                        QStringLiteral("Elegiste correctamente los elementos de cada secuencia.") +
                                        LV + QStringLiteral("NOTA: Hacer click en [Adelante] para continuar."));
    // Sequence 16, its cost cell 20 and the ABCD sub-optimum all share paletaFondo[3].
    EXPECT_EQ(fondo(w, sec(16)), w->paletaFondo[3]);
    EXPECT_EQ(fondo(w, cte(20)), w->paletaFondo[3]);
    EXPECT_EQ(fondo(w, sec(10)), w->paletaFondo[3]);  // the ABCD sub-optimum at 6.8 atm
}

TEST_F(Elecciones, SumarRechazadoEnLaSecuencia9YaDevolvioLaTablaASuAspecto) {
    auto* w = llevarA(9.5, 1);
    clic(en(w, cte(11)));
    // The pick takes paletaFondo[16], the one-based colour 17 of sequence 9 in the table above.
    EXPECT_EQ(fondo(w, cte(11)), w->paletaFondo[16]);
    w->cmdSuma_Click();
    EXPECT_EQ(w->pagina, 9.5);
    EXPECT_EQ(fondo(w, cte(11)), blanco);  // the pick's colour is gone, the pick is not
    // The rejected sum clears the colour, but slot 2 still holds sequence 9.
    EXPECT_EQ(w->elegidos[2], 9);
    EXPECT_EQ(fondo(w, sec(9)), blanco);  // readable now
    EXPECT_EQ(tinta(w, sec(9)), marino);
    clic(en(w, sec(3)));
    w->cmdSuma_Click();
    // The second [Sumar] is accepted. All three cells take par 2, as in sequence 9's row above.
    EXPECT_EQ(w->pagina, 10.5);
    for (const QString& n : {sec(9), cte(11), sec(3)})
        EXPECT_EQ(fondo(w, n), w->paletaFondo[2]) << n.toStdString();
    EXPECT_EQ(w->estadoMarca, 1);
}

TEST_F(Elecciones, SumarRechazadoEnLas13Y16) {
    auto* w = llevarA(17.5, 1);
    // Sequence 13 with nothing picked: the sum is rejected and the page stays.
    w->cmdSuma_Click();  // restyle, yet cell 13 stays a red box
    EXPECT_EQ(fondo(w, sec(13)), rojoCaja);
    EXPECT_EQ(tinta(w, sec(13)), rojoCaja);
    EXPECT_EQ(w->pagina, 17.5);

    w = llevarA(19.5, 1);
    // Any value other than zero would do here. The rejected sum resets it to 0 but, unlike an
    // accepted sum, leaves [Sumar] visible.
    w->estadoParpadeo = 7;
    w->cmdSuma->show();
    w->cmdSuma_Click();
    EXPECT_EQ(w->estadoParpadeo, 0);
    EXPECT_EQ(fondo(w, sec(16)), blanco);
    EXPECT_TRUE(seVe(w, "cmdSuma"));
    EXPECT_EQ(w->pagina, 19.5);
}

TEST_F(Elecciones, SumarSinSecuenciaNoHaceNada) {
    // Page 1 has no sequence: [Sumar] leaves the page alone, shows no notice and gives no beep.
    auto* w = problema(1);
    w->cmdSuma_Click();
    EXPECT_EQ(w->pagina, 1);
    EXPECT_FALSE(seVe(w, "lblExc"));
    EXPECT_EQ(dialogos.beeps, 0);
}

TEST_F(Elecciones, CuatroErroresEnLaSecuencia13AbrenElPaso18) {
    auto* w = llevarA(17.5, 1);
    // Four wrong cost picks complete sequence 13 and open step 18.5 on sequence 14.
    for (int i = 0; i < 4; ++i)
        clic(en(w, cte(5 + i)));
    EXPECT_EQ(w->pagina, 18.5);
    EXPECT_EQ(w->secActual, 14);
}

}  // namespace
