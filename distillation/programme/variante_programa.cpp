/*
 * Builds the hidden title and column-head labels over the four blocks of the programme table,
 * placing each label from the block columns and texting it from the screen's Cabezas; the returned
 * list is what a Diseno keeps as its titles.
 */
#include "variante_programa.h"

namespace programa {

namespace {

const QColor blanco(255, 255, 255);
const QColor purpura(128, 0, 128);
const QColor marino(0, 0, 128);
const QColor amarillo(255, 255, 0);
const QColor rojo(255, 0, 0);
const QColor azul(0, 0, 255);

// Every label shares these settings: 8.25 points, centred, boxed and hidden until a step shows it.
FilaEtiqueta cabeza(const QString& nombre, QRectF lugar, const QString& texto, const QColor& fondo,
                    const QColor& tinta) {
    return {.nombre = nombre,
            .lugar = lugar,
            .texto = texto,
            .puntos = 8.25,
            .alineacion = Qt::AlignHCenter,
            .colorTexto = tinta,
            .colorFondo = fondo,
            .borde = true,
            .visible = false};
}

}  // namespace

std::vector<FilaEtiqueta> titulosBloques(const std::array<ColumnasBloque, 4>& bloques, const Cabezas& c) {
    std::vector<FilaEtiqueta> t;
    // Twips: block titles stand at 1080, the column heads one row lower at 1380, each 300 high.
    const double arriba = 1080, cabezas = 1380, alto = 300;
    const ColumnasBloque& b1 = bloques[0];
    t.push_back(cabeza(QStringLiteral("lbltit1(1)"), {b1.costo, cabezas, b1.anchoCosto, alto}, c.costo, blanco,
                       rojo));
    t.push_back(cabeza(QStringLiteral("lbltit1(2)"), c.titulo1, QStringLiteral("1 Columna"), purpura, blanco));
    t.push_back(cabeza(QStringLiteral("lbltit1(3)"), {b1.nombre, cabezas, b1.anchoNombre, alto}, c.nombre1, marino,
                       amarillo));
    // A spare under the toolbar, with no size: the steps show titles 1 to 4 of
    // every block, and this one is never seen.
    t.push_back(cabeza(QStringLiteral("lbltit1(4)"), {0, 0, 0, 0}, QStringLiteral("Columna"), marino, amarillo));
    // Blocks 2 to 4 each get a title and three heads; for b = 3 the labels are lblTit3(1) to
    // lblTit3(4), the title reads "Secuencias de 3 columnas" and the sequence head is
    // c.secuencia[1].
    for (int b = 2; b <= 4; ++b) {
        const ColumnasBloque& col = bloques[b - 1];
        const QString n = QStringLiteral("lblTit%1(%2)");
        t.push_back(cabeza(n.arg(b).arg(1), {col.nombre, arriba, c.anchoTitulo, alto},
                           QStringLiteral("Secuencias de %1 columnas").arg(b), purpura, blanco));
        t.push_back(cabeza(n.arg(b).arg(2), {col.nombre, cabezas, col.anchoNombre, alto},
                           QStringLiteral("Columna"), marino, amarillo));
        t.push_back(cabeza(n.arg(b).arg(3), {col.costo, cabezas, col.anchoCosto, alto}, c.costo, blanco, rojo));
        t.push_back(cabeza(n.arg(b).arg(4), {col.sec, cabezas, col.anchoSec, alto}, c.secuencia[b - 2], blanco,
                           azul));
    }
    return t;
}

}  // namespace programa
