#pragma once
// Layout scaling: a screen designed on a 9600 x 7200 twip display is
// stretched once, at its load, to the display it runs on. Widths, left edges
// and the X of line ends scale by the width ratio; heights, tops, the Y of line
// ends and font sizes by the height ratio (font sizes by the width ratio on the
// screens that ask for it). Each value is multiplied first and divided after,
// in floating point, with nothing rounded.
#include "control.h"

#include <QPointF>
#include <QSizeF>
#include <optional>
#include <vector>

inline constexpr double anchoDiseno = 9600.0;
inline constexpr double altoDiseno = 7200.0;

struct OpcionesEscala {
    bool fuentePorAncho = false;
    // Design point of the screen's input box, scaled like a left and a top edge.
    std::optional<QPointF> puntoPregunta;
    // Further widths the screen keeps (column widths of a grid), scaled like widths.
    std::vector<double> anchos;
};

class Escalado {
public:
    struct Fila {
        Control* control;
        Medidas base;       // as recorded before anything was applied
        Medidas escalada;
    };

    // Records every control that scales, computes every row, then applies them.
    void aplicar(const std::vector<Control*>& controles, QSizeF display, const OpcionesEscala& op);

    double anchoPantalla = 0, altoPantalla = 0;
    std::vector<Fila> filas;  // the design measures and the scaled ones, row by row
    std::optional<QPointF> posicionPregunta;
    std::vector<double> anchos;

    const Fila* fila(const Control* c) const;
};
