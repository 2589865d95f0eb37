#pragma once
// Texts that several screens share: the banners that open a right answer,
// the errors heading, the leaving questions and the shared notice texts.
#include <QString>

namespace encabezados {
// frmDfPb1, the stage solution screens and the global analysis.
inline const QString ejemplo1 =
    QStringLiteral("* * ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** * *");
// Stage optimisation screens: in the notice line (their `encabezadoCorrecto`) ...
inline const QString etapaAviso =
    QStringLiteral("* ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** *");
// ... and on the first line of the explanation after a right answer.
inline const QString etapaExplicacion =
    QStringLiteral("* ** ** ** ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** ** ** ** *");
inline const QString PrDn2I =
    QStringLiteral("  * ** ** ** ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** ** ** ** *");
inline const QString PrDnM1 = QStringLiteral(
    "* ** ** ** ** ** ** ** ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** ** ** ** ** ** ** ** *");
inline const QString PrDnM2 =
    QStringLiteral("*** ** ** ** ** ** ** ** *CORRECTO* ** ** ** ** ** ** ** ** ***");
// The errors heading of frmDfPb1, without its line break.
inline const QString errores = QStringLiteral("** ** ** * ERRORES * ** ** **");
}  // namespace encabezados

namespace salidas {
inline const QString titulo = QStringLiteral("SALIR");
inline const QString problema1 = QStringLiteral("¿Desea salir del Problema No. 1?");
inline const QString problema2 = QStringLiteral("¿Desea salir del Problema No. 2?");
inline const QString isobarico = QStringLiteral("¿Desea salir del Problema Isobárico");
inline const QString presionVariable =
    QStringLiteral("¿Desea salir del Problema No. 2 a Presión Variable?");
}  // namespace salidas

namespace avisosComunes {
inline const QString error = QStringLiteral("ERROR");
inline const QString loSiento = QStringLiteral("ERROR: Lo siento.Vuelve a intentarlo");
inline const QString vuelve = QStringLiteral("ERROR: Vuelve a intentarlo");
inline const QString vuelvePunto = QStringLiteral("ERROR, Vuelve a intentarlo.");
}  // namespace avisosComunes
