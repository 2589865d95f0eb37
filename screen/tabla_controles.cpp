/*
 * Turns design tables into labels and lines on a window, one control per row. The returned vector
 * keeps the row order, so a caller can index it by row.
 */
#include "tabla_controles.h"

#include "etiqueta.h"
#include "trazos.h"

std::vector<Etiqueta*> crearEtiquetas(Ventana* v, const std::vector<FilaEtiqueta>& filas) {
    std::vector<Etiqueta*> hechas;
    hechas.reserve(filas.size());
    for (const FilaEtiqueta& f : filas) {
        auto* e = new Etiqueta(v, f.nombre, f.texto);
        e->colocar(f.lugar.x(), f.lugar.y(), f.lugar.width(), f.lugar.height());
        // The font is set only when a row differs from the label's own defaults. A row with puntos
        // 0, not bold and the label's family keeps the default font untouched.
        if (f.puntos > 0 || f.negrita || f.familia != e->familia())
            e->fuente(f.puntos, f.negrita, false, f.familia);
        e->ponerAlineacion(f.alineacion);
        if (f.colorTexto.isValid())
            e->ponerColorTexto(f.colorTexto);
        // A valid background colour is the only thing that makes a row's label opaque.
        if (f.colorFondo.isValid()) {
            e->ponerColorFondo(f.colorFondo);
            e->ponerOpaca(true);
        }
        e->ponerBorde(f.borde);
        e->setVisible(f.visible);
        hechas.push_back(e);
    }
    return hechas;
}

std::vector<Linea*> crearLineas(Ventana* v, const std::vector<FilaLinea>& filas) {
    std::vector<Linea*> hechas;
    hechas.reserve(filas.size());
    for (const FilaLinea& f : filas) {
        auto* l = new Linea(v, f.nombre, f.x1, f.y1, f.x2, f.y2);
        l->ponerColor(f.color);
        l->ponerGrosor(f.grosor);
        l->setVisible(f.visible);
        hechas.push_back(l);
    }
    return hechas;
}
