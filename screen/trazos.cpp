/*
 * Draws lines, unfilled rectangles and frames as child widgets of a window. Linea keeps its end
 * points in twips and refits its widget box around them whenever the end points or the width
 * change. It then paints the segment relative to that box, and is the only class here that gives
 * and takes Medidas. Figura paints a border inside its own box, and Marco is a bordered frame that
 * swallows presses.
 */
#include "trazos.h"

#include "ventana.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

Linea::Linea(Ventana* ventana, const QString& nombre, double x1, double y1, double x2, double y2)
    : QWidget(ventana), Control(this, ventana, nombre), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    actualizarGeometria();
}

void Linea::ponerExtremos(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    actualizarGeometria();
}

void Linea::ponerColor(const QColor& c) {
    if (c == color_)
        return;
    color_ = c;
    update();
}

void Linea::ponerGrosor(int pixeles) {
    // Widths below one pixel are raised to one, so the pen and the margin never get a zero or
    // negative width.
    grosor_ = std::max(1, pixeles);
    actualizarGeometria();
}

Medidas Linea::medidas() const {
    Medidas m;
    m.x[0] = x1_;
    m.x[1] = x2_;
    m.y[0] = y1_;
    m.y[1] = y2_;
    return m;
}

void Linea::aplicar(const Medidas& m) { ponerExtremos(m.x[0], m.y[0], m.x[1], m.y[1]); }

void Linea::actualizarGeometria() {
    // The box is padded by half the pen width plus one pixel so a thick line is not clipped. For
    // example, width 3 gives a margin of 2, and ends at x 10 and 40 pixels give left 8 and width
    // 30 + 4 + 1 = 35.
    const int margen = grosor_ / 2 + 1;
    const int ax = aPixeles(std::min(x1_, x2_)), bx = aPixeles(std::max(x1_, x2_));
    const int ay = aPixeles(std::min(y1_, y2_)), by = aPixeles(std::max(y1_, y2_));
    setGeometry(ax - margen, ay - margen, bx - ax + 2 * margen + 1, by - ay + 2 * margen + 1);
    update();
}

void Linea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(color_);
    pen.setWidth(grosor_);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // The painter works in the widget's own coordinates, so the end points, which are in window
    // pixels, are shifted back by the widget's position.
    const QPoint origen = pos();
    p.drawLine(QPoint(aPixeles(x1_), aPixeles(y1_)) - origen,
               QPoint(aPixeles(x2_), aPixeles(y2_)) - origen);
}

Figura::Figura(Ventana* ventana, const QString& nombre)
    : QWidget(ventana), Control(this, ventana, nombre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Figura::ponerBorde(int pixeles, const QColor& color) {
    // As with lines, a border thinner than one pixel is raised to one.
    grosor_ = std::max(1, pixeles);
    color_ = color;
    update();
}

void Figura::ponerColorBorde(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

void Figura::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(color_);
    pen.setWidth(grosor_);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The border lies inside the shape's box.
    const qreal m = grosor_ / 2.0;
    p.drawRect(QRectF(rect()).adjusted(m, m, -m, -m));
}

Marco::Marco(Ventana* ventana, const QString& nombre)
    : QFrame(ventana), Control(this, ventana, nombre) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

// Accepting the press keeps it from passing on to the window behind the frame.
void Marco::mousePressEvent(QMouseEvent* e) { e->accept(); }
