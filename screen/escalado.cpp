#include "escalado.h"

void Escalado::aplicar(const std::vector<Control*>& controles, QSizeF display,
                       const OpcionesEscala& op) {
    anchoPantalla = display.width();
    altoPantalla = display.height();
    const auto ancho = [&](double v) { return v * anchoPantalla / anchoDiseno; };
    const auto alto = [&](double v) { return v * altoPantalla / altoDiseno; };

    filas.clear();
    for (Control* c : controles) {
        if (c->escala() == Escala::NoEscalar)
            continue;
        Fila f{c, c->medidas(), {}};
        if (c->escala() == Escala::SoloMover)
            f.base.fuente.reset();
        filas.push_back(f);
        if (c->escala() == Escala::SinEstirar)
            c->ponerEstirar(false);
    }

    for (Fila& f : filas) {
        f.escalada = f.base;
        const bool soloMover = f.control->escala() == Escala::SoloMover;
        f.escalada.x[0] = ancho(f.base.x[0]);
        f.escalada.y[0] = alto(f.base.y[0]);
        if (!soloMover) {
            f.escalada.x[1] = ancho(f.base.x[1]);
            f.escalada.y[1] = alto(f.base.y[1]);
        }
        if (f.base.fuente)
            f.escalada.fuente = op.fuentePorAncho ? ancho(*f.base.fuente) : alto(*f.base.fuente);
    }
    posicionPregunta.reset();
    if (op.puntoPregunta)
        posicionPregunta = QPointF(ancho(op.puntoPregunta->x()), alto(op.puntoPregunta->y()));
    anchos.clear();
    for (double a : op.anchos)
        anchos.push_back(ancho(a));

    for (const Fila& f : filas)
        f.control->aplicar(f.escalada);
}

const Escalado::Fila* Escalado::fila(const Control* c) const {
    for (const Fila& f : filas)
        if (f.control == c)
            return &f;
    return nullptr;
}
