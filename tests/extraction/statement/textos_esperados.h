/*
 * Holds the exact strings a test compares against the statement screen, with each line break
 * written as "\r\n" and each blank line as "\r\n \r\n" (a lone space between two breaks). Fixed
 * texts are inline constants. Texts that come in two wordings are functions whose bool picks the
 * wording. The answer explanations are built by prefixing correcto, so the banner is written only
 * once.
 */
#pragma once
// The texts of the statement screen written out in full, line breaks and
// blanks as the student gets them, to compare with what the screen shows.
#include <QString>

namespace esperado {

// The banner that explicacionA, explicacionB and explicacionEcuaciones(true) begin with; those are
// initialised from it, so it must stay defined above them.
inline const QString correcto =
    QStringLiteral("* * ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** * *");

// Only the middle phrase on the feed flow changes: true gives "el flujo de entrada Q es 1,000
// lb/h", false gives "y el flujo de Q es 1,000 lb/h". The rest is the same either way and ends at
// the equilibrium equation, with no trailing break.
inline QString problema(bool primeraVez) {
    return QStringLiteral(
               "Se desea diseñar un sistema de extracción en tres etapas. La concentración de "
               "soluto en la corriente de alimentación x(F) es 0.2 lb(soluto)/lb(solvente), ") +
           (primeraVez ? QStringLiteral("el flujo de entrada Q es 1,000 lb/h")
                       : QStringLiteral("y el flujo de Q es 1,000 lb/h")) +
           QStringLiteral(
               ", y se considera constante. El proceso de extracción se lleva a cabo alimentando "
               "una cantidad de solvente de lavado de W(i) en cada etapa i. Se debe encontrar la "
               "cantidad óptima de cada W(i) que dé el valor máximo a la siguiente Función "
               "Objetivo Global:\r\n"
               "          ** max{Q[x(F)-x(1)]-L[W(1)+W(2)+W(3)]} **\r\n \r\n"
               "Donde:       Q[x(F)-x(1)]   cantidad de soluto removido.\r\n"
               "                        L   [costo unitario de solvente de lavado/\r\n"
               "                               valor unitario de soluto extraído]\r\n"
               "                               En este caso será 0.05\r\n \r\n"
               "La Relación de Equilibrio está dada por la ecuación:\r\n"
               "y(i)= 606.8x(i)^4+199.3x(i)^3+10.2x(i)^2+2.1x(i)-.002");
}

// The flag only sets the gap before the NOTA line: true leaves a blank line, false a bare line
// break.
inline QString pregunta(bool primeraVez) {
    return QStringLiteral("Examina con cuidado el enunciado. Se presenta una lista de expresiones "
                          "matemáticas, ¿Cuáles son verdaderas para este sistema?") +
           (primeraVez ? QStringLiteral("\r\n \r\n") : QStringLiteral("\r\n")) +
           QStringLiteral("NOTA: Al terminar hacer click en [Adelante] o click derecho sobre la "
                          "pantalla.");
}

// The reworded prompt for another attempt, always with a blank line before NOTA.
inline const QString reintento = QStringLiteral(
    "Examina nuevamente el enunciado. ¿Qué expresiones matemáticas son verdaderas para este "
    "sistema?\r\n \r\nNOTA: Al terminar hacer click en [Adelante] o click derecho sobre la "
    "pantalla.");

// Lists equations 2, 4, 6, 7 and 12, each indented by seven spaces with a space after its number.
inline const QString explicacionA =
    correcto + QStringLiteral("\r\n \r\n"
                              "       (2)  Balance de Solvente\r\n"
                              "       (4)  Restricción del Problema.\r\n"
                              "       (6)  Relación de Equilibrio.\r\n"
                              "       (7)  Balance de Soluto\r\n"
                              "       (12) Balance Global de Materia\r\n \r\n"
                              "NOTA: Hacer click en [Adelante] o click derecho sobre la pantalla.");

// Differs from explicacionA only in spacing, with no space after "(2)" and "(4)", so the two
// cannot be merged into one constant.
inline const QString explicacionB =
    correcto + QStringLiteral("\r\n \r\n"
                              "       (2)Balance de Solvente\r\n"
                              "       (4)Restricción del Problema.\r\n"
                              "       (6) Relación de Equilibrio.\r\n"
                              "       (7) Balance de Soluto\r\n"
                              "       (12) Balance Global de Materia\r\n \r\n"
                              "NOTA: Hacer click en [Adelante] o click derecho sobre la pantalla.");

// The header for the error list; inicioErrorEcuaciones below is a different string, with a leading
// space and a blank line after it.
inline const QString errores = QStringLiteral("** ** ** * ERRORES * ** ** **\r\n");

inline const QString preguntaEcuaciones = QStringLiteral(
    "Establecemos las ecuaciones que se van a utilizar.\r\n \r\n"
    "De las ecuaciones presentadas, hay dos independientes para cada extractor. ¿Cuáles son?."
    "\r\n \r\nNOTA: Al terminar hacer click en [Adelante], o hacer click derecho sobre la "
    "pantalla para continuar.");

// Unlike preguntaEcuaciones, this wording has no blank line after its first sentence and no space
// after "utilizar.".
inline const QString reintentoEcuaciones = QStringLiteral(
    "Establecemos las relaciones que se van a utilizar.Así como las variables inmiscuidas\r\n"
    "De las ecuaciones presentadas, hay dos independientes para cada extractor. ¿Cuáles son?."
    "\r\n \r\nNOTA: Al terminar hacer click en [Adelante], o hacer click derecho sobre la "
    "pantalla para continuar.");

// With false, the result starts at its own bare "\r\n" with no banner in front of it.
inline QString explicacionEcuaciones(bool conEncabezado) {
    return (conEncabezado ? correcto : QString()) +
           QStringLiteral("\r\n"
                          "       (1) Balance Global del Sistema\r\n"
                          "       (2) El valor de Wi depende del Balance de Soluto\r\n"
                          "       (3) Balance de Soluto por Etapa.\r\n"
                          "       (4) Relación de Equilibrio. Se aplica a cada Etapa.\r\n \r\n"
                          "NOTA: Hacer click en [Adelante] o click derecho sobre la pantalla.");
}

inline const QString inicioErrorEcuaciones = QStringLiteral(" ** ** ** * ERRORES * ** ** **\r\n \r\n");
// Each of these explains one equation of explicacionEcuaciones by its number and ends without a
// line break.
inline const QString errorEcuacion1 = QStringLiteral(
    "(1) Es el balance global de materia del sistema, por lo tanto involucra todas las etapas");
inline const QString errorEcuacion2 = QStringLiteral(
    "(2) la cantidad de solvente en cada etapa depende de la concentración de entrada de la "
    "solución que viene de la etapa anterior");

// Gives the degrees of freedom as variables minus independent equations, equal to 2. The missing
// spaces in "Etapa.Q" and "NOTA:Hacer" are part of the expected text, so they must be kept as
// written.
inline const QString explicacionGrados = QStringLiteral(
    "Grados de Libertad = \r\n"
    "              No.de Variables - No.de Ecuaciones Independientes = 2\r\n \r\n"
    "Hay 2 variables de diseño a calcular por Etapa.Q es una cantidad fija, y(i) depende de "
    "x(i), y x(i+1) se consume en el análisis de cada etapa pues ya ha sido analizada "
    "previamente debido a la forma de solución que plantea Bellman. La variable de diseño "
    "natural para el sistema es W(i) pero es más práctico utilizar x(i) para la optimización "
    "pues se pueden acotar sus valores que varian entre 0.0 y 0.2. Una vez encontrados los "
    "valores óptimos de x(2), W(i) se determina con la Ecuación 3.\r\n \r\n"
    "NOTA:Hacer click en [Adelante] o click derecho sobre la pantalla para continuar.");

}  // namespace esperado
