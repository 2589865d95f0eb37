#pragma once
// The texts of the statement of example 1: the problem, the prompts and
// explanations of its three quizzes and the error lists. Each is joined from
// the screen's text pieces, which the caller passes in.
#include <QString>
#include <array>

namespace enunciado1 {

struct Piezas {
    QString saltoLinea, lineaVacia, sangria, encabezadoCorrecto, encabezadoErrores;
};

// The problem statement: the first wording at the set-up, the second after a reset.
QString textoProblema(const Piezas& p, bool primeraVez);
// The prompt of the true-expressions quiz, and the words of its second try.
QString preguntaExpresiones(const Piezas& p, bool primeraVez);
QString reintentoExpresiones(const Piezas& p);
// The answer of that quiz with its explanation: wording A or B.
QString explicacionExpresiones(const Piezas& p, bool redaccionB);

// Which of the twelve expressions (1..12) hold for the three extractors.
inline constexpr std::array<int, 5> expresionesVerdaderas{2, 4, 6, 7, 12};
bool esVerdadera(int expresion);

// The two error lists of the true-expressions quiz for the ticks given
// (marcadas[1..12]; element 0 unused). Page 0 is the first try.
struct ListasError {
    QString primera, segunda;
    bool correcta = false;
};
ListasError revisarExpresiones(const Piezas& p, const std::array<bool, 13>& marcadas,
                               bool primerIntento);

// The independent-equations quiz.
QString preguntaEcuaciones(const Piezas& p);
QString reintentoEcuaciones(const Piezas& p);
QString explicacionEcuaciones(const Piezas& p, bool conEncabezado);
// Right when equations 3 and 4 are ticked and 1 and 2 are not (marcadas[1..4]).
bool ecuacionesCorrectas(const std::array<bool, 5>& marcadas);
// The start of the error box of that quiz, and what ticked wrong equations add.
QString inicioErrorEcuaciones(const Piezas& p);
QString errorEcuacion(int ecuacion);  // 1 or 2
inline const QString ningunaEcuacion = QStringLiteral("No selecciono ninguno");

// The degrees-of-freedom question and its explanation.
inline const QString preguntaGrados =
    QStringLiteral("¿Cuántos grados de libertad hay para cada Etapa individual?");
inline const QString tituloGrados = QStringLiteral("Grados de Libertad");
QString explicacionGrados(const Piezas& p);

}  // namespace enunciado1
