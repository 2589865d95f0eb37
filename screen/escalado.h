#pragma once
// Layout scaling: a screen designed on a 9600 x 7200 twip display is
// stretched once, at its load, to the display it runs on. Widths, left edges
// and the X of line ends scale by the width ratio; heights, tops, the Y of line
// ends and font sizes by the height ratio (font sizes by the width ratio on the
// screens that ask for it). Each value is multiplied first and divided after,
// in floating point, with nothing rounded.
// Pictures are never distorted: a picture's box scales like any control, and
// its drawing, its design size times the smaller of the two ratios, stands in
// the middle of the box. What stands on a drawing (the pieces of a train, a
// total on its train) keeps its place on it: it moves and grows with the
// drawing, by that same ratio.
#include "control.h"

#include <QPointF>
#include <QRectF>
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
    double aumento = 1;  // the smaller of the two ratios: how pictures grow
    std::vector<Fila> filas;  // the design measures and the scaled ones, row by row
    std::optional<QPointF> posicionPregunta;
    std::vector<double> anchos;

    const Fila* fila(const Control* c) const;
    // Where the drawing of a picture's row stands, in twips.
    QRectF dibujo(const Fila& imagen) const;
};
