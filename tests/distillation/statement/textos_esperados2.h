/*
 * Holds the exact texts that the example 2 tests compare the statement and formulation screens
 * against: the five pages of the statement, the cost equations and objective, the legends, the
 * counts, and the two questions with their retry versions. The twenty separation captions below
 * are what the cost grid test rebuilds from each row's number and name cells. Lines end in \r\n,
 * and an empty line between paragraphs is written as a single space between two \r\n, so an exact
 * comparison fails if one blank or break differs. Each text is an inline variable, so every test
 * file that includes the header shares one definition.
 */
#pragma once
// The texts of the statement and the formulation of example 2 written out in
// full, line breaks and blanks as the student gets them.
#include <QString>

namespace esperado2 {

// Page 1 alone separates its paragraphs with a bare \r\n and no blank line. Its closing note asks
// the student to read carefully before pressing [Adelante] or clicking with the right button.
inline const QString enunciado = QStringLiteral(
    "Este problema consiste en elegir la secuencia óptima de separación para un sistema de 5 "
    "componentes.El programa toma como datos para la optimización los costos de las columnas "
    "para cada una de las posibles separaciones que podrían ser parte de la secuencia óptima de "
    "separación, estos están calculados para 5 presiones diferentes. El problema se resuelve en "
    "forma isobárica para cualquiera de los 5 casos, y también considerándolo como un problema a "
    "presión variable.\r\n"
    "A continuación se explica la forma de analizar el flujo de información al aplicar "
    "Programación Dinámica en este sistema a presión constante.\r\n"
    "NOTA: Lee con cuidado este enunciado,  posteriormente hacer click en [Adelante] o click "
    "derecho sobre la pantalla para continuar.");

// Pages 2 to 5 share one shape: the title "Problema a Presión Constante.", a blank line, the
// explanation, another blank line, then the note.
inline const QString pagina2 = QStringLiteral(
    "Problema a Presión Constante.\r\n \r\n"
    "Considerando el problema isobárico, cualquiera de las mezclas binarias requieren solamente "
    "de una columna,  estas columnas estarían al final de los trenes de separación es por eso que "
    "cada una de ellas podria ser la Etapa 1 de Optimización. Por lo tanto cada una constituye un "
    "subóptimo puesto que son la única manera de separar la mezcla binaria.\r\n \r\n"
    "NOTA: hacer click en [Adelante] o click derecho sobre la pantalla para continuar.");

inline const QString pagina3 = QStringLiteral(
    "Problema a Presión Constante.\r\n \r\n"
    "Lo siguiente es analizar cada una de las 3 columnas siguientes. Las mezclas ternarias "
    "requieren de 2 columnas. En la 1er columna pueden realizarse 2 cortes. Y en la segunda "
    "columna se realizará el corte binario, previamente analizado. Para una mezcla de 5 "
    "componentes existen 3 posibles mezclas ternarias, cada una de las cuales se subóptimiza "
    "respecto al corte y considerando los costos de las dos columnas involucradas. \r\n \r\n"
    "NOTA: hacer click en [Adelante] o click derecho sobre la pantalla para continuar.");

inline const QString pagina4 = QStringLiteral(
    "Problema a Presión Constante.\r\n \r\n"
    "Posteriormente se analizaran las 2 columnas siguientes, de manera similar a lo analizado en "
    "el nivel anterior existen 2 posibles mezclas de cuatro componentes cada una de las cuales "
    "tiene 3 cortes posibles. Y para separar la mezcla de 4 componentes se requieren 3 columnas. "
    "\r\n \r\n"
    "NOTA: hacer click en [Adelante] o click derecho sobre la pantalla para continuar.");

// The note on page 5 stops after "pantalla " with its trailing blank kept, so an exact match
// expects that ending and no more.
inline const QString pagina5 = QStringLiteral(
    "Problema a Presión Constante.\r\n \r\n"
    "Finalmente se analizara 1 columna con la alimentación inicial Así en la 1er columna se "
    "separará la mezcla original de 5 componentes; se pueden realizar 4 cortes diferentes cada "
    "uno de estos cortes involucra 3 columnas previamente suboptimizadas. \r\n \r\n"
    "NOTA: hacer click en [Adelante] o click derecho sobre la pantalla ");

// The captions of the separation labels 1 to 20.
inline const char* const separaciones[21] = {
    "",            " 1) A / B",    " 2) B / C",    " 3) C / D",      " 4) D / E",
    " 5) A / BC",  " 6) AB / C",   " 7) B / CD",   " 8) BC / D",     " 9) C / DE",
    " 10) CD / E", " 11) A / BCD", " 12) AB / CD", " 13) ABC / D",   " 14) B / CDE",
    " 15) BC / DE", " 16) BCD / E", " 17) A / BCDE", " 18) AB / CDE", " 19) ABC / DE",
    " 20) ABCD / E"};

// Each formula line is followed by its wording in words, and the leading spaces on the indented
// lines are part of the text.
inline const QString ecuaciones = QStringLiteral(
    "costo total anual = $(total/año) = $(op/año)  + [$(inst)/t(total)]= \r\n"
    "costo anual de operación   +\r\n"
    "            [costo total de instalación de equipo/vida del proyecto]\r\n \r\n"
    "$(op/año) = $(calor) + $(mant) =\r\n"
    "costo de operación del intercambiador + costo de mantenimiento\r\n \r\n"
    "$(inst) = $(inst) = $(s) + $(col) + $(instrum) = \r\n"
    "costo de instalación de platos + costo de instalación de columnas + costo de "
    "instrumentación\r\n \r\n"
    " t(total) = Tiempo de vida = 10 años");

inline const QString objetivo = QStringLiteral(
    "La función objetivo en este caso será minimizar el costo total anual del proceso por medio "
    "de las ecuaciones de costo y diseño presentadas anteriormente. A continuación se presenta un "
    "resumen de ellas y la representación de la función objetivo global.\r\n \r\n"
    "(Puedes revisar más detalles en Leelo.doc que se instala con el software.)");

// The sub-entries for i, j and i* are indented with runs of spaces of different lengths, and these
// runs are compared too.
inline const QString leyenda = QStringLiteral(
    "Donde:\r\n"
    "Col(i,j)= Cada una de las 20 cortes a analizar\r\n"
    "$Col(i,j) = costo anual de Col(i,j)\r\n"
    "          i = No. que representa el corte\r\n"
    "          j = Etapa\r\n"
    "          i* = No. de la separación \r\n"
    "               óptima para la Etapa j");

// For NC = 5 the counts shown work out as S = 5 - 1 = 4, NS = 8!/(5!·4!) = 40320/2880 = 14 and NE
// = 5·4·6/6 = 20. The first line has three leading spaces and the later lines have four.
inline const QString conteos = QStringLiteral(
    "   NC = 5\r\n \r\n"
    "    No. de Etapas = S = NC - 1 = 4\r\n \r\n"
    "    No. de Secuencias = NS = [2(NC-1)]!/[NC!(NC-1)!]=14\r\n \r\n"
    "    No. de Escisiones = NE = {[NC(NC - 1)(NC + 1)] / 6} = 20");

inline const QString posibilidades = QStringLiteral(
    "Cálculo del número de posibilidades a analizar como el número de separaciones que pueden "
    "darse en cada secuencia.");

inline const QString leyendaComponentes = QStringLiteral("Donde:\r\nNC = Número de componentes = 5");

inline const QString preguntaEtapas = QStringLiteral(
    "Se tiene una mezcla de 5 componentes ¿Cuántas etapas son necesarias para separarlos?");
// The retry is the question with "Vuelve a intentarlo. " put in front, word for word.
inline const QString reintentoEtapas = QStringLiteral(
    "Vuelve a intentarlo. Se tiene una mezcla de 5 componentes ¿Cuántas etapas son necesarias "
    "para separarlos?");
inline const QString preguntaSecuencias = QStringLiteral(
    "Si se utilizará el método de Fuerza Bruta, ¿Cuántas Secuencias de 4 columnas serián "
    "analizadas?");
// Unlike the stages retry, this one is more than a prefix: it also adds "para resolver el problema
// isobárico" to the question.
inline const QString reintentoSecuencias = QStringLiteral(
    "Vuelve a intentarlo. Si se utilizará el método de Fuerza Bruta para resolver el problema "
    "isobárico, ¿Cuántas Secuencias de 4 columnas serián analizadas?");

}  // namespace esperado2
