#pragma once
// One cell of the programme table, reached by its number. A number outside
// its array names no cell: every operation on it does nothing, so that a step
// that reads a stale or empty number (sequence cell 17 after the last
// sequence, the train entry 0 of a two-component column) changes nothing.
#include "etiqueta.h"
#include "paleta.h"

class Celda {
public:
    Celda(Etiqueta* e, const TablaColores& fondo, const TablaColores& texto)
        : e_(e), fondo_(fondo), texto_(texto) {}

    explicit operator bool() const { return e_ != nullptr; }
    Etiqueta* etiqueta() const { return e_; }

    const Celda& mostrar() const { return visible(true); }
    const Celda& ocultar() const { return visible(false); }
    const Celda& visible(bool si) const {
        if (e_)
            e_->setVisible(si);
        return *this;
    }
    // Colour pair k: background paletaFondo(k), text paletaTexto(k).
    const Celda& par(int k) const {
        if (e_ && k >= 0 && k < int(fondo_.size())) {
            e_->ponerColorFondo(fondo_[k]);
            e_->ponerColorTexto(texto_[k]);
        }
        return *this;
    }
    const Celda& colores(const QColor& fondo, const QColor& texto) const {
        if (e_) {
            e_->ponerColorFondo(fondo);
            e_->ponerColorTexto(texto);
        }
        return *this;
    }
    // A red box whose caption cannot be read: paletaFondo(14) as background and text.
    const Celda& cerrada() const { return colores(fondo_[14], fondo_[14]); }
    const Celda& negrita(bool si) const {
        if (e_)
            e_->ponerNegrita(si);
        return *this;
    }
    const Celda& cursiva(bool si) const {
        if (e_)
            e_->ponerCursiva(si);
        return *this;
    }
    const Celda& borde(bool si) const {
        if (e_)
            e_->ponerBorde(si);
        return *this;
    }

private:
    Etiqueta* e_;
    const TablaColores& fondo_;
    const TablaColores& texto_;
};
