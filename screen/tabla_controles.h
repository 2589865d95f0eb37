#pragma once
// Creating many labels and lines from design tables (flow sheets, text blocks):
// one row per control, with only what differs from the defaults written out.
#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

class Etiqueta;
class Linea;
class Ventana;

struct FilaEtiqueta {
    QString nombre;
    QRectF lugar;                  // left, top, width, height in design twips
    QString texto = {};
    double puntos = 0;             // 0: the toolkit's default size
    bool negrita = false;
    Qt::Alignment alineacion = Qt::AlignLeft;
    QColor colorTexto = {};        // invalid: the window's
    QColor colorFondo = {};        // valid: the label is opaque
    bool borde = false;
    bool visible = true;
    QString familia = QStringLiteral("Times New Roman");
};

struct FilaLinea {
    QString nombre;
    double x1, y1, x2, y2;
    QColor color = Qt::black;
    int grosor = 1;                // pixels
    bool visible = true;
};

std::vector<Etiqueta*> crearEtiquetas(Ventana* v, const std::vector<FilaEtiqueta>& filas);
std::vector<Linea*> crearLineas(Ventana* v, const std::vector<FilaLinea>& filas);
