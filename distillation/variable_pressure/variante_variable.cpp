// The variable-pressure screen's description of the programme screen: its
// texts (no title names a system pressure: every column works at its own
// cheapest pressure, which the pressure cells show), where its controls stand
// (a table with a pressure column in every block), the one set of pictures of
// its optimal train, and the rules in which it parts ways with the
// constant-pressure screen.
#include "variante_variable.h"

#include "glifos.h"
#include "textos_comunes.h"

using programa::Piezas;

namespace {

// These are the caption and face colours that crear gives to the buttons.
const QColor blanco(255, 255, 255);
const QColor gris(192, 192, 192);
// Navy is the Ok button's face, which is why that button's caption is white.
const QColor marino(0, 0, 128);

// ---- Texts --------------------------------------------------------------------------

const QString notaAdelante = QStringLiteral("NOTA: Hacer click en [Adelante] para continuar.");
// This plain table sentence is used only by paso19.
const QString tablaCortes =
    QStringLiteral("En la siguiente tabla se muestran los costos de los cortes a analizar.");
// Used by paso2, paso9 (through pasoTres) and paso16.
const QString tablaCortesSubOptimizados =
    QStringLiteral("En la siguiente tabla se muestran los costos de los cortes a analizar, previamente "
                   "suboptimizados con respecto a la presión.");
// Used by the steps that show sequence costs: paso8, paso15 and paso20.
const QString tablaSecuencias =
    QStringLiteral("En la siguiente tabla se muestran los costos de las Secuencias analizadas.");
// Used by paso8 and paso15, the steps that ask for suboptima.
const QString eligeSubOptimos = QStringLiteral("Elige los valores subóptimos en este Nivel de Optimización.");
// Shared by paso16 and paso19, the two level-4 selection steps.
const QString seleccionaCuatro =
    QStringLiteral("Selecciona los elementos que forman la secuencia indicada; una vez elegidos haz click en "
                   "[Sumar]. Pueden ser columnas para separar 2 componentes, o secuencias de 2 o 3 columnas.");
// This clause closes resultado2, resultado3 and resultado4; it starts in lower case because it
// follows a comma.
const QString subOptimizadoPresion = QStringLiteral("cada elemento ha sido suboptimizado con respecto a la presión.");

// The level titles end with a blank and name no pressure.
QString titulo(int columnas) { return QStringLiteral("Análisis de las Secuencias de %1 Columnas. ").arg(columnas); }
// Like the level titles, this one ends with a blank.
const QString tituloGlobal = QStringLiteral("Análisis Global ");

// The step-1 title is written out rather than taken from titulo, and it has no trailing blank.
QString paso1(const Piezas& p) {
    return QStringLiteral("Análisis de las Secuencias de 1 Columna.") + p.lineaVacia +
           QStringLiteral("Se presentan los costos de cada una de las columnas que separan 2 componentes, "
                          "previamente suboptimizadas con respecto a la presión. Selecciona aquellas que se "
                          "consideren subóptimás.");
}
QString paso2(const Piezas& p) {
    return titulo(2) + p.lineaVacia + tablaCortesSubOptimizados + p.saltoLinea +
           QStringLiteral("Selecciona los elementos que forman la secuencia indicada haciendo click sobre su "
                          "costo; una vez elegidos haz click en [Sumar].");
}
// Has the same shape as paso15; only the column count in the title differs.
QString paso8(const Piezas& p) { return titulo(2) + p.lineaVacia + tablaSecuencias + p.lineaVacia + eligeSubOptimos; }
// Shared body of steps 9 and 14, which differ only in the table sentence passed in. Its two
// instruction lines are parted by a single line break.
QString pasoTres(const Piezas& p, const QString& tabla) {
    return titulo(3) + p.lineaVacia + tabla + p.lineaVacia +
           QStringLiteral("Selecciona los elementos que forman la Secuencia indicada") + p.saltoLinea +
           QStringLiteral("Una vez elegidos todos hacer click en [Sumar].");
}
QString paso9(const Piezas& p) { return pasoTres(p, tablaCortesSubOptimizados); }
// Step 14 writes "suboptimizadas" where step 9 has "suboptimizados".
QString paso14(const Piezas& p) {
    return pasoTres(p, QStringLiteral("En la siguiente tabla se muestran los costos de los cortes a analizar, "
                                      "previamente suboptimizadas con respecto a la presión."));
}
QString paso15(const Piezas& p) { return titulo(3) + p.lineaVacia + tablaSecuencias + p.lineaVacia + eligeSubOptimos; }
// Differs from paso19 only in its table sentence: step 16 names costs suboptimised with respect to
// pressure, step 19 uses the plain sentence.
QString paso16(const Piezas& p) {
    return titulo(4) + p.lineaVacia + tablaCortesSubOptimizados + p.lineaVacia + seleccionaCuatro;
}
QString paso19(const Piezas& p) { return titulo(4) + p.lineaVacia + tablaCortes + p.lineaVacia + seleccionaCuatro; }
// This is the only level-4 step that asks for the system's optimum rather than for suboptima.
QString paso20(const Piezas& p) {
    return titulo(4) + p.lineaVacia + tablaSecuencias + p.lineaVacia +
           QStringLiteral("Elige el valor Óptimo del Sistema.");
}
QString paso21(const Piezas& p) {
    return tituloGlobal + p.lineaVacia +
           QStringLiteral("Elige las separaciones que formarian parte de la secuencia óptima.");
}

// This title is also written out, here with a trailing blank. The correct-answer banner comes from
// the pieces, between blank lines.
QString resultado1(const Piezas& p) {
    return QStringLiteral("Análisis de las Secuencias de 1 Columna. ") + p.lineaVacia + p.encabezadoCorrecto +
           p.lineaVacia +
           QStringLiteral("Has seleccionado cada una de las secuencias 1 Columna consideradas subóptimás.") +
           p.saltoLinea +
           QStringLiteral("Cada una de estas separaciones ya fue suboptimizada con respecto a la presión, así "
                          "todas las elegidas son consideradas como subóptimos en este nivel.") +
           p.lineaVacia + notaAdelante;
}
// These three ignore the pieces and return only the level title; they fill slots of the texts
// table that take a Piezas.
QString titulo2(const Piezas&) { return titulo(2); }
QString titulo3(const Piezas&) { return titulo(3); }
QString titulo4(const Piezas&) { return titulo(4); }
QString resultado2(const Piezas& p) {
    return titulo(2) + p.lineaVacia + p.encabezadoCorrecto + p.lineaVacia +
           QStringLiteral("Existen 3 secuencias de 2 columnas consideradas como subóptimos, ") +
           subOptimizadoPresion + p.lineaVacia + notaAdelante;
}
// No blank after the comma here.
QString resultado3(const Piezas& p) {
    return titulo(3) + p.lineaVacia + p.encabezadoCorrecto + p.lineaVacia +
           QStringLiteral("Existen 2 secuencias de 3 columnas consideradas como subóptimos,") +
           subOptimizadoPresion + p.lineaVacia + notaAdelante;
}
// The banner stands between single line breaks here.
QString resultado4(const Piezas& p) {
    return titulo(4) + p.saltoLinea + p.encabezadoCorrecto + p.saltoLinea +
           QStringLiteral("Existe 1 secuencia de 4 columnas considerada como el óptimo global del sistema, ") +
           subOptimizadoPresion + p.lineaVacia + notaAdelante;
}
QString resultadoGlobal(const Piezas& p) {
    return tituloGlobal + p.lineaVacia + p.encabezadoCorrecto + p.lineaVacia +
           QStringLiteral("La secuencia mostrada es la Óptima Final, se indica la Presión Óptima para cada "
                          "columna que la forma.");
}
QString trenMostrado(const Piezas& p) {
    return tituloGlobal + p.lineaVacia +
           QStringLiteral("A continuación se muestra la Secuencia Óptima, cada columna tiene indicada su Presión "
                          "Óptima");
}

// ---- Layout -----------------------------------------------------------------------------

// Columns of the four blocks: names, costs, sequence costs (left edge, width).
// Each block also has a pressure column between names and costs (the screen's own cells).
constexpr std::array<programa::ColumnasBloque, 4> bloques{{
    {-30, 555, 1110, 645, 0, 0},
    {1740, 705, 3060, 645, 3690, 645},
    {4320, 705, 5625, 645, 6255, 645},
    {6885, 705, 8190, 645, 8820, 645},
}};

// The third block's sequence head ends with a blank.
std::vector<FilaEtiqueta> titulos() {
    // The titles are built from the shared block columns, with this screen's first title place,
    // title width and head captions. The three sequence heads belong to blocks 2 to 4, because
    // block 1 has no sequence column (its last two entries are 0).
    return programa::titulosBloques(bloques, {.titulo1 = {15, 1080, 1725, 300},
                                              .anchoTitulo = 2595,
                                              .nombre1 = QStringLiteral("Col"),
                                              .costo = QStringLiteral("$ Col"),
                                              .secuencia = {QStringLiteral("$ Sec"), QStringLiteral("$ Sec "),
                                                            QStringLiteral("$ Sec")}});
}

// Element k is named imgCol1(k) and drawn from tren_var_k.svg. Entries 0 and 5 share one
// rectangle, because both show the whole train. frmPrDnM2 finds these by name to give each its
// spoken reading.
std::vector<programa::ImagenTren> imagenesTren() {
    // Elements 4 .. 1: the columns of the optimal train, top column first; 0 the
    // whole train; 5 the whole train with its total cost.
    const std::array<QRectF, 6> lugares{{{5880, 2880, 3690, 3690},
                                         {7650, 2910, 1830, 1725},
                                         {7695, 4830, 1845, 1695},
                                         {6810, 3405, 1815, 2595},
                                         {5925, 4125, 1815, 2070},
                                         {5880, 2880, 3690, 3690}}};
    std::vector<programa::ImagenTren> v;
    for (int k = 0; k <= 5; ++k)
        v.push_back({QStringLiteral("imgCol1(%1)").arg(k), lugares[k],
                     QStringLiteral(":/imagenes/tren_var_%1.svg").arg(k)});
    return v;
}

// Returns a single train whose pressure test returns true for every pressure. Its pieces are
// imgCol1(0) to imgCol1(4), and imgCol1(5) is its picture with the total.
std::vector<programa::TrenPresion> trenes() {
    // One train, whatever the pressures: every column at its own.
    std::array<QString, 5> piezas;
    for (int k = 0; k <= 4; ++k)
        piezas[k] = QStringLiteral("imgCol1(%1)").arg(k);
    return {{[](double) { return true; }, piezas, QStringLiteral("imgCol1(5)")}};
}

// [Sumar]: the constant-pressure rows, but the tick after sequences 12 and 13
// stands on navy (pair 5), and sequence 9 leaves estadoMarca as the picks left it.
constexpr std::array<programa::FilaSuma, 16> suma() {
    // Starts from the constant-pressure table and changes three rows. The rows are zero-based, so
    // s[8] is sequence 9, and s[11] and s[12] are sequences 12 and 13.
    std::array<programa::FilaSuma, 16> s = programa::sumaConstante;
    s[8].fijaMarca = false;
    s[11].fondoTick = 5;
    s[12].fondoTick = 5;
    return s;
}

// Fills one Variante: its names and window title, the layout in diseno, the step texts and the
// rules. It runs only through varianteVariable.
programa::Variante crear() {
    programa::Variante v;
    v.nombre = QStringLiteral("frmPrDnM2");
    v.tituloVentana = QStringLiteral("ZANVEL 1.0 (Aplicación de Programación Dinámica a Presión Variable  Ejemplo 2)");
    v.encabezadoCorrecto = encabezados::PrDnM2;

    programa::Diseno& d = v.diseno;
    d.bloques = bloques;
    // This is the cell font of the programme table; frmPrDnM2 gives its pressure cells the same
    // 8.25 points.
    d.puntosCeldas = 8.25;
    // These two cells stand off their block's rows, so their places are given here by name.
    d.lugaresPropios = {{QStringLiteral("lblCte(15)"), {5640, 2880, 645, 300}},
                        {QStringLiteral("lblSec(12)"), {6255, 3180, 650, 300}}};
    d.titulos = titulos();
    // The Σ and Ok buttons sit side by side at the top, each 465 wide: Σ starts at 2160 and ends
    // at 2625, and Ok starts at 2640.
    d.suma = {QStringLiteral("cmdSuma"), {2160, 0, 465, 375}, glifos::sigma, 9.75, true, glifos::familia, blanco};
    // Navy with a white caption: a black caption would not read on navy.
    d.ok = {QStringLiteral("cmdOK"), {2640, 0, 465, 375}, QStringLiteral("O&k"), 8.25, true,
            QStringLiteral("Times New Roman"), marino, blanco};
    // The stop caption is long, so the button is 3570 wide; frmPrDnM2 also shrinks it to fit on
    // its first load.
    d.stop = {QStringLiteral("cmdStop"), {3360, 0, 3570, 375},
              QStringLiteral("&Finalizar cálculos en este Nivel de Optimización"), 8.25, false,
              QStringLiteral("Times New Roman"), gris};
    d.tin = {QStringLiteral("cmdTin"), {8880, 45, 465, 500}, glifos::sonrisa, 12, false, glifos::familia};
    // The explanation area lies inside the marks area: mca starts 105 further left and 105 higher
    // than exp, and is 210 wider and 200 taller. Its right edge is 5625 against 5520, and its
    // bottom is 6360 against 6265.
    d.exp = {225, 3765, 5295, 2500};
    d.mca = {120, 3660, 5505, 2700};
    d.puntosExp = 9;
    d.marcas = marcas::PrDnM2;
    d.aviso = avisos::PrDn;
    d.imagenesTren = imagenesTren();
    d.trenes = trenes();

    // Step 16's sum title reuses titulo4, so it reads the same as the level-4 title.
    v.textos = {.paso1 = paso1,
                .paso2 = paso2,
                .paso8 = paso8,
                .paso9 = paso9,
                .paso14 = paso14,
                .paso15 = paso15,
                .paso16 = paso16,
                .paso19 = paso19,
                .paso20 = paso20,
                .paso21 = paso21,
                .resultado1 = resultado1,
                .titulo2 = titulo2,
                .resultado2 = resultado2,
                .titulo3 = titulo3,
                .resultado3 = resultado3,
                .titulo4 = titulo4,
                .resultado4 = resultado4,
                .resultadoGlobal = resultadoGlobal,
                .tituloSuma16 = titulo4,
                .trenMostrado = trenMostrado};

    programa::Reglas& r = v.reglas;
    // Ok closes the level here, but it does not fix the mark.
    r.okCierraNivel = true;
    r.okFijaMarca = false;
    r.aspectoTerminaTick = true;
    r.sumaNivel4SinCursiva = true;
    r.suma = suma();
    return v;
}

}  // namespace

// The variant is built on the first call only; each later call returns the same object.
const programa::Variante& varianteVariable() {
    static const programa::Variante v = crear();
    return v;
}
