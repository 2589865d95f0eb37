/*
 * Builds the texts of example 1's statement and checks the answers of its two tick quizzes. Each
 * text function only joins fixed Spanish literals with the line breaks, blank lines, indents and
 * headings in the Piezas the caller passes, so the screen decides how they look. The checks take
 * arrays of ticks indexed by item number with element 0 unused. expresionesVerdaderas is the one
 * answer key for the first quiz: revisarExpresiones checks against it, and esVerdadera lets the
 * screen tick the right answer from it.
 */
#include "textos_enunciado.h"

#include <algorithm>

namespace enunciado1 {

// Only the clause about the flow Q differs between the two wordings; the rest of the statement and
// the equilibrium equation are the same.
QString textoProblema(const Piezas& p, bool primeraVez) {
    const QString flujo = primeraVez ? QStringLiteral("el flujo de entrada Q es 1,000 lb/h")
                                     : QStringLiteral("y el flujo de Q es 1,000 lb/h");
    return QStringLiteral("Se desea diseñar un sistema de extracción en tres etapas. La "
                          "concentración de soluto en la corriente de alimentación x(F) es 0.2 "
                          "lb(soluto)/lb(solvente), ") +
           flujo +
           QStringLiteral(", y se considera constante. El proceso de extracción se lleva a cabo "
                          "alimentando una cantidad de solvente de lavado de W(i) en cada etapa "
                          "i. Se debe encontrar la cantidad óptima de cada W(i) que dé el valor "
                          "máximo a la siguiente Función Objetivo Global:") +
           p.saltoLinea + p.sangria + QStringLiteral("   ** max{Q[x(F)-x(1)]-L[W(1)+W(2)+W(3)]} **") +
           p.lineaVacia + QStringLiteral("Donde:") + p.sangria +
           QStringLiteral("Q[x(F)-x(1)]   cantidad de soluto removido.") + p.saltoLinea + p.sangria +
           QStringLiteral("                 L   [costo unitario de solvente de lavado/") +
           p.saltoLinea + p.sangria +
           QStringLiteral("                        valor unitario de soluto extraído]") +
           p.saltoLinea + p.sangria + QStringLiteral("                        En este caso será 0.05") +
           p.lineaVacia + QStringLiteral("La Relación de Equilibrio está dada por la ecuación:") +
           p.saltoLinea + QStringLiteral("y(i)= 606.8x(i)^4+199.3x(i)^3+10.2x(i)^2+2.1x(i)-.002");
}

// Shared by the first prompt and the retry prompt of the true-expressions quiz.
static const QString notaAlTerminar =
    QStringLiteral("NOTA: Al terminar hacer click en [Adelante] o click derecho sobre la pantalla.");

// The first time the note follows a blank line, later only a single line break.
QString preguntaExpresiones(const Piezas& p, bool primeraVez) {
    return QStringLiteral("Examina con cuidado el enunciado. Se presenta una lista de expresiones "
                          "matemáticas, ¿Cuáles son verdaderas para este sistema?") +
           (primeraVez ? p.lineaVacia : p.saltoLinea) + notaAlTerminar;
}

QString reintentoExpresiones(const Piezas& p) {
    return QStringLiteral("Examina nuevamente el enunciado. ¿Qué expresiones matemáticas son "
                          "verdaderas para este sistema?") +
           p.lineaVacia + notaAlTerminar;
}

static const QString notaContinuar =
    QStringLiteral("NOTA: Hacer click en [Adelante] o click derecho sobre la pantalla.");

// One indented line per item, the lines separated by line breaks.
static QString lineas(const Piezas& p, std::initializer_list<const char*> items) {
    // The break is added before every item but the first, so the text has no trailing break: three
    // items give indent+a, break, indent+b, break, indent+c.
    QString t;
    bool primera = true;
    for (const char* item : items) {
        if (!primera)
            t += p.saltoLinea;
        primera = false;
        t += p.sangria + QString::fromUtf8(item);
    }
    return t;
}

// The two wordings differ only in the spaces after the item numbers; both list the five items of
// expresionesVerdaderas in the same order.
QString explicacionExpresiones(const Piezas& p, bool redaccionB) {
    const QString cuerpo =
        redaccionB ? lineas(p, {"(2)Balance de Solvente", "(4)Restricción del Problema.",
                                "(6) Relación de Equilibrio.", "(7) Balance de Soluto",
                                "(12) Balance Global de Materia"})
                   : lineas(p, {"(2)  Balance de Solvente", "(4)  Restricción del Problema.",
                                "(6)  Relación de Equilibrio.", "(7)  Balance de Soluto",
                                "(12) Balance Global de Materia"});
    return p.encabezadoCorrecto + p.lineaVacia + cuerpo + p.lineaVacia + notaContinuar;
}

// A linear search of the five-number key, so any number outside it, including one outside 1..12,
// gives false.
bool esVerdadera(int expresion) {
    return std::find(expresionesVerdaderas.begin(), expresionesVerdaderas.end(), expresion) !=
           expresionesVerdaderas.end();
}

ListasError revisarExpresiones(const Piezas& p, const std::array<bool, 13>& marcadas,
                               bool primerIntento) {
    // Tells which of the two error lists a wrong tick is reported in.
    struct Falsa {
        int item;
        bool segundaLista;
        const char* texto;
    };
    // One entry for each of the seven false expressions; ticking a true one (2, 4, 6, 7, 12) adds
    // no line. Item 11 has no text here because its wording depends on the try and is chosen in
    // the loop.
    static const Falsa falsas[] = {
        {1, false, "(1)  No respeta el Balance de Materia."},
        {3, false, "(3)  Soluto no Soluble en el Solvente."},
        {5, false, "(5)  No congruente con el Balance de Soluto."},
        {8, false, "(8)  No congruente con el Balance de Soluto."},
        {9, true, "(9)  Relación de Equilibrio no valida"},
        {10, true, "(10) Solvente de entrada contiene Soluto."},
        {11, true, nullptr},
    };
    // Both lists start as the bare heading, so a list still equal to it holds no wrong tick;
    // mostrarListas hides a box on exactly that test.
    ListasError r{p.encabezadoErrores, p.encabezadoErrores, false};
    for (const Falsa& f : falsas) {
        if (!marcadas[f.item])
            continue;
        QString t;
        if (f.item == 11)
            t = primerIntento ? QStringLiteral("(11)  No congruente con el Balance de Soluto.")
                              : QStringLiteral("(11) No congruente con el Balance de Soluto.");
        else
            t = QString::fromUtf8(f.texto);
        (f.segundaLista ? r.segunda : r.primera) += t + p.saltoLinea;
    }
    // Starts at begin()+1 so the unused element 0 is never counted as a tick.
    const bool alguna = std::any_of(marcadas.begin() + 1, marcadas.end(), [](bool b) { return b; });
    // The "none selected" line is added only on the first try; on the second, an empty answer
    // leaves both lists at the heading and is still wrong.
    if (primerIntento && !alguna)
        r.primera += p.lineaVacia + p.saltoLinea + QStringLiteral("No selecciono ninguna.");
    const bool todasVerdaderas = std::all_of(expresionesVerdaderas.begin(), expresionesVerdaderas.end(),
                                             [&](int i) { return marcadas[i]; });
    // Right means no false tick and all five true ones ticked: ticking only 2, 4, 6 and 7 leaves
    // both lists at the heading, yet todasVerdaderas is false, so correcta is false with no error
    // line shown.
    r.correcta = alguna && r.primera == p.encabezadoErrores && r.segunda == p.encabezadoErrores &&
                 todasVerdaderas;
    return r;
}

static const QString notaEcuaciones =
    QStringLiteral("NOTA: Al terminar hacer click en [Adelante], o hacer click derecho sobre la "
                   "pantalla para continuar.");
// Shared by the first prompt and the retry prompt of the equations quiz.
static const QString cualesSon =
    QStringLiteral("De las ecuaciones presentadas, hay dos independientes para cada extractor. "
                   "¿Cuáles son?.");

QString preguntaEcuaciones(const Piezas& p) {
    return QStringLiteral("Establecemos las ecuaciones que se van a utilizar.") + p.lineaVacia +
           cualesSon + p.lineaVacia + notaEcuaciones;
}

QString reintentoEcuaciones(const Piezas& p) {
    return QStringLiteral("Establecemos las relaciones que se van a utilizar.Así como las "
                          "variables inmiscuidas") +
           p.saltoLinea + cualesSon + p.lineaVacia + notaEcuaciones;
}

// Without the heading the text starts with a bare line break; Pag_5 asks for that form when the
// answer is shown after a second wrong try.
QString explicacionEcuaciones(const Piezas& p, bool conEncabezado) {
    return (conEncabezado ? p.encabezadoCorrecto : QString()) + p.saltoLinea +
           lineas(p, {"(1) Balance Global del Sistema",
                      "(2) El valor de Wi depende del Balance de Soluto",
                      "(3) Balance de Soluto por Etapa.",
                      "(4) Relación de Equilibrio. Se aplica a cada Etapa."}) +
           p.lineaVacia + notaContinuar;
}

// Any tick on 1 or 2 fails whatever else is ticked, and both 3 and 4 must be ticked: {_,0,0,1,0}
// gives false, {_,0,0,1,1} gives true.
bool ecuacionesCorrectas(const std::array<bool, 5>& m) {
    const bool ninguna = !m[1] && !m[2] && !m[3] && !m[4];
    if (ninguna || m[1] || m[2])
        return false;
    return m[3] && m[4];
}

QString inicioErrorEcuaciones(const Piezas& p) {
    return QStringLiteral(" ") + QStringLiteral("** ** ** * ERRORES * ** ** **") + p.lineaVacia;
}

// Any number other than 1 gives the text of equation 2.
QString errorEcuacion(int ecuacion) {
    if (ecuacion == 1)
        return QStringLiteral("(1) Es el balance global de materia del sistema, por lo tanto "
                              "involucra todas las etapas");
    return QStringLiteral("(2) la cantidad de solvente en cada etapa depende de la concentración "
                          "de entrada de la solución que viene de la etapa anterior");
}

QString explicacionGrados(const Piezas& p) {
    return QStringLiteral("Grados de Libertad = ") + p.saltoLinea + p.sangria + p.sangria +
           QStringLiteral("No.de Variables - No.de Ecuaciones Independientes = 2") + p.lineaVacia +
           QStringLiteral(
               "Hay 2 variables de diseño a calcular por Etapa.Q es una cantidad fija, y(i) depende "
               "de x(i), y x(i+1) se consume en el análisis de cada etapa pues ya ha sido analizada "
               "previamente debido a la forma de solución que plantea Bellman. La variable de "
               "diseño natural para el sistema es W(i) pero es más práctico utilizar x(i) para la "
               "optimización pues se pueden acotar sus valores que varian entre 0.0 y 0.2. Una vez "
               "encontrados los valores óptimos de x(2), W(i) se determina con la Ecuación 3.") +
           p.lineaVacia +
           QStringLiteral("NOTA:Hacer click en [Adelante] o click derecho sobre la pantalla para "
                          "continuar.");
}

}  // namespace enunciado1
