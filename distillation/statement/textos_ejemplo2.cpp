/*
 * Builds each text of example 2's statement and formulation by joining fixed literals with the
 * line pieces in Piezas, so the calling screen decides what a line break and a blank line are.
 * textoPagina shares one heading and one closing note among its pages. The two legend functions
 * take their heading from the caller, who gets it from encabezadoLeyenda. Nothing here keeps
 * state, and each call builds a new string.
 */
#include "textos_ejemplo2.h"

namespace enunciado2 {

// Paragraphs are parted by a single saltoLinea, not by a blank line.
QString textoEnunciado(const Piezas& p) {
    // "componentes." and "El programa" meet without a blank, as the student has always read it.
    return QStringLiteral("Este problema consiste en elegir la secuencia óptima ") +
           QStringLiteral("de separación para un sistema de 5 componentes.") +
           QStringLiteral("El programa toma como datos para la optimización ") +
           QStringLiteral("los costos de las columnas para cada una de las posibles ") +
           QStringLiteral("separaciones que podrían ser parte de la secuencia óptima ") +
           QStringLiteral("de separación, estos están calculados para 5 presiones diferentes. ") +
           QStringLiteral("El problema se resuelve en forma isobárica para ") +
           QStringLiteral("cualquiera de los 5 casos, y también considerándolo como ") +
           QStringLiteral("un problema a presión variable.") + p.saltoLinea +
           QStringLiteral("A continuación se explica la forma de analizar el flujo de ") +
           QStringLiteral("información al aplicar Programación Dinámica en este ") +
           QStringLiteral("sistema a presión constante.") + p.saltoLinea +
           QStringLiteral("NOTA: Lee con cuidado este enunciado,  posteriormente ") +
           QStringLiteral("hacer click en [Adelante] o click derecho sobre la pantalla ") +
           QStringLiteral("para continuar.");
}

// Only pages 2 to 5 have a text, and any other number gives an empty string. Each page opens with
// the constant-pressure heading and a blank line. Pages 2 to 4 close with a blank line, the note
// and "para continuar.", while page 5 closes with the note alone.
QString textoPagina(int pagina, const Piezas& p) {
    const QString encabezado = QStringLiteral("Problema a Presión Constante.") + p.lineaVacia;
    // The note ends with a blank so that continuar can follow it directly.
    const QString nota =
        QStringLiteral("NOTA: hacer click en [Adelante] o click derecho sobre la pantalla ");
    const QString continuar = QStringLiteral("para continuar.");
    switch (pagina) {
    case 2:
        return encabezado +
               QStringLiteral("Considerando el problema isobárico, cualquiera de las ") +
               QStringLiteral("mezclas binarias requieren solamente de una columna, ") +
               QStringLiteral(" estas columnas estarían al final de los trenes de separación ") +
               QStringLiteral("es por eso que cada una") +
               QStringLiteral(" de ellas podria ser la Etapa 1 de Optimización. Por lo tanto") +
               QStringLiteral(" cada una constituye un subóptimo puesto que son la única") +
               QStringLiteral(" manera de separar la mezcla binaria.") + p.lineaVacia + nota + continuar;
    case 3:
        return encabezado +
               QStringLiteral("Lo siguiente es analizar cada una de las 3 columnas siguientes. ") +
               QStringLiteral("Las mezclas ternarias requieren de 2 columnas. En la 1er columna") +
               QStringLiteral(" pueden realizarse 2 cortes. Y en la segunda columna se realizará el ") +
               QStringLiteral("corte binario, previamente analizado. Para una mezcla de 5 ") +
               QStringLiteral("componentes existen 3 posibles mezclas ternarias, cada una de las ") +
               QStringLiteral("cuales se subóptimiza respecto al corte y considerando los costos ") +
               QStringLiteral("de las dos columnas involucradas. ") + p.lineaVacia + nota + continuar;
    case 4:
        return encabezado + QStringLiteral("Posteriormente se analizaran las 2 columnas siguientes, ") +
               QStringLiteral("de manera similar a lo analizado en el nivel anterior existen 2 ") +
               QStringLiteral("posibles mezclas de cuatro componentes cada una de las cuales ") +
               QStringLiteral("tiene 3 cortes posibles. Y para separar la mezcla de 4 componentes ") +
               QStringLiteral("se requieren 3 columnas. ") + p.lineaVacia + nota + continuar;
    case 5:
        // The last page ends with the note: there is nothing after it to continue to here.
        return encabezado +
               QStringLiteral("Finalmente se analizara 1 columna con la alimentación inicial ") +
               QStringLiteral("Así en la 1er columna se separará la mezcla original ") +
               QStringLiteral("de 5 componentes; se pueden realizar 4 cortes diferentes cada ") +
               QStringLiteral("uno de estos cortes involucra 3 columnas previamente suboptimizadas. ") +
               p.lineaVacia + nota;
    default:
        return {};
    }
}

// Differs from rotuloMezclaNivel3 only by the blank before "¿subóptimo?". For example, mezcla
// "ABC" gives "(ABC)", a line break, then " ¿subóptimo?".
QString rotuloMezclaNivel2(const QString& mezcla, const Piezas& p) {
    return QStringLiteral("(%1)").arg(mezcla) + p.saltoLinea + QStringLiteral(" ¿subóptimo?");
}

// Same as rotuloMezclaNivel2 but without the leading blank on the second line; for example, "ABCD"
// gives "(ABCD)", a line break, then "¿subóptimo?".
QString rotuloMezclaNivel3(const QString& mezcla, const Piezas& p) {
    return QStringLiteral("(%1)").arg(mezcla) + p.saltoLinea + QStringLiteral("¿subóptimo?");
}

// A blank line, not a line break, parts the feed from its question.
QString rotuloAlimentacion(const Piezas& p) {
    return QStringLiteral("(ABCDE)") + p.lineaVacia + QStringLiteral("¿Óptimo Global?");
}

// Column 0 is the cut number, column 1 the column name, and columns 2 to 6 the five pressures. Any
// index outside 0..6, negatives included, gives an empty string instead of reading past the table.
QString encabezadoRejilla(int columna) {
    static const char* const encabezados[] = {"(i)",         "Columna",     "P = 6.8 atm",
                                              "P = 8.0 atm", "P = 10.0 atm", "P = 12.0 atm",
                                              "P = 15.0 atm"};
    return columna >= 0 && columna < 7 ? QString::fromLatin1(encabezados[columna]) : QString();
}

// Line breaks part each definition from its spelled-out meaning. Blank lines part the three
// definitions from one another and from the project life.
QString ecuacionesCosto(const Piezas& p) {
    return QStringLiteral("costo total anual = $(total/año) = $(op/año)  + [$(inst)/t(total)]= ") +
           p.saltoLinea + QStringLiteral("costo anual de operación   +") + p.saltoLinea +
           QStringLiteral("            [costo total de instalación de equipo/vida del proyecto]") +
           p.lineaVacia + QStringLiteral("$(op/año) = $(calor) + $(mant) =") + p.saltoLinea +
           QStringLiteral("costo de operación del intercambiador + costo de mantenimiento") +
           p.lineaVacia + QStringLiteral("$(inst) = $(inst) = $(s) + $(col) + $(instrum) = ") +
           p.saltoLinea +
           QStringLiteral("costo de instalación de platos + costo de instalación de columnas + ") +
           QStringLiteral("costo de instrumentación") + p.lineaVacia +
           QStringLiteral(" t(total) = Tiempo de vida = 10 años");
}

// The pointer to the installed document comes last, after a blank line.
QString textoObjetivo(const Piezas& p) {
    return QStringLiteral("La función objetivo en este caso será minimizar el costo total anual del ") +
           QStringLiteral("proceso por medio de las ecuaciones de costo y diseño presentadas anteriormente. ") +
           QStringLiteral("A continuación se presenta un resumen de ellas y la representación de la función ") +
           QStringLiteral("objetivo global.") + p.lineaVacia +
           QStringLiteral("(Puedes revisar más detalles en Leelo.doc que se instala con el software.)");
}

// frmPlant2 keeps this heading in encabezadoLeyenda and passes it to both leyenda (page 1) and
// leyendaComponentes (page 11).
QString encabezadoLeyenda(const Piezas& p) { return QStringLiteral("Donde:") + p.saltoLinea; }

// A saltoLinea comes before each definition line; the indented lines explain the indices i, j and
// i* of Col(i,j).
QString leyenda(const QString& encabezado, const Piezas& p) {
    return encabezado + QStringLiteral("Col(i,j)= Cada una de las 20 cortes a analizar") +
           p.saltoLinea + QStringLiteral("$Col(i,j) = costo anual de Col(i,j)") + p.saltoLinea +
           QStringLiteral("          i = No. que representa el corte") + p.saltoLinea +
           QStringLiteral("          j = Etapa") + p.saltoLinea +
           QStringLiteral("          i* = No. de la separación ") + p.saltoLinea +
           QStringLiteral("               óptima para la Etapa j");
}

// These are the three counts for NC = 5, written out as fixed text rather than computed: S = 5 - 1
// = 4; NS = 8!/(5!·4!) = 40320/2880 = 14; NE = 5·4·6/6 = 20, the 20 cuts that the page-1 legend
// names.
QString conteos(const Piezas& p) {
    return QStringLiteral("   NC = 5") + p.lineaVacia +
           QStringLiteral("    No. de Etapas = S = NC - 1 = 4") + p.lineaVacia +
           QStringLiteral("    No. de Secuencias = NS = [2(NC-1)]!/[NC!(NC-1)!]=14") + p.lineaVacia +
           QStringLiteral("    No. de Escisiones = NE = {[NC(NC - 1)(NC + 1)] / 6} = 20");
}

// The heading is followed by one line about NC, with no line break after it.
QString leyendaComponentes(const QString& encabezado) {
    return encabezado + QStringLiteral("NC = Número de componentes = 5");
}

}  // namespace enunciado2
