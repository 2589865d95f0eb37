/*
 * Records the design measures of every control that scales, computes the scaled measures for all
 * of them, and only then hands them to the controls. Because everything is computed first, a
 * control that stands on a picture is placed from that picture's scaled row. The rows, the ratio
 * and the scaled extras stay in the object afterwards, where fila() and dibujo() tell a picture
 * where its drawing stands.
 */
#include "escalado.h"

#include <algorithm>

void Escalado::aplicar(const std::vector<Control*>& controles, QSizeF display,
                       const OpcionesEscala& op) {
    anchoPantalla = display.width();
    altoPantalla = display.height();
    // Example: on a 19200-twip-wide display a left edge of 300 becomes 300 * 19200 / 9600 = 600.
    const auto ancho = [&](double v) { return v * anchoPantalla / anchoDiseno; };
    const auto alto = [&](double v) { return v * altoPantalla / altoDiseno; };
    // For a 12000 x 7200 display the ratios are 1.25 and 1, so pictures grow by 1.
    aumento = std::min(anchoPantalla / anchoDiseno, altoPantalla / altoDiseno);

    filas.clear();
    for (Control* c : controles) {
        if (c->escala() == Escala::NoEscalar)
            continue;
        // NoEscalar controls get no row, so fila() finds none for them and a control standing on
        // one keeps the display scaling.
        filas.push_back({c, c->medidas(), {}});
    }

    for (Fila& f : filas) {
        // Copying base first carries over the absent font of a control that has none.
        f.escalada = f.base;
        f.escalada.x[0] = ancho(f.base.x[0]);
        f.escalada.y[0] = alto(f.base.y[0]);
        f.escalada.x[1] = ancho(f.base.x[1]);
        f.escalada.y[1] = alto(f.base.y[1]);
        if (f.base.fuente)
            f.escalada.fuente = op.fuentePorAncho ? ancho(*f.base.fuente) : alto(*f.base.fuente);
    }
    // What stands on a drawing keeps its design offset from the drawing's
    // corner, both grown by the pictures' ratio.
    for (Fila& f : filas) {
        const Fila* imagen = f.control->sobre() ? fila(f.control->sobre()) : nullptr;
        if (!imagen)
            continue;
        const QRectF d = dibujo(*imagen);
        // Example: picture at 1000, control at 1300, aumento 1.25, drawing left at 1500: 1500 +
        // 300 * 1.25 = 1875.
        f.escalada.x[0] = d.left() + (f.base.x[0] - imagen->base.x[0]) * aumento;
        f.escalada.y[0] = d.top() + (f.base.y[0] - imagen->base.y[0]) * aumento;
        f.escalada.x[1] = f.base.x[1] * aumento;
        f.escalada.y[1] = f.base.y[1] * aumento;
        if (f.base.fuente)
            f.escalada.fuente = *f.base.fuente * aumento;
    }
    // Reset first so that a screen without an input point keeps none from an earlier call.
    posicionPregunta.reset();
    if (op.puntoPregunta)
        posicionPregunta = QPointF(ancho(op.puntoPregunta->x()), alto(op.puntoPregunta->y()));
    anchos.clear();
    for (double a : op.anchos)
        anchos.push_back(ancho(a));

    // Applied last, since dibujo() reads the scaled rows of the pictures.
    for (const Fila& f : filas)
        f.control->aplicar(f.escalada);
}

QRectF Escalado::dibujo(const Fila& imagen) const {
    // Example: base width 2000 scaled to 2500 with aumento 1 gives a 2000-wide drawing starting
    // 250 in.
    const double ancho = imagen.base.x[1] * aumento, alto = imagen.base.y[1] * aumento;
    return {imagen.escalada.x[0] + (imagen.escalada.x[1] - ancho) / 2,
            imagen.escalada.y[0] + (imagen.escalada.y[1] - alto) / 2, ancho, alto};
}

// Linear search: the first row of that control, or null for a control that was not recorded.
const Escalado::Fila* Escalado::fila(const Control* c) const {
    for (const Fila& f : filas)
        if (f.control == c)
            return &f;
    return nullptr;
}
