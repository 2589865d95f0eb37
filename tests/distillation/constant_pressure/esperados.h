#pragma once
// What the constant-pressure problems must show, typed from the printed
// tables of example 2 (not from the program): the two-decimal cost of every
// separation at every pressure, the sixteen sequence costs, the cells of the
// sub-optima and of the optimum, and the optimal train of each pressure.
#include <QString>
#include <array>
#include <vector>

namespace esperados {

// Rows: separations 1..20 (A/B .. ABCD/E); columns: 6.8, 8.0, 10.0, 12.0, 15.0 atm.
inline const char* const costos[20][5] = {
    {"61833.41", "67852.74", "63659.08", "71861.77", "14582.71"},
    {"121603.57", "111271.43", "130208.67", "248757.98", "134036.58"},
    {"61409.83", "78534.55", "79292.12", "2303684.20", "106791.99"},
    {"363181.26", "427447.08", "407887.18", "603610.93", "603456.85"},
    {"103636.78", "111778.24", "108811.97", "123813.96", "22792.24"},
    {"427295.39", "112755.62", "130672.59", "215873.56", "127823.84"},
    {"137187.74", "127819.60", "148821.82", "366545.40", "197347.27"},
    {"77673.64", "98521.72", "98963.62", "1815898.30", "131472.57"},
    {"107336.24", "110113.35", "120377.81", "4343831.50", "156364.34"},
    {"380465.26", "413354.75", "422065.52", "10151275.00", "582681.25"},
    {"123301.42", "132910.96", "130780.39", "160438.16", "32816.40"},
    {"482080.21", "129404.74", "148951.54", "315531.16", "186439.34"},
    {"82541.30", "103989.36", "103486.43", "1639682.40", "136493.69"},
    {"159082.09", "190476.62", "225031.18", "435999.55", "303385.40"},
    {"124631.22", "126615.55", "139515.23", "3087430.00", "175407.78"},
    {"379834.64", "406004.83", "427489.61", "7353887.50", "569845.38"},
    {"153667.03", "166096.92", "180501.41", "205256.48", "41460.80"},
    {"560492.87", "192262.83", "226938.41", "375311.95", "286285.41"},
    {"130243.70", "131697.94", "145645.45", "2727824.10", "179112.11"},
    {"380103.38", "404037.45", "433585.69", "6567654.10", "567098.51"},
};

// The whole-dollar text of a cost cell: the cents cut off, except the two
// values that the programme screens hold otherwise at 12.0 atm.
inline QString costoEntero(int corte, int presion) {
    if (presion == 4 && corte == 10)
        return QStringLiteral("7151275");
    if (presion == 4 && corte == 15)
        return QStringLiteral("3087429");
    const QString t = QLatin1String(costos[corte - 1][presion - 1]);
    return t.left(t.indexOf('.'));
}

// Sequences 1..16 at each pressure.
inline const int secuencias[5][16] = {
    {225239, 489128, 198596, 199276, 470517, 441874, 605322, 609415, 321897, 307780, 600956, 578430, 1064199,
     718663, 732097, 687883},
    {223049, 180607, 206353, 209792, 537560, 491888, 275790, 665333, 339263, 284596, 682364, 612357, 752002,
     739751, 778453, 679827},
    {239019, 194331, 228113, 229171, 528264, 501357, 291902, 677610, 358893, 297817, 726388, 655602, 791954,
     747863, 836103, 725487},
    {372570, 287734, 2670229, 2064655, 4947441, 9454959, 2691076, 3939796, 2225093, 1927416, 5383440, 9418542,
     5394613, 3619168, 4145052, 8495070},
    {156828, 142405, 304138, 265508, 759820, 689472, 307812, 912899, 298324, 278898, 992857, 835353, 990339,
     924973, 876813, 845996},
};

// Cells of the sub-optima of ABC, BCD, CDE, ABCD, BCDE and of the optimum.
struct Celdas {
    int abc, bcd, cde, abcd, bcde, optimo;
    // The cell of a mixture's sub-optimum, 1 ABC .. 5 BCDE.
    int mezcla(int m) const {
        const int c[] = {0, abc, bcd, cde, abcd, bcde};
        return m >= 1 && m <= 5 ? c[m] : 0;
    }
};
inline const Celdas celdas[5] = {
    {1, 3, 6, 10, 12, 16}, {2, 3, 6, 7, 12, 16}, {2, 3, 6, 7, 12, 16}, {2, 4, 5, 10, 8, 14}, {2, 4, 6, 10, 12, 16},
};

// The optimal train, top column first, as name cells, cost cells and sequence cells.
struct Tren {
    std::array<int, 4> nombres, costos, secuencias;
};
inline const Tren trenes[5] = {
    {{20, 14, 5, 2}, {20, 13, 5, 2}, {16, 10, 1, 0}},
    {{20, 11, 3, 1}, {20, 12, 3, 1}, {16, 7, 0, 0}},
    {{20, 11, 3, 1}, {20, 12, 3, 1}, {16, 7, 0, 0}},
    {{18, 6, 4, 1}, {19, 6, 4, 1}, {14, 2, 0, 0}},
    {{20, 14, 6, 1}, {20, 13, 6, 1}, {16, 10, 2, 0}},
};

// The parts of sequence s (1..16), typed from the sequence table: the cost
// cells in the order the steps list them, and the mixture (1 ABC .. 5 BCDE)
// whose sub-optimum it contains, 0 for none. The same on both programme screens.
struct Partes {
    std::vector<int> costos;
    int mezcla;
};
inline Partes partes(int s) {
    static const Partes t[17] = {{},
                                 {{2, 5}, 0},  {{1, 6}, 0},  {{3, 7}, 0},  {{2, 8}, 0},
                                 {{4, 9}, 0},  {{3, 10}, 0}, {{1, 3, 12}, 0}, {{2, 4, 15}, 0},
                                 {{11}, 2},    {{13}, 1},    {{14}, 3},    {{16}, 2},
                                 {{1, 18}, 3}, {{4, 19}, 1}, {{17}, 5},    {{20}, 4}};
    return s >= 1 && s <= 16 ? t[s] : Partes{};
}

// The pressure as the titles write it after "P = ".
inline const char* const presiones[5] = {" 6.8", " 8", " 10", " 12", " 15"};

}  // namespace esperados
