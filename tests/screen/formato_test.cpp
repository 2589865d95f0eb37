/*
 * Checks the number helpers against exact expected results: formato with the screens' display
 * patterns, numeroATexto for shown values, leerNumero for typed answers, and redondearPar. Each
 * test walks a table of cases and names the failing input.
 */
#include "formato.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// One input value, its pattern and the text it must produce.
struct CasoFormato {
    double valor;
    const char* patron;
    const char* esperado;
};

TEST(Formato, PatronesDeLasPantallas) {
    // Pattern "0" rounds halves away from zero (2.5 gives "3"), a "-0.0004" that rounds to zero
    // loses its sign, and a leading-point pattern still shows "1.000" when 0.9996 rounds up.
    const CasoFormato casos[] = {
        // ties on the decimal form round away from zero, whatever the binary value
        {0.0545, "0.000", "0.055"},
        {0.0595, "0.000", "0.060"},
        {0.0545, ".000", ".055"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},
        {-0.0545, "0.000", "-0.055"},
        {0.0544999, "0.000", "0.054"},
        {0.1, ".000", ".100"},
        {0.047, ".000", ".047"},
        {568.762, "0", "569"},
        {106.184, "0", "106"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0, "0", "0"},
        {0, "0.00", "0.00"},
        {0, ".00", ".00"},
        {0.2, "0.00", "0.20"},
        {0.05, "0.00", "0.05"},
        {0.03333333333, "0.0000", "0.0333"},
        {6.8, "0.0", "6.8"},
        {15, "0.0", "15.0"},
        {12.5, "0.0", "12.5"},
        {10151275.25, ".00", "10151275.25"},
        {3087429.995, ".00", "3087430.00"},
        {0.9996, "0.000", "1.000"},
        {0.9996, ".000", "1.000"},
        {9.5, "0", "10"},
        {-0.0004, "0.000", "0.000"},
        {1234567.0, "0", "1234567"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formato(c.valor, QString::fromLatin1(c.patron)).toStdString(), c.esperado)
            << c.valor << " with " << c.patron;
}

TEST(Formato, NumeroATextoLlevaBlancoYNoCeroInicial) {
    // A space stands where the minus sign would go, no zero comes before the point, and about 15
    // significant digits are kept, so 0.1 + 0.2 shows " .3".
    const std::pair<double, const char*> casos[] = {
        {6.8, " 6.8"},   {8.0, " 8"},      {15.0, " 15"},  {0.05, " .05"},
        {14582, " 14582"}, {-2.5, "-2.5"}, {-0.05, "-.05"}, {0, " 0"},
        {0.1 + 0.2, " .3"}, {1.0 / 3, " .333333333333333"}, {12.0, " 12"},
        {0.0001, " .0001"},
    };
    for (const auto& [v, t] : casos)
        EXPECT_EQ(numeroATexto(v).toStdString(), t) << v;
}

TEST(Formato, RespuestasEscritas) {
    // Spaces, tabs, a sign and a comma as decimal point are accepted; exponents, hex, nan, inf, a
    // bare trailing or leading point and several numbers give no value.
    const std::pair<const char*, std::optional<double>> casos[] = {
        {"2", 2.0},       {" 2 ", 2.0},     {"2.0", 2.0},     {"2,0", 2.0},
        {"+2", 2.0},      {"-1", -1.0},     {" 01 ", 1.0},    {"\t3\n", 3.0},
        {"2.5", 2.5},     {"dos", {}},      {"1abc", {}},     {"", {}},
        {"   ", {}},      {"1e400", {}},    {"1e2", {}},      {"nan", {}},
        {"inf", {}},      {"2.", {}},       {".5", {}},       {"1 2", {}},
        {"0x10", {}},     {"--2", {}},      {"2,5,1", {}},
    };
    for (const auto& [t, v] : casos)
        EXPECT_EQ(leerNumero(QString::fromUtf8(t)), v) << '"' << t << '"';
    // Very long text gives no value, and 5000 nines overflow a double and give none either.
    EXPECT_EQ(leerNumero(QString(100000, QChar('x'))), std::nullopt);
    EXPECT_EQ(leerNumero(QString(5000, QChar('9'))), std::nullopt);
    // Only ASCII digits count.
    EXPECT_EQ(leerNumero(QString::fromUtf8("２")), std::nullopt);  // full-width digit
}

TEST(Formato, RedondeoAlParEnMedios) {
    // Halves go to the even integer: 1759.5 and 1760.5 both give 1760, and 1761.5 gives 1762.
    EXPECT_EQ(redondearPar(1759.5), 1760);
    EXPECT_EQ(redondearPar(1760.5), 1760);
    EXPECT_EQ(redondearPar(1761.5), 1762);
    EXPECT_EQ(redondearPar(1760.4), 1760);
}

}  // namespace
