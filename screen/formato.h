#pragma once
// Numbers as the screens show them, and answers typed as numbers.
#include <QString>
#include <optional>

// Formats a value with one of the screens' patterns: "0.00", "0.000", ".000",
// "0", "0.0000", "0.0", ".00". A leading "0" asks for a digit before the
// point; without it a value below 1 shows none (".047"). The value is first
// taken to its decimal form with 15 significant digits and then rounded half
// away from zero, so that 0.0545 shows as "0.055" although its binary value
// lies just below the tie.
QString formato(double valor, const QString& patron);

// A number turned into text: a leading blank for values not below zero, up to
// 15 significant digits, no trailing zeros and no digit before the point below
// 1 (" 6.8", " 8", " .05", "-2.5").
QString numeroATexto(double valor);

// Reads a typed answer as a number: blanks around it are ignored; an optional
// sign, digits and an optional fraction after "." or "," are accepted. Anything
// else (words, "1abc", empty text, exponents, a value too large to hold) is no
// number.
std::optional<double> leerNumero(const QString& texto);

// Rounds to the nearest whole number, a half to the even neighbour.
double redondearPar(double valor);
