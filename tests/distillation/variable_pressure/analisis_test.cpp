// Steps 9 to 21 of the variable-pressure screen walked with right picks: what
// each step leaves, the four-column costs revealed one by one, and the global
// analysis that ends with the train and the pressure of each of its columns.
#include "presion_variable_prueba.h"

namespace {

using namespace esperadoVariable;

// The middle paragraph of steps 9 to 13 and 16 to 18. Step 14's text spells "suboptimizadas"
// instead, so it cannot reuse this string.
const QString cortesSubOptimizados = QStringLiteral(
    "En la siguiente tabla se muestran los costos de los cortes a analizar, previamente suboptimizados con respecto "
    "a la presión.");
const QString secuenciasAnalizadas =
    QStringLiteral("En la siguiente tabla se muestran los costos de las Secuencias analizadas.");
const QString tres = QStringLiteral("Análisis de las Secuencias de 3 Columnas. ");
const QString cuatro = QStringLiteral("Análisis de las Secuencias de 4 Columnas. ");
// SL, the single line break, joins the two sentences of the instruction, while the panel's
// paragraphs are joined with LV.
const QString seleccionaTres = QStringLiteral("Selecciona los elementos que forman la Secuencia indicada") + SL +
                               QStringLiteral("Una vez elegidos todos hacer click en [Sumar].");
const QString seleccionaCuatro =
    QStringLiteral("Selecciona los elementos que forman la secuencia indicada; una vez elegidos haz click en "
                   "[Sumar]. Pueden ser columnas para separar 2 componentes, o secuencias de 2 o 3 columnas.");

// Each panel text is built as a head, LV, a middle paragraph, LV, and an instruction. Per the
// table, texto9 serves steps 9 to 13.
const QString texto9 = tres + LV + cortesSubOptimizados + LV + seleccionaTres;
const QString texto14 =
    tres + LV +
    QStringLiteral("En la siguiente tabla se muestran los costos de los cortes a analizar, previamente "
                   "suboptimizadas con respecto a la presión.") +
    LV + seleccionaTres;
const QString texto15 =
    tres + LV + secuenciasAnalizadas + LV + QStringLiteral("Elige los valores subóptimos en este Nivel de Optimización.");
const QString texto16 = cuatro + LV + cortesSubOptimizados + LV + seleccionaCuatro;
const QString texto19 =
    cuatro + LV + QStringLiteral("En la siguiente tabla se muestran los costos de los cortes a analizar.") + LV +
    seleccionaCuatro;
const QString texto20 = cuatro + LV + secuenciasAnalizadas + LV + QStringLiteral("Elige el valor Óptimo del Sistema.");
const QString texto21 = QStringLiteral("Análisis Global ") + LV +
                        QStringLiteral("Elige las separaciones que formarian parte de la secuencia óptima.");

// Expected state once irAlPaso reaches step paso. For example, step 10 is left at page 10.5 and
// level 3, with blink state 5, current sequence 7, elements {0, 1, 3, 12, 0} and [Stop] showing.
struct Paso {
    int paso;
    double pagina, nivel, parpadeo;
    int secActual;
    // Compared as a whole array; slot 0 is 0 on every step in the table.
    std::array<int, 5> elementos;
    int colorAcierto, colorSecuencia, nivelObjetivo;
    // True on the summing steps 10 to 14 and 17 to 19, and false on the first step of each level
    // and on the picking steps 15, 20 and 21.
    bool stop;
    // A pointer, so that several steps share one of the texts above.
    const QString* texto;
};
const Paso pasos[] = {
    {9, 9.5, 3, 1, 9, {0, 11, 0, 0, 0}, 17, 3, 3, false, &texto9},
    {10, 10.5, 3, 5, 7, {0, 1, 3, 12, 0}, 15, 1, 3, true, &texto9},
    {11, 11.5, 3, 5, 10, {0, 13, 0, 0, 0}, 19, 4, 3, true, &texto9},
    {12, 12.5, 3, 5, 11, {0, 14, 0, 0, 0}, 18, 11, 3, true, &texto9},
    {13, 13.5, 3, 5, 8, {0, 2, 4, 15, 0}, 16, 2, 3, true, &texto9},
    {14, 14.5, 3, 5, 12, {0, 16, 0, 0, 0}, 15, 12, 3, true, &texto14},
    {15, 15.5, 3.5, 1, 12, {0, 16, 0, 0, 0}, 15, 12, 3, false, &texto15},
    {16, 16.5, 4, 1, 15, {0, 17, 0, 0, 0}, 19, 3, 4, false, &texto16},
    {17, 17.5, 4, 7, 13, {0, 1, 18, 0, 0}, 16, 1, 3, true, &texto16},
    {18, 18.5, 4, 7, 14, {0, 4, 19, 0, 0}, 17, 2, 3, true, &texto16},
    {19, 19.5, 4, 7, 16, {0, 20, 0, 0, 0}, 14, 4, 4, true, &texto19},
    {20, 20.5, 4.5, 1, 16, {0, 20, 0, 0, 0}, 14, 4, 4, false, &texto20},
    {21, 21.5, 5, 1, 16, {0, 20, 0, 0, 0}, 14, 4, 5, false, &texto21},
};

// The four-column sequence summed on the step before (on steps 17 to 19, and at page 20).
struct Revelada {
    int paso, celda;
    const char* costo;
    // Index into both paletaFondo and paletaTexto: the revealed cost takes its background and its
    // ink from the same slot.
    int par;
};
const Revelada reveladas[] = {{17, 15, "610238", 2}, {18, 13, "648718", 0}, {19, 14, "620761", 1}};

// One window is walked forward, and each irAlPaso continues from the step the previous entry left.
// SCOPED_TRACE labels every failure with its step.
TEST_F(PruebaPresionVariable, LosPasos9a21DejanElEstadoDeSuTabla) {
    auto* w = abrir();
    for (const Paso& p : pasos) {
        irAlPaso(w, p.paso);
        SCOPED_TRACE(p.paso);
        EXPECT_EQ(w->pagina, p.pagina);
        EXPECT_EQ(w->nivel, p.nivel);
        EXPECT_EQ(w->estadoParpadeo, p.parpadeo);
        EXPECT_EQ(w->secActual, p.secActual);
        EXPECT_EQ(w->elementos, p.elementos);
        EXPECT_EQ(w->colorAcierto, p.colorAcierto);
        EXPECT_EQ(w->colorSecuencia, p.colorSecuencia);
        EXPECT_EQ(w->nivelObjetivo, p.nivelObjetivo);
        EXPECT_EQ(visible(w->cmdStop), p.stop);
        EXPECT_EQ(w->textoPanel, *p.texto);
        // At most one Revelada matches a given step.
        for (const Revelada& r : reveladas)
            if (r.paso == p.paso) {
                EXPECT_TRUE(seVe(w, sec(r.celda)));
                EXPECT_EQ(textoDe(w, sec(r.celda)), QLatin1String(r.costo));
                EXPECT_EQ(fondo(w, sec(r.celda)), w->paletaFondo[r.par]);
                EXPECT_EQ(tinta(w, sec(r.celda)), w->paletaTexto[r.par]);
            }
    }
    // Step 20 shows the four candidates green, all readable.
    // Step 21: the top column of the train, ABCD/E, stands out from the start.
    EXPECT_EQ(fondo(w, isep(20)), w->paletaFondo[11]);
    // These checks run after step 21. secuencias counts from zero, so cell 13 holds
    // secuencias[12].
    for (int s = 13; s <= 16; ++s)
        EXPECT_EQ(textoDe(w, sec(s)), QLatin1String(secuencias[s - 1])) << s;
}

// Step 20 shows the four candidates with background 9; then the right picks and [Ok] on step 21
// close the analysis at page 22, level 0.
TEST_F(PruebaPresionVariable, ElAnalisisGlobalTerminaConElTrenYSusPresiones) {
    auto* w = abrir();
    irAlPaso(w, 20);
    for (int s = 13; s <= 16; ++s) {
        EXPECT_TRUE(seVe(w, sec(s))) << s;
        EXPECT_EQ(fondo(w, sec(s)), w->paletaFondo[9]) << s;
    }
    irAlPaso(w, 21);
    elegir(w, 21);
    ok(w);
    EXPECT_EQ(w->pagina, 22);
    EXPECT_EQ(w->nivel, 0);
    EXPECT_TRUE(controlDe(w, "lblExp")->negrita());
    EXPECT_EQ(textoDe(w, "lblExp"), QStringLiteral("Análisis Global ") + LV + banner + LV +
                                        QStringLiteral("La secuencia mostrada es la Óptima Final, se indica la "
                                                       "Presión Óptima para cada columna que la forma."));
    // The whole train with its total; the pieces gone.
    EXPECT_TRUE(seVe(w, "imgCol1(5)"));
    // What the picture reads reaches assistive technology too.
    EXPECT_TRUE(en(w, "imgCol1(5)")->accessibleName().endsWith(QStringLiteral("Total = $585498.00")));
    // Only picture 5, the whole train, stays; pictures 0 to 4 are hidden.
    for (int k = 0; k <= 4; ++k)
        EXPECT_FALSE(seVe(w, QStringLiteral("imgCol1(%1)").arg(k))) << k;
    // The top column's cost teal, and its pressure with it.
    EXPECT_EQ(fondo(w, cte(20)), QColor(0, 128, 128));
    EXPECT_EQ(tinta(w, cte(20)), QColor(255, 255, 255));
    EXPECT_TRUE(seVe(w, "lbltrue"));
    EXPECT_EQ(fondo(w, "lbltrue"), w->paletaFondo[9]);
    // The pressure label of column 20 takes palette 4 only once the mark timer fires.
    disparar(w, "tmrTrue");
    EXPECT_EQ(fondo(w, pop(20)), w->paletaFondo[4]);
    EXPECT_EQ(tinta(w, pop(20)), w->paletaTexto[4]);
    EXPECT_EQ(textoDe(w, pop(20)), QStringLiteral("6.8atm"));
}

}  // namespace
