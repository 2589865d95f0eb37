/*
 * Formats doubles as the screens show them and reads typed answers back as numbers. formato and
 * numeroATexto both start from aDecimal, which uses printf's "%.14e" to get 15 significant decimal
 * digits and a decimal exponent. formato then rounds those digits with redondear, so rounding acts
 * on the decimal digits and not on the binary value, and it assembles the integer part, padding
 * zeros and fraction through digito. numeroATexto drops trailing zeros and chooses plain or
 * exponent form. leerNumero checks a strict pattern before converting with the C locale.
 */
#include "formato.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// |valor| as decimal digits with 15 significant digits: valor = 0.d1d2... x 10^enteros.
struct Decimal {
    std::string digitos;  // without leading zeros, unless the value is zero
    int enteros = 0;      // how many of the digits stand before the point
    bool negativo = false;
};

Decimal aDecimal(double valor) {
    Decimal d;
    d.negativo = std::signbit(valor);
    char buf[64];
    // "%.14e" prints one digit before the point and 14 after, which gives the 15 significant
    // digits; for example 0.0545 prints as "5.45000000000000e-02".
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
    // buf = "d.dddddddddddddde[+-]XX"
    d.digitos.push_back(buf[0]);
    d.digitos.append(buf + 2, 14);
    // The printed exponent counts from a point after the first digit, and the struct counts from a
    // point before it, hence the +1: 0.0545 gives -2 + 1 = -1, so 0.545 x 10^-1.
    d.enteros = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    return d;
}

// Keeps `decimales` digits after the point, rounding half away from zero on the digits.
Decimal redondear(Decimal d, int decimales) {
    // This is how many leading digits survive. For 0.0545 with 3 decimals it is -1 + 3 = 2, so
    // "54" is kept and the next digit '5' rounds it to "55".
    const int conservar = d.enteros + decimales;
    if (conservar >= static_cast<int>(d.digitos.size()))
        return d;
    // When conservar is negative, even the first digit lies more than one place past the last kept
    // decimal, so the value rounds to zero. The sign is kept, and formato drops it through esCero.
    if (conservar < 0) {
        d.digitos = "0";
        d.enteros = 1;
        return d;
    }
    const bool subir = d.digitos[conservar] >= '5';
    d.digitos.resize(conservar);
    if (subir) {
        int i = conservar - 1;
        // The carry runs left through the nines. For 9.996 with 2 decimals, "999" becomes "000",
        // and then a '1' is put in front with enteros going from 1 to 2, which gives 10.00.
        while (i >= 0 && d.digitos[i] == '9')
            d.digitos[i--] = '0';
        if (i >= 0)
            ++d.digitos[i];
        else {
            d.digitos.insert(d.digitos.begin(), '1');
            ++d.enteros;
        }
    }
    return d;
}

// Positions outside the stored digits read as '0'. This supplies the leading zeros of values below
// 1 (negative index) and the trailing integer zeros of large values.
char digito(const Decimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digitos.size()) ? d.digitos[i] : '0';
}

// An empty digit string, which a round-down at conservar 0 leaves behind, also counts as zero.
bool esCero(const Decimal& d) { return d.digitos.find_first_not_of('0') == std::string::npos; }

}  // namespace

QString formato(double valor, const QString& patron) {
    // Infinities and NaN skip the pattern.
    if (!std::isfinite(valor))
        return QString::number(valor);
    const int punto = patron.indexOf(QChar('.'));
    // The decimals are every character after the point. For ".000" that is 3, and it has no zeros
    // before the point, so 0.047 shows as ".047". A pattern without a point counts all of its
    // zeros as integer zeros.
    const int decimales = punto < 0 ? 0 : patron.size() - punto - 1;
    const int cerosEnteros = punto < 0 ? patron.count(QChar('0')) : patron.left(punto).count(QChar('0'));

    const Decimal d = redondear(aDecimal(valor), decimales);
    std::string s;
    for (int i = 0; i < d.enteros; ++i)
        s.push_back(digito(d, i));
    // Leading zeros of the integer part are stripped first and then padded back to the pattern's
    // minimum. With "0.000", 0.055 has an empty integer part that becomes "0".
    const auto primero = s.find_first_not_of('0');
    s = primero == std::string::npos ? std::string() : s.substr(primero);
    while (static_cast<int>(s.size()) < cerosEnteros)
        s.insert(s.begin(), '0');
    if (decimales > 0) {
        s.push_back('.');
        for (int i = 0; i < decimales; ++i)
            s.push_back(digito(d, d.enteros + i));
    }
    // The minus appears only when a rounded digit is nonzero, so -0.0004 with "0.00" shows "0.00".
    if (d.negativo && !esCero(d))
        s.insert(s.begin(), '-');
    return QString::fromStdString(s);
}

QString numeroATexto(double valor) {
    if (!std::isfinite(valor))
        return QString::number(valor);
    Decimal d = aDecimal(valor);
    // valor != 0 excludes -0.0, whose sign bit is set.
    const std::string signo = d.negativo && valor != 0 ? "-" : " ";
    if (valor == 0)
        return QStringLiteral(" 0");
    while (d.digitos.size() > 1 && d.digitos.back() == '0')
        d.digitos.pop_back();
    const int n = static_cast<int>(d.digitos.size());
    std::string s;
    // enteros > 15 means the value is at least 1e15, and enteros < -3 means it is below 1e-4. For
    // 1.5e-5 the digits are "15" with enteros -4, which prints "1.5E-05".
    if (d.enteros > 15 || d.enteros < -3) {
        // Very large or very small values in exponent form: 1.5E-05, 2E+16.
        s = d.digitos.substr(0, 1);
        if (n > 1)
            s += "." + d.digitos.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%+03d", d.enteros - 1);
        s += e;
    } else if (d.enteros <= 0) {
        // Values below 1 have no integer digit: 0.05 has digits "5" and enteros -1, giving "." +
        // "0" + "5".
        s = "." + std::string(-d.enteros, '0') + d.digitos;
    } else if (d.enteros >= n) {
        // Whole numbers are padded with zeros: 2500 has digits "25" and enteros 4, giving "2500".
        s = d.digitos + std::string(d.enteros - n, '0');
    } else {
        // Otherwise the point is placed inside the digits: 6.8 is "68" split after 1 digit.
        s = d.digitos.substr(0, d.enteros) + "." + d.digitos.substr(d.enteros);
    }
    return QString::fromStdString(signo + s);
}

std::optional<double> leerNumero(const QString& texto) {
    // The pattern is anchored at both ends and needs a digit before any separator, so ".5", "1."
    // and "1e3" are rejected.
    static const QRegularExpression forma(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    const QString t = texto.trimmed();
    if (t.size() > 400 || !forma.match(t).hasMatch())
        return std::nullopt;
    QString c = t;
    // QLocale::c() reads only '.', so a typed comma is turned into a point before conversion.
    c.replace(QChar(','), QChar('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    // A digit string too large for a double fails here through ok or through an infinite result.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// nearbyint follows the current floating-point rounding mode, which by default sends halves to the
// even neighbour: 2.5 gives 2 and 3.5 gives 4.
double redondearPar(double valor) { return std::nearbyint(valor); }
