#include "alternativas_diseno.h"

#include <array>

const DisenoAlternativas& disenoDe(Alternativas cual) {
    static const std::array<DisenoAlternativas, 4> disenos{{
        {QStringLiteral("frmRes_1"),
         QStringLiteral("ZANVEL 1.0 (Alternativas de Solución para la Etapa 1 del Ejemplo 1)"),
         QStringLiteral("frmEtapa1"), 1, -120, 11385, 3285, 25, 840, true, 2655, 1, 1, 9},
        {QStringLiteral("frmRes_2"),
         QStringLiteral("ZANVEL 1.0 (Alternativas de Solución para la Etapa 2 del Ejemplo 1)"),
         QStringLiteral("frmEtapa2"), 2, 0, 11505, 2805, 25, 600, true, 2650, 4, 2, 5},
        {QStringLiteral("frmRes_3"),
         QStringLiteral("ZANVEL 1.0 (Alternativas de Solución para la Etapa 3 del Ejemplo 1)"),
         QStringLiteral("frmEtapa3"), 3, -120, 11985, 3165, 26, 840, false, 2650, 4, 3, 0},
        {QStringLiteral("frmResGlo"),
         QStringLiteral("ZANVEL 1.0 (Alternativas de Solución para Ejemplo 1)"),
         QStringLiteral("FrmOpt"), 0, -120, 11985, 2925, 26, 720, false, 2650, 4, 4, 0},
    }};
    return disenos[static_cast<int>(cual)];
}

// The flow sheet of the stage-1 window. Boxes "3", "2", "1" stand left to
// right; the feed enters "3" from the left, the raffinate runs right from box
// to box, wash solvent comes down into each box and extract leaves below it.
static const std::array<EtiquetaDiagrama, etiquetasDiagrama> etiquetasBase{{
    {0, "3", 735, 1590, 495, 525, true, true},
    {1, "W(3)", 735, 840, 495, 255, false, false},
    {2, "x(F)=.2", 120, 1950, 555, 255, false, true},
    {3, "x(3)", 1215, 1470, 450, 255, false, false},
    {4, "y(3)", 1020, 2190, 450, 255, false, false},
    {5, "2", 1695, 1590, 495, 495, true, true},
    {6, "W(2)", 1695, 840, 495, 255, false, false},
    {7, "x(2)", 2205, 1440, 450, 255, false, false},
    {8, "y(2)", 1995, 2190, 450, 255, false, false},
    {9, "1", 2655, 1590, 495, 495, true, true},
    {10, "W(1)", 2655, 840, 495, 255, false, false},
    {11, "x(1)", 3165, 1440, 450, 255, false, false},
    {12, "y(1)", 2940, 2190, 450, 255, false, false},
    {13, "Q", 120, 1470, 555, 255, false, true},
}};

// Ten arrows, each a shaft and two head strokes.
static const std::array<TrazoDiagrama, trazosDiagrama> trazosBase{{
    {630, 1725, 730, 1825},   {240, 1830, 740, 1830},   {630, 1930, 730, 1830},    // feed
    {870, 1485, 970, 1585},   {975, 1095, 975, 1595},   {1075, 1485, 975, 1585},   // W(3)
    {960, 2070, 960, 2570},   {855, 2475, 955, 2575},   {1060, 2475, 960, 2575},   // y(3)
    {1215, 1815, 1715, 1815}, {1620, 1710, 1720, 1810}, {1620, 1915, 1720, 1815},  // x(3)
    {1935, 1095, 1935, 1595}, {1830, 1485, 1930, 1585}, {2035, 1485, 1935, 1585},  // W(2)
    {1920, 2070, 1920, 2570}, {1815, 2475, 1915, 2575}, {2020, 2475, 1920, 2575},  // y(2)
    {2175, 1815, 2675, 1815}, {2580, 1710, 2680, 1810}, {2580, 1915, 2680, 1815},  // x(2)
    {2895, 1095, 2895, 1595}, {2790, 1485, 2890, 1585}, {2995, 1485, 2895, 1585},  // W(1)
    {2880, 2070, 2880, 2570}, {2775, 2475, 2875, 2575}, {2980, 2475, 2880, 2575},  // y(1)
    {3135, 1815, 3635, 1815}, {3540, 1710, 3640, 1810}, {3540, 1900, 3640, 1800},  // x(1)
}};

// The other three windows draw the sheet 120 twips lower, with box "3" as
// high as the others; the whole-train window moves three pieces besides.
static constexpr double bajada = 120;

EtiquetaDiagrama etiquetaDiagrama(Alternativas cual, int indice) {
    EtiquetaDiagrama e = etiquetasBase[indice];
    if (cual == Alternativas::Etapa1)
        return e;
    e.arriba += bajada;
    if (indice == 0)
        e.alto = 495;
    if (cual == Alternativas::Global) {
        if (indice == 6)
            e.izq = 1680;
        if (indice == 11) {
            e.izq = 3120;
            e.arriba = 1680;
        }
    }
    return e;
}

TrazoDiagrama trazoDiagrama(Alternativas cual, int indice) {
    TrazoDiagrama t = trazosBase[indice];
    if (cual == Alternativas::Etapa1)
        return t;
    if (cual == Alternativas::Global && indice == 12)
        return {1920, 1200, 1920, 1700};
    t.y1 += bajada;
    t.y2 += bajada;
    return t;
}
