#pragma once
// Symbols drawn from DejaVu Sans in place of the symbol fonts of the design.
#include <QString>

namespace glifos {
inline const QString familia = QStringLiteral("DejaVu Sans");
inline const QString tick = QString(QChar(0x2611));    // a ticked box
inline const QString cruz = QString(QChar(0x2612));    // a crossed box
inline const QString sigma = QString(QChar(0x03A3));   // the sum button
inline const QString sonrisa = QString(QChar(0x263A)); // the smiley button
}  // namespace glifos
