// The stage graph: points, readout, the pick of the maximum; and the timers
// that animate the solution screens. Expected values: referencia_grafica.py.
#include "solucion_prueba.h"

#include "trazos.h"

namespace {

using Fila = std::array<QString, 3>;

// One graph-row case: etapa and fila choose the screen and the table row whose graph opens. punto
// is the lblPunto index expected as the maximum, and D is the graph's D printed with four
// decimals. lectura is the readout shown while hovering that point, and escrita is the three cells
// the correct pick writes into the row.
struct CasoGrafica {
    int etapa, fila, punto;
    const char* D;
    const char* lectura;
    Fila escrita;
};

const CasoGrafica casos[] = {
    {1, 6, 8, "7.8683", "Etapa No.1 x(1)=0.0325  W(1)=207.00  P1[x(2)]=7.150", {"0.033", "207", "7"}},
    {1, 9, 7, "22.4549", "Etapa No.1 x(1)=0.0400  W(1)=355.15  P1[x(2)]=22.243", {"0.040", "355", "22"}},
    {1, 14, 7, "54.1503", "Etapa No.1 x(1)=0.0550  W(1)=409.69  P1[x(2)]=54.516", {"0.055", "410", "55"}},
    {1, 20, 6, "99.4982", "Etapa No.1 x(1)=0.0645  W(1)=523.21  P1[x(2)]=99.340", {"0.065", "523", "99"}},
    {2, 7, 7, "14.7113", "Etapa No.2 x(2)=0.0442  W(2)=121.28  P2[x(3)]=14.532", {".044", "149", "15"}},
    // Input 0.07: the best point's readout and its row are fixed texts of the screen.
    {2, 8, 6, "21.4239", "Etapa No.2 x(2)=.047  W(2)=161.63  P2[x(3)]=21.00", {".047", "162", "21"}},
    {2, 9, 6, "27.3853", "Etapa No.2 x(2)=0.0555  W(2)=131.86  P2[x(3)]=27.662", {".056", "167", "28"}},
    {2, 10, 5, "34.1270", "Etapa No.2 x(2)=0.0568  W(2)=172.00  P2[x(3)]=34.355", {".057", "180", "35"}},
    {3, 4, 10, "111.4932", "Etapa No.2 x(3)=0.1000  W(2)=568.76  P2[x(3)]=106.184", {".100", "569", "106"}},
};

// punto looks up the graph's k-th point label by name. abrirGrafica clicks the input cell of a
// table row; on the rows used in this file, that click opens the graph rather than writing the
// row.
class Grafica : public PruebaSolucion {
protected:
    QWidget* punto(SolucionEtapa* s, int k) { return w(s, QStringLiteral("lblPunto(%1)").arg(k)); }
    void abrirGrafica(SolucionEtapa* s, int fila) { clic(w(s, QStringLiteral("lblxi1(%1)").arg(fila))); }
};

// Each case opens the graph in phase 2 with estadoMarca 5, and lblTit(0) reads ETAPA 1 on every
// stage until a hover. Hovering the best point turns lblTit(0) into the yellow readout. Clicking
// it writes the row and goes back to the table with the CORRECTO notice and estadoMarca 0.
TEST_F(Grafica, PuntoAceptadoLecturaYFilaEscrita) {
    for (const CasoGrafica& c : casos) {
        SCOPED_TRACE(testing::Message() << "stage " << c.etapa << " row " << c.fila);
        SolucionEtapa* s = abrir(c.etapa);
        abrirGrafica(s, c.fila);
        EXPECT_EQ(s->puntoMaximo, c.punto);
        EXPECT_EQ(formato(s->puntosGrafica.D, QStringLiteral("0.0000")), QString::fromLatin1(c.D));
        EXPECT_EQ(s->estadoMarca, 5);
        EXPECT_EQ(s->faseSolucion, 2);
        EXPECT_EQ(t(s, QStringLiteral("lblTit(0)")), QStringLiteral("ETAPA 1"));
        for (const char* n : {"shpEjes", "lblPunto(0)", "lblPunto(20)", "lnX1(1)", "lblX1(10)", "lblTit(1)",
                              "lblTit(3)", "lblTit(4)"})
            EXPECT_TRUE(visible(w(s, QString::fromLatin1(n)))) << n;
        // With the graph up, the table's first input cell and lnP1x2(2) stay hidden.
        EXPECT_FALSE(visible(w(s, QStringLiteral("lblxi1(4)"))));
        EXPECT_FALSE(visible(w(s, QStringLiteral("lnP1x2(2)"))));

        // The hover point (1, 1) is inside the point label, so the label's own move handler gives
        // the readout, not the background's.
        moverSobre(punto(s, c.punto), QPoint(1, 1));
        EXPECT_EQ(t(s, QStringLiteral("lblTit(0)")), QString::fromUtf8(c.lectura));
        EXPECT_EQ(etiqueta(s, QStringLiteral("lblTit(0)"))->colorTexto(), QColor(255, 255, 0));

        clic(punto(s, c.punto));
        EXPECT_EQ(fila(s, c.fila), c.escrita);
        // A correct pick never beeps; EleccionEquivocada counts one beep for each wrong pick.
        EXPECT_EQ(dialogos.beeps, 0);
        // Back to the table, the notice in place of the note until the next tmr3 tick.
        EXPECT_TRUE(visible(w(s, QStringLiteral("lblxi1(4)"))));
        EXPECT_FALSE(visible(w(s, QStringLiteral("shpEjes"))));
        EXPECT_FALSE(visible(punto(s, c.punto)));
        EXPECT_EQ(t(s, QStringLiteral("lblExc")), QStringLiteral("* * ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** * *"));
        EXPECT_TRUE(visible(w(s, QStringLiteral("lblExc"))));
        EXPECT_FALSE(visible(w(s, QStringLiteral("lblExp(2)"))));
        EXPECT_FALSE(visible(w(s, QStringLiteral("lblTrue"))));
        // The mark state drops from 5 to 0 when the table comes back, so later background moves no
        // longer touch lblTit(0).
        EXPECT_EQ(s->estadoMarca, 0);
        EXPECT_FALSE(visible(w(s, QStringLiteral("shpMca"))));
        // Only this tick brings the note lblExp(2) back under the notice; until then the notice
        // stands alone.
        disparar(s, QStringLiteral("tmr3"));
        EXPECT_TRUE(visible(w(s, QStringLiteral("lblExp(2)"))));
        // The screen is hidden before the next case, which may open the same stage again.
        registro->ocultar(nombre(c.etapa));
    }
}

TEST_F(Grafica, PuntosColocadosPorSuObjetivo) {
    // Stage 1, input 0.05: with Yb 5640, Yt 1943 and D 7.868 the best point's top
    // lies at 2280.4 design twips and point 20 (P -0.343) below the bottom line.
    SolucionEtapa* s = abrir(1);
    abrirGrafica(s, 6);
    // The tops fit a linear scale from Yb at P = 0 up to Yt at P = D. Point 8 has 5640 − (7.150 /
    // 7.868) × 3697 ≈ 2280, using the P of the first case's readout. Point 20's negative P puts it
    // about 161 below Yb.
    EXPECT_NEAR(controlDe(s, QStringLiteral("lblPunto(8)"))->arriba(), 2280.4, 0.1);
    EXPECT_NEAR(controlDe(s, QStringLiteral("lblPunto(20)"))->arriba(), 5801.4, 0.1);
    EXPECT_DOUBLE_EQ(controlDe(s, QStringLiteral("lblPunto(8)"))->izquierda(), 6500);
    EXPECT_EQ(t(s, QStringLiteral("lblTit(1)")), QStringLiteral("x(2) = 0.05"));
    EXPECT_EQ(t(s, QStringLiteral("lblX1(1)")), QStringLiteral(".024"));  // point 2: x = 11.75/500 = 0.0235
    // Axis label 1 matches point 2 and label 10 matches point 20; both are printed to three
    // decimals with no leading zero.
    EXPECT_EQ(t(s, QStringLiteral("lblX1(10)")), QStringLiteral(".051"));  // point 20: x = 0.0505

    // Stage 3: the two empty slots sit on the bottom line, the axis starts empty.
    SolucionEtapa* s3 = abrir(3);
    abrirGrafica(s3, 4);
    // Stage 3 slots without data sit on the bottom line at 5865, and their axis label is empty.
    EXPECT_DOUBLE_EQ(controlDe(s3, QStringLiteral("lblPunto(1)"))->arriba(), 5865);
    EXPECT_EQ(t(s3, QStringLiteral("lblX1(1)")), QString());
    EXPECT_EQ(t(s3, QStringLiteral("lblX1(2)")), QStringLiteral(".040"));
    EXPECT_EQ(t(s3, QStringLiteral("lblX1(9)")), QStringLiteral(".180"));
    EXPECT_EQ(t(s3, QStringLiteral("lblX1(10)")), QStringLiteral(".200"));
    EXPECT_EQ(t(s3, QStringLiteral("lblTit(1)")), QStringLiteral("x(F) =0.2 "));
    // Hovering an empty slot gives the readout frame with no numbers after the equals signs.
    moverSobre(punto(s3, 1), QPoint(1, 1));
    EXPECT_EQ(t(s3, QStringLiteral("lblTit(0)")), QStringLiteral("Etapa No.2 x(3)=  W(2)=  P2[x(3)]="));
}

// Points of nearly equal objective can share a pixel row; the point with the
// greater objective is the one accepted, on any display.
TEST_F(Grafica, MismoPuntoAceptadoEnCualquierPantalla) {
    // Each pixel size is multiplied by 15 before it is passed to display.
    const QSizeF pantallas[] = {{800 * 15, 600 * 15}, {1024 * 15, 768 * 15}, {1920 * 15, 1080 * 15}};
    for (QSizeF p : pantallas) {
        SCOPED_TRACE(p.width());
        display(p.width(), p.height());
        // Each tuple is stage, row, best point and a neighbour: stage 1 row 14 pairs points 7 and
        // 6, and stage 3 row 4 pairs points 10 and 9.
        for (auto [etapa, fila, mejor, otro] : {std::tuple{1, 14, 7, 6}, std::tuple{3, 4, 10, 9}}) {
            SolucionEtapa* s = abrir(etapa);
            abrirGrafica(s, fila);
            EXPECT_EQ(s->puntoMaximo, mejor);
            // The neighbour counts as a wrong pick with estadoMarca 2. The graph stays, so the
            // best point can still be clicked right after, and that click returns to the table.
            clic(punto(s, otro));
            EXPECT_EQ(s->estadoMarca, 2);
            clic(punto(s, mejor));
            EXPECT_EQ(s->estadoMarca, 0);
            EXPECT_TRUE(visible(w(s, QStringLiteral("lblxi1(4)"))));
            registro->cerrar(nombre(etapa));
        }
    }
}

TEST_F(Grafica, EleccionEquivocada) {
    for (int etapa : {1, 2, 3}) {
        SCOPED_TRACE(etapa);
        dialogos.beeps = 0;
        SolucionEtapa* s = abrir(etapa);
        abrirGrafica(s, etapa == 1 ? 6 : etapa == 2 ? 7 : 4);
        // k is point 1, or point 2 when point 1 is the maximum, so k is never the right answer.
        const int k = s->puntoMaximo == 1 ? 2 : 1;
        moverSobre(punto(s, k), QPoint(1, 1));
        const QString lectura = t(s, QStringLiteral("lblTit(0)"));
        moverSobre(punto(s, 0), QPoint(1, 1));  // the origin shows nothing
        // Hovering the origin must leave k's readout in place.
        EXPECT_EQ(t(s, QStringLiteral("lblTit(0)")), lectura);

        for (int elegido : {k, 0}) {  // the origin is never right
            clic(punto(s, elegido));
            EXPECT_EQ(t(s, QStringLiteral("lblExc")), QStringLiteral("ERROR"));
            EXPECT_TRUE(visible(w(s, QStringLiteral("lblExc"))));
            EXPECT_TRUE(visible(w(s, QStringLiteral("lblFalse"))));
            EXPECT_EQ(s->estadoMarca, 2);
            // Every wrong pick shows ERROR with lblFalse, sets estadoMarca 2 and estadoAviso 1,
            // and beeps once. The graph and the readout stay until the timers run.
            EXPECT_EQ(s->estadoAviso, 1);
            // Stage 1 leaves its note under the notice; the others hide it.
            EXPECT_EQ(visible(w(s, QStringLiteral("lblExp(2)"))), etapa == 1);
            EXPECT_TRUE(visible(w(s, QStringLiteral("shpEjes"))));
            EXPECT_EQ(t(s, QStringLiteral("lblTit(0)")), lectura);
            // A move over the background leaves the readout while the cross shows.
            moverSobre(s, QPoint(5, 470));
            EXPECT_EQ(t(s, QStringLiteral("lblTit(0)")), lectura);

            // tmrTrue clears the cross and sets estadoMarca 5. Only after that does a background
            // move reset the readout to the bare stage prefix, and stage 3 uses the same prefix as
            // stage 2.
            disparar(s, QStringLiteral("tmrTrue"));
            EXPECT_FALSE(visible(w(s, QStringLiteral("lblFalse"))));
            EXPECT_EQ(s->estadoMarca, 5);
            moverSobre(s, QPoint(5, 470));
            EXPECT_EQ(t(s, QStringLiteral("lblTit(0)")), etapa == 1 ? QStringLiteral("Etapa No.1 ") : QStringLiteral("Etapa No.2 "));
            // tmr3 swaps the notice back for the note.
            disparar(s, QStringLiteral("tmr3"));
            EXPECT_FALSE(visible(w(s, QStringLiteral("lblExc"))));
            EXPECT_TRUE(visible(w(s, QStringLiteral("lblExp(2)"))));
            // Hovering k again restores its readout, so the origin pass compares against the same
            // text.
            moverSobre(punto(s, k), QPoint(1, 1));
        }
        // One beep each for k and for the origin.
        EXPECT_EQ(dialogos.beeps, 2);
        registro->ocultar(nombre(etapa));
    }
}

// The header click fills every row and sets refrescarTabla. The first graph pick after it, right
// or wrong, blanks rows 4 to 21 and clears that mark, while the input column keeps its values.
TEST_F(Grafica, TrasLaCabeceraLaEleccionBlanqueaLaTabla) {
    SolucionEtapa* s = abrir(1);
    clic(w(s, QStringLiteral("lblxi1(0)")));
    ASSERT_EQ(celda(s, "lblxi", 4), QStringLiteral("0.026"));
    abrirGrafica(s, 6);
    clic(punto(s, 1));  // wrong: blanks all the same
    EXPECT_EQ(s->refrescarTabla, 0);
    for (int k = 4; k <= 21; ++k)
        EXPECT_EQ(fila(s, k), (Fila{" ", " ", " "})) << k;
    // The input column is not blanked: row 4 still shows its input 0.03.
    EXPECT_EQ(celda(s, "lblxi1", 4), QStringLiteral("0.03"));
    // After the blanking, only the correct pick writes its row back.
    clic(punto(s, s->puntoMaximo));
    EXPECT_EQ(fila(s, 6), (Fila{"0.033", "207", "7"}));
    // A direct row click writes row 4 without any blanking.
    clic(w(s, QStringLiteral("lblxi1(4)")));  // a direct row
    abrirGrafica(s, 7);
    clic(punto(s, s->puntoMaximo));
    // No second blanking: the earlier rows stay.
    EXPECT_EQ(fila(s, 4), (Fila{"0.026", "63", "1"}));
    EXPECT_EQ(fila(s, 6), (Fila{"0.033", "207", "7"}));
    // Rows 4 and 7 match the stage-1 optimos for inputs 0.03 and 0.06, and row 6 keeps the graph's
    // pick.
    EXPECT_EQ(fila(s, 7), (Fila{"0.036", "247", "12"}));
}

// A graph opened without a pick still leaves its x for input 0.05. After Back and the header fill,
// row 6 shows 0.033 where the search table gives 0.032.
TEST_F(Grafica, LaGraficaReemplazaLaSalidaOptimaDeSuEntrada) {
    SolucionEtapa* s = abrir(1);
    abrirGrafica(s, 6);                        // no pick
    clic(w(s, QStringLiteral("cmdatr")));      // reset
    clic(w(s, QStringLiteral("lblxi1(0)")));
    EXPECT_EQ(fila(s, 6), (Fila{"0.033", "217", "7"}));  // the graph's x beside the search's W* and P*
    EXPECT_EQ(fila(s, 7), (Fila{"0.036", "247", "12"}));
}

// Forward in phase 2 with the graph open moves to phase 3 but keeps the graph and hides the table.
// The legend still shows row 9's input, 0.08.
TEST_F(Grafica, AdelanteConLaGraficaLlenaLaTablaOculta) {
    SolucionEtapa* s = abrir(2);
    abrirGrafica(s, 9);
    clic(w(s, QStringLiteral("cmdAdel")));
    EXPECT_EQ(s->faseSolucion, 3);
    EXPECT_TRUE(visible(w(s, QStringLiteral("shpEjes"))));
    EXPECT_FALSE(visible(w(s, QStringLiteral("lblxi(4)"))));
    EXPECT_EQ(t(s, QStringLiteral("lblTit(1)")), QStringLiteral("x(3) = 0.08"));
    // As after a header click, the pick following this fill blanks every other row and writes only
    // row 9. Row 9 gets the same cells as the stage 2 row 9 graph case.
    clic(punto(s, s->puntoMaximo));
    for (int k = 4; k <= 21; ++k)
        EXPECT_EQ(fila(s, k), k == 9 ? (Fila{".056", "167", "28"}) : (Fila{" ", " ", " "})) << k;
}

// ---- Animation ------------------------------------------------------------------

TEST_F(Grafica, DestelloDeLaCorrienteSegunLaVista) {
    const QColor blanco(255, 255, 255), marino(0, 0, 128);
    // entrada and salida are the lblFig1 indices of the stage's input and output streams. negritas
    // lists the four labels that turn bold on the first tmrColor2 tick.
    struct Caso {
        int etapa, entrada, salida;
        std::array<int, 4> negritas;
    };
    const Caso casosD[] = {{1, 7, 11, {10, 7, 11, 12}}, {2, 3, 7, {6, 3, 7, 8}}, {3, 2, 3, {1, 2, 3, 4}}};
    for (const Caso& c : casosD) {
        SCOPED_TRACE(c.etapa);
        SolucionEtapa* s = abrir(c.etapa);
        Etiqueta* ent = etiqueta(s, QStringLiteral("lblFig1(%1)").arg(c.entrada));
        Etiqueta* sal = etiqueta(s, QStringLiteral("lblFig1(%1)").arg(c.salida));
        auto colores = [](Etiqueta* e) { return std::pair{e->colorFondo(), e->colorTexto()}; };
        EXPECT_FALSE(etiqueta(s, QStringLiteral("lblFig1(%1)").arg(c.negritas[0]))->negrita());

        // Table view: the input flashes.
        disparar(s, QStringLiteral("tmrColor2"));
        for (int i : c.negritas)
            EXPECT_TRUE(etiqueta(s, QStringLiteral("lblFig1(%1)").arg(i))->negrita()) << i;
        EXPECT_EQ(colores(ent), std::pair(marino, blanco));
        EXPECT_EQ(colores(sal), std::pair(blanco, marino));
        disparar(s, QStringLiteral("tmrColor2"));  // nothing more until tmrColor
        EXPECT_EQ(colores(ent), std::pair(marino, blanco));
        disparar(s, QStringLiteral("tmrColor"));
        EXPECT_EQ(colores(ent), std::pair(blanco, marino));
        disparar(s, QStringLiteral("tmrColor"));
        EXPECT_EQ(colores(ent), std::pair(blanco, marino));

        // Graph view: the output flashes, the input stays navy on white.
        clic(w(s, QStringLiteral("lblxi1(%1)").arg(c.etapa == 1 ? 6 : c.etapa == 2 ? 7 : 4)));
        disparar(s, QStringLiteral("tmrColor2"));
        EXPECT_EQ(colores(sal), std::pair(marino, blanco));
        EXPECT_EQ(colores(ent), std::pair(blanco, marino));
        disparar(s, QStringLiteral("tmrColor"));
        EXPECT_EQ(colores(sal), std::pair(blanco, marino));

        // The automatic optimum stops the flash and leaves its own colours.
        clic(w(s, QStringLiteral("cmdAdel")));
        const auto e0 = colores(ent), s0 = colores(sal);
        EXPECT_EQ(s0, std::pair(QColor(0, 0, 255), blanco));
        disparar(s, QStringLiteral("tmrColor2"));
        disparar(s, QStringLiteral("tmrColor"));
        EXPECT_EQ(colores(ent), e0);
        EXPECT_EQ(colores(sal), s0);
        registro->ocultar(nombre(c.etapa));
    }
}

TEST_F(Grafica, ParpadeoDeLaCajaYAspectoDelPanel) {
    SolucionEtapa* s = abrir(1);
    Etiqueta* caja = etiqueta(s, QStringLiteral("lblFig1(9)"));
    Etiqueta* panel = etiqueta(s, QStringLiteral("lblExp(1)"));
    EXPECT_TRUE(caja->borde());
    // tmrEts removes the box's border and sets estadoParpadeo 2; tmrTrue restores it and sets 1,
    // so the two timers alternate the blink.
    disparar(s, QStringLiteral("tmrEts"));
    EXPECT_FALSE(caja->borde());
    EXPECT_EQ(s->estadoParpadeo, 2);
    disparar(s, QStringLiteral("tmrTrue"));
    EXPECT_TRUE(caja->borde());
    EXPECT_EQ(s->estadoParpadeo, 1);

    disparar(s, QStringLiteral("tmrTimer"));  // question look: blue, italic
    EXPECT_EQ(panel->colorTexto(), QColor(0, 0, 255));
    EXPECT_TRUE(panel->cursiva());
    clic(w(s, QStringLiteral("lblxi1(0)")));
    // After the header fill the same timer gives the panel the answer look instead.
    disparar(s, QStringLiteral("tmrTimer"));  // answer look: red, upright, green frame
    EXPECT_EQ(panel->colorTexto(), QColor(255, 0, 0));
    EXPECT_FALSE(panel->cursiva());
    EXPECT_EQ(qobject_cast<Figura*>(w(s, QStringLiteral("shpMca")))->colorBorde(), QColor(0, 255, 0));

    struct Intervalo {
        const char* nombre;
        int et1, et23;
    };
    // et1 is the interval expected on the stage 1 screen, and et23 is checked here on the stage 2
    // screen. tmrTimer and tmrEts run faster there.
    const Intervalo intervalos[] = {{"tmrTrue", 500, 500}, {"tmr3", 2000, 2000}, {"tmrTimer", 2000, 1500},
                                    {"tmrEts", 1500, 500}, {"tmrColor2", 1750, 1750}, {"tmrColor", 1000, 1000}};
    SolucionEtapa* s2 = abrir(2);
    for (const Intervalo& i : intervalos) {
        EXPECT_EQ(temporizador(s, QString::fromLatin1(i.nombre))->intervalo(), i.et1) << i.nombre;
        EXPECT_EQ(temporizador(s2, QString::fromLatin1(i.nombre))->intervalo(), i.et23) << i.nombre;
    }
}

}  // namespace
