#pragma once
// Design values of the statement screen of example 1: places and sizes in
// twips of the 9600 x 7200 design display, captions exactly as the student
// reads them (double blanks and trailing blanks included).
#include <array>

namespace enunciado1 {

struct Caja {
    double izquierda, arriba, ancho, alto;
};

struct Rotulo {
    const char* texto;
    Caja caja;
};

// The twelve expressions of the first quiz, FV(1..12), font 8.25.
inline constexpr std::array<Rotulo, 12> expresiones{{
    {"(1)  Q = W(i)", {4500, 480, 1305, 300}},
    {"(2)  W(i,entra) = W(i,sale)", {4500, 825, 2265, 300}},
    {"(3)  Qx(i) = Qx(i+1) ", {4500, 1125, 1785, 300}},
    {"(4) x(F) > x(3) > x(2) > x(1) ", {4500, 1425, 2300, 300}},
    {"(5)  W(i)*y(i) = Q(i)*x(i+1)", {4500, 1725, 2265, 300}},
    {"(6) y(i)= 606.8x(i)^4+199.3x(i)^3+10.2x(i)^2+2.1x(i)-.002", {4500, 2025, 5025, 300}},
    {"(7)  Qx(i+1) = Qx(i)+W(i)y(i)", {4500, 2325, 2400, 300}},
    {"(8)  W(i)y(i) = W(i)y(i+1)", {4500, 2625, 2265, 300}},
    {"(9)  y(i) = x(i)", {4500, 2925, 1305, 300}},
    {"(10) x(F) < x(3) < x(2) < x(1)", {4500, 3225, 2385, 300}},
    {"(11)  W(1)y(1) + W(2)y(2) + W(3)y(3) = Q", {4500, 3555, 4290, 300}},
    {"(12) Q(entra) = Q(sale)", {4500, 3840, 2500, 225}},
}};

// The four equations of the second quiz, chkRel(1..4), font 9.
inline constexpr std::array<Rotulo, 4> ecuaciones{{
    {"(1) Q(in) = Q (out) = Q", {4700, 1185, 2040, 300}},
    {"(2) W(i,in) = W (i,out) ", {4700, 1530, 2040, 300}},
    {"(3) Qx(i+1)=Qx(i)+W(i)y(i)", {4700, 2325, 2655, 300}},
    {"(4) y(i)= 606.8x(i)^4+199.3x(i)^3+10.2x(i)^2+2.1x(i)-.002", {4700, 3030, 5055, 300}},
}};

// Headings lblRel(1..5), bold 9.
inline constexpr std::array<Rotulo, 5> encabezadosRel{{
    {"Ecuaciones de Balance", {4500, 480, 2250, 300}},
    {"Global", {4500, 825, 1650, 300}},
    {"Soluto", {4500, 1980, 1650, 300}},
    {"Relación de Equilibrio", {4500, 2685, 2010, 300}},
    {"Parámetros:", {7560, 960, 1800, 300}},
}};

// The parameter list chkVar(1..5), centred, font 9.
inline constexpr std::array<Rotulo, 5> parametros{{
    {"Q = 1000 lb/ha", {7740, 1275, 1800, 300}},
    {"W(i)", {7740, 1680, 1800, 300}},
    {"x(i+1)", {7740, 2085, 1800, 300}},
    {"x(i)", {7740, 2475, 1800, 300}},
    {"y(i)", {7740, 2880, 1800, 300}},
}};

// The flow diagram of the three extractors: fourteen labels lblFig1(0..13).
inline constexpr std::array<Rotulo, 14> figura{{
    {"3", {720, 5400, 495, 495}},
    {"W(3)", {720, 4650, 495, 255}},
    {"x(F)=.2", {100, 5760, 550, 255}},
    {"x(3)", {1200, 5280, 450, 255}},
    {"y(3)", {1000, 6000, 450, 255}},
    {"2", {1680, 5400, 495, 495}},
    {"W(2)", {1680, 4650, 495, 255}},
    {"x(2)", {2180, 5250, 450, 255}},
    {"y(2)", {1970, 6000, 450, 255}},
    {"1", {2640, 5400, 495, 495}},
    {"W(1)", {2640, 4650, 495, 255}},
    {"x(1)", {3140, 5250, 450, 255}},
    {"y(1)", {2920, 6000, 450, 255}},
    {"Q", {100, 5280, 550, 255}},
}};
inline constexpr std::array<int, 3> cajasEtapa{0, 5, 9};
inline constexpr std::array<int, 2> rotulosAlimentacion{2, 13};

// Ten arrows of thirty strokes lnFig1(0..29): X1, Y1, X2, Y2.
struct Trazo {
    double x1, y1, x2, y2;
};
inline constexpr std::array<Trazo, 30> trazos{{
    {615, 5535, 715, 5635},   {225, 5640, 725, 5640},   {615, 5740, 715, 5640},
    {855, 5295, 955, 5395},   {960, 4905, 960, 5405},   {1060, 5295, 960, 5395},
    {945, 5880, 945, 6380},   {840, 6285, 940, 6385},   {1045, 6285, 945, 6385},
    {1200, 5625, 1700, 5625}, {1605, 5520, 1705, 5620}, {1605, 5725, 1705, 5625},
    {1920, 4905, 1920, 5405}, {1815, 5295, 1915, 5395}, {2020, 5295, 1920, 5395},
    {1905, 5880, 1905, 6380}, {1800, 6285, 1900, 6385}, {2005, 6285, 1905, 6385},
    {2160, 5625, 2660, 5625}, {2565, 5520, 2665, 5620}, {2565, 5725, 2665, 5625},
    {2880, 4905, 2880, 5405}, {2775, 5295, 2875, 5395}, {2980, 5295, 2880, 5395},
    {2865, 5880, 2865, 6380}, {2760, 6285, 2860, 6385}, {2965, 6285, 2865, 6385},
    {3120, 5625, 3620, 5625}, {3525, 5520, 3625, 5620}, {3525, 5710, 3625, 5610},
}};

// The colours page 6 gives the diagram: groups of labels and their palette entry.
struct GrupoColor {
    std::array<int, 3> rotulos;
    int cuantos;
    int entrada;
};
inline constexpr std::array<GrupoColor, 5> coloresFigura{{
    {{1, 6, 10}, 3, 4},
    {{3, 7, 11}, 3, 5},
    {{4, 8, 12}, 3, 7},
    {{2, 13, 0}, 2, 9},
    {{0, 5, 9}, 3, 14},
}};

}  // namespace enunciado1
