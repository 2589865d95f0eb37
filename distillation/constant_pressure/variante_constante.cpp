// The constant-pressure screen's description of the programme screen: its
// texts (every title names the system pressure), where its controls stand,
// and the column-train pictures of the five pressures.
#include "variante_constante.h"

#include "glifos.h"
#include "textos_comunes.h"

using programa::Piezas;

namespace {

// Background colour of the cmdStop button.
const QColor gris(192, 192, 192);

// The closing line of every result text.
const QString notaAdelante = QStringLiteral("NOTA: Hacer click en [Adelante] para continuar.");
const QString tablaCortes =
    QStringLiteral("En la siguiente tabla se muestran los costos de los cortes a analizar.");
const QString tablaSecuencias =
    QStringLiteral("En la siguiente tabla se muestran los costos de las Secuencias analizadas.");
const QString eligeSubOptimos = QStringLiteral("Elige los valores subóptimos en este Nivel de Optimización.");

// "... (SISTEMA A P = " + pressure + " ATM)": the pressure keeps its leading
// blank, so two blanks stand after the equals sign.
QString sistema(const Piezas& p) { return QStringLiteral(" (SISTEMA A P = ") + p.presion + QStringLiteral(" ATM)"); }
// With a pressure of " 8.0", titulo(3, p) gives "Análisis de las Secuencias de 3 Columnas.
// (SISTEMA A P =  8.0 ATM)".
QString titulo(int columnas, const Piezas& p) {
    return QStringLiteral("Análisis de las Secuencias de %1 Columnas.").arg(columnas) + sistema(p);
}
// Writes the same parenthesis as sistema, but with no blank in front of it.
QString tituloGlobal(const Piezas& p) {
    return QStringLiteral("Análisis Global (SISTEMA A P = ") + p.presion + QStringLiteral(" ATM)");
}
// Puts no blank after "=", so the pressure's own leading blank is the one that separates them.
QString trenOptimo(const Piezas& p) {
    return QStringLiteral("La secuencia mostrada es la óptima a una P =") + p.presion + QStringLiteral(" atm");
}
// The layout every result text shares: title, blank line, correct header, blank line, the level's
// sentence, blank line, and the note to press Adelante.
QString resultado(const QString& titulo, const QString& frase, const Piezas& p) {
    return titulo + p.lineaVacia + p.encabezadoCorrecto + p.lineaVacia + frase + p.lineaVacia + notaAdelante;
}

// Step 1 writes its title by hand rather than through titulo, so its parenthesis follows the full
// stop with no blank.
QString paso1(const Piezas& p) {
    return QStringLiteral("Análisis de las Secuencias de 1 Columna.(SISTEMA A P = ") + p.presion +
           QStringLiteral(" ATM)") + p.lineaVacia +
           QStringLiteral("Se presentan los costos de cada una de las columnas que separan 2 componentes.") +
           QStringLiteral("Selecciona aquellas que se consideren subóptimás haciendo click sobre las celdas "
                          "de $columna.");
}
// Steps 2 and 8 both belong to the two-column level: first the cut table to sum, then the sequence
// table to pick from.
QString paso2(const Piezas& p) {
    return titulo(2, p) + p.lineaVacia + tablaCortes + p.lineaVacia +
           QStringLiteral("Selecciona los elementos que forman la secuencia indicada haciendo click sobre su "
                          "costo; una vez elegidos haz click en [Sumar].");
}
QString paso8(const Piezas& p) {
    return titulo(2, p) + p.lineaVacia + tablaSecuencias + p.lineaVacia + eligeSubOptimos;
}
// Step 9 is also used as step 14, as the textos table below shows.
QString paso9(const Piezas& p) {
    return titulo(3, p) + p.lineaVacia + tablaCortes + p.lineaVacia +
           QStringLiteral("Selecciona los elementos que forman la Secuencia indicada") + p.lineaVacia +
           QStringLiteral("Una vez elegidos todos hacer click en [Sumar].");
}
QString paso15(const Piezas& p) {
    return titulo(3, p) + p.lineaVacia + tablaSecuencias + p.lineaVacia + eligeSubOptimos;
}
// Step 16 is also used as step 19. Its parts may be single columns or sequences of 2 or 3 columns.
QString paso16(const Piezas& p) {
    return titulo(4, p) + p.lineaVacia + tablaCortes + p.lineaVacia +
           QStringLiteral("Selecciona los elementos que forman la secuencia indicada; una vez elegidos haz "
                          "click en [Sumar]. Pueden ser columnas para separar 2 componentes, o secuencias "
                          "de 2 o 3 columnas.");
}
QString paso20(const Piezas& p) {
    return titulo(4, p) + p.lineaVacia + tablaSecuencias + p.lineaVacia +
           QStringLiteral("Elige el valor Óptimo del Sistema.");
}
// The global step asks for the separations of the optimal train at this pressure.
QString paso21(const Piezas& p) {
    return tituloGlobal(p) + p.lineaVacia +
           QStringLiteral("Elige las separaciones que formarian parte de la secuencia óptima a una P =") +
           p.presion + QStringLiteral(" atm");
}

// Built without resultado because its sentence comes in two parts joined by saltoLinea.
QString resultado1(const Piezas& p) {
    return QStringLiteral("Análisis de las Secuencias de 1 Columna.") + sistema(p) + p.lineaVacia +
           p.encabezadoCorrecto + p.lineaVacia +
           QStringLiteral("Has seleccionado cada una de las secuencias 1 Columna consideradas subóptimás.") +
           p.saltoLinea +
           QStringLiteral("Todas son consideradas como subóptimos pues es la única posibilidad que se tiene "
                          "para cada una de las separaciones mostradas en este nivel.") +
           p.lineaVacia + notaAdelante;
}
// Single-argument wrappers, so that titulo can fill the title slots of the textos table.
QString titulo2(const Piezas& p) { return titulo(2, p); }
QString titulo3(const Piezas& p) { return titulo(3, p); }
QString titulo4(const Piezas& p) { return titulo(4, p); }
QString resultado2(const Piezas& p) {
    return resultado(titulo(2, p), QStringLiteral("Existen 3 secuencias de 2 columnas consideradas como subóptimos."),
                     p);
}
QString resultado3(const Piezas& p) {
    return resultado(titulo(3, p), QStringLiteral("Existen 2 secuencias de 3 columnas consideradas como subóptimos"),
                     p);
}
QString resultado4(const Piezas& p) {
    return resultado(titulo(4, p),
                     QStringLiteral("Existe 1 secuencia de 4 columnas considerada como el óptimo global del "
                                    "sistema."),
                     p);
}
// resultadoGlobal adds the correct header; trenMostrado, below, gives the same title and sentence
// without it.
QString resultadoGlobal(const Piezas& p) {
    return tituloGlobal(p) + p.lineaVacia + p.encabezadoCorrecto + p.lineaVacia + trenOptimo(p);
}
QString trenMostrado(const Piezas& p) { return tituloGlobal(p) + p.lineaVacia + trenOptimo(p); }

// ---- Layout ------------------------------------------------------------------------

// Columns of the four blocks: names, costs, sequence costs (left edge, width).
constexpr std::array<programa::ColumnasBloque, 4> bloques{{
    {0, 855, 825, 855, 0, 0},
    {1725, 855, 2565, 855, 3420, 855},
    {4275, 855, 5115, 855, 5970, 855},
    {6855, 855, 7710, 855, 8535, 900},
}};

// The first block has no sequence column, because its last pair is 0, 0, so its title gets its own
// rectangle. The 2550 width is the span of block 2 or 3: from 1725 to 3420 + 855 = 4275, and from
// 4275 to 5970 + 855 = 6825.
std::vector<FilaEtiqueta> titulos() {
    return programa::titulosBloques(bloques, {.titulo1 = {0, 1080, 1695, 300},
                                              .anchoTitulo = 2550,
                                              .nombre1 = QStringLiteral("Columna"),
                                              .costo = QStringLiteral("$ Columna"),
                                              .secuencia = {QStringLiteral("$ Sec"), QStringLiteral("$ Sec"),
                                                            QStringLiteral("$ Sec")}});
}

// The train pictures of a pressure: `imgColN(0..5)`, drawn from `tren_<p>_<k>.svg`.
void conjunto(std::vector<programa::ImagenTren>& v, int n, const QString& archivo,
              const std::array<QRectF, 6>& lugares) {
    // Six pictures per pressure. k = 5 is the final train, whose file tren_<archivo>_5.svg is the
    // one imagenFinal gives for that pressure: "68" gives tren_68_5.svg.
    for (int k = 0; k <= 5; ++k)
        v.push_back({QStringLiteral("imgCol%1(%2)").arg(n).arg(k), lugares[k],
                     QStringLiteral(":/imagenes/tren_%1_%2.svg").arg(archivo).arg(k)});
}

// Sets are made for n = 1, 2, 4 and 5 only; pressure 3 gets just its final picture.
std::vector<programa::ImagenTren> imagenesTren() {
    std::vector<programa::ImagenTren> v;
    conjunto(v, 1, QStringLiteral("68"),
             {{{6000, 3240, 3075, 2385}, {8040, 3630, 1050, 1425}, {7365, 3240, 1110, 1305},
               {6630, 3660, 1245, 1410}, {6000, 4200, 1260, 1440}, {6000, 3240, 3465, 2400}}});
    conjunto(v, 2, QStringLiteral("8"),
             {{{6840, 3240, 2640, 2625}, {8280, 3360, 1095, 1260}, {8280, 4560, 1125, 1275},
               {7560, 3720, 1200, 1605}, {6855, 4245, 1275, 1425}, {6360, 3240, 3075, 2640}}});
    conjunto(v, 4, QStringLiteral("12"),
             {{{6480, 3240, 3060, 3030}, {8400, 3270, 1110, 1245}, {7800, 4995, 1065, 1260},
               {7695, 3525, 1155, 1440}, {6885, 4125, 1350, 1560}, {6480, 3240, 3060, 3030}}});
    conjunto(v, 5, QStringLiteral("15"),
             {{{6960, 3240, 2595, 2895}, {8520, 3300, 990, 1230}, {7875, 3735, 1020, 1320},
               {7470, 4290, 900, 1305}, {6885, 4725, 1080, 1425}, {6600, 3240, 2925, 2910}}});
    // 10.0 atm has the train of 8.0 atm; only its final picture is its own.
    v.push_back({QStringLiteral("imgCol3"), {6840, 3240, 2640, 2625}, imagenFinal(3)});
    return v;
}

// Names of pieces 0..4 only; the final picture, piece 5, is named on its own in trenes.
std::array<QString, 5> piezas(int n) {
    std::array<QString, 5> p;
    for (int k = 0; k <= 4; ++k)
        p[k] = QStringLiteral("imgCol%1(%2)").arg(n).arg(k);
    return p;
}

// 6.8 atm is caught by the range 6 < p < 8, and the other four by equality. 10 atm reuses the 8
// atm pieces imgCol2(0..4) and ends with its own imgCol3.
std::vector<programa::TrenPresion> trenes() {
    // Five separate tests on the pressure, in this order.
    return {
        {[](double p) { return p > 6 && p < 8; }, piezas(1), QStringLiteral("imgCol1(5)")},
        {[](double p) { return p == 8; }, piezas(2), QStringLiteral("imgCol2(5)")},
        {[](double p) { return p == 10; }, piezas(2), QStringLiteral("imgCol3")},
        {[](double p) { return p == 12; }, piezas(4), QStringLiteral("imgCol4(5)")},
        {[](double p) { return p == 15; }, piezas(5), QStringLiteral("imgCol5(5)")},
    };
}

// Assembles the variant once: its name is the constant-pressure screen's own name, and it carries
// the design, the step texts and the sum rule.
programa::Variante crear() {
    programa::Variante v;
    v.nombre = QStringLiteral("frmPrDn2I");
    v.tituloVentana = QStringLiteral("ZANVEL 1.0 (Aplicación de Programación Dinámica Ejemplo 2)");
    v.encabezadoCorrecto = encabezados::PrDn2I;

    programa::Diseno& d = v.diseno;
    d.bloques = bloques;
    d.puntosCeldas = 9;
    d.titulos = titulos();
    // The Sum button shows the sigma glyph in the glyph font; the smile button below does the same
    // with its glyph.
    d.suma = {QStringLiteral("cmdSuma"), {2040, 0, 465, 375}, glifos::sigma, 9.75, true, glifos::familia};
    d.ok = {QStringLiteral("cmdOK"), {2640, 0, 465, 375}, QStringLiteral("O&k"), 8.25, true};
    d.stop = {QStringLiteral("cmdStop"), {3240, 0, 3570, 375},
              QStringLiteral("&Finalizar cálculos en este Nivel de Optimización"), 8.25, false,
              QStringLiteral("Times New Roman"), gris};
    d.tin = {QStringLiteral("cmdTin"), {8880, 0, 465, 500}, glifos::sonrisa, 12, false, glifos::familia};
    // The explanation box lies inside the mca rectangle: its corner 105, 4005 is past 0, 3900, and
    // it ends at 5910 x 6305, inside 6000 x 6400.
    d.exp = {105, 4005, 5805, 2300};
    d.mca = {0, 3900, 6000, 2500};
    d.puntosExp = 8.25;
    d.marcas = marcas::PrDn2I;
    d.aviso = avisos::PrDn;
    d.imagenesTren = imagenesTren();
    d.trenes = trenes();

    // Steps that share a text reuse one function: 14 uses step 9, 19 uses step 16, and the step-16
    // sum title uses titulo4.
    v.textos = {.paso1 = paso1,
                .paso2 = paso2,
                .paso8 = paso8,
                .paso9 = paso9,
                .paso14 = paso9,
                .paso15 = paso15,
                .paso16 = paso16,
                .paso19 = paso16,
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
    v.reglas.suma = programa::sumaConstante;
    return v;
}

}  // namespace

// Maps indicePresion 1..5 to the file stem: 3 gives "10", so ":/imagenes/tren_10_5.svg".
QString imagenFinal(int indicePresion) {
    static const char* archivos[] = {"68", "8", "10", "12", "15"};
    return QStringLiteral(":/imagenes/tren_%1_5.svg").arg(QLatin1String(archivos[indicePresion - 1]));
}

// Built by crear on the first call; every later call returns the same object.
const programa::Variante& varianteConstante() {
    static const programa::Variante v = crear();
    return v;
}
