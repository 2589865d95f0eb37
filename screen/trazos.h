#pragma once
// Lines, rectangle shapes and frames: drawn on the window, no events of their own.
#include "control.h"

#include <QFrame>
#include <QWidget>

// A line with free end points (X1, Y1) - (X2, Y2) in twips.
class Linea : public QWidget, public Control {
    Q_OBJECT
public:
    Linea(Ventana* ventana, const QString& nombre, double x1, double y1, double x2, double y2);
    void ponerExtremos(double x1, double y1, double x2, double y2);
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void ponerColor(const QColor& c);
    QColor color() const { return color_; }
    void ponerGrosor(int pixeles);

    Medidas medidas() const override;
    void aplicar(const Medidas& m) override;

protected:
    void actualizarGeometria() override;
    void paintEvent(QPaintEvent*) override;

private:
    double x1_, y1_, x2_, y2_;
    QColor color_{Qt::black};
    int grosor_ = 1;
};

// A rectangle shape: a border of a given width (in pixels) and colour, no fill.
class Figura : public QWidget, public Control {
    Q_OBJECT
public:
    Figura(Ventana* ventana, const QString& nombre);
    void ponerBorde(int pixeles, const QColor& color);
    void ponerColorBorde(const QColor& color);
    QColor colorBorde() const { return color_; }
    int anchoBorde() const { return grosor_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_{Qt::black};
    int grosor_ = 1;
};

// A frame: a plain panel with a border; it takes the presses made on it.
class Marco : public QFrame, public Control {
    Q_OBJECT
public:
    Marco(Ventana* ventana, const QString& nombre);
    void ponerOpaco(bool si) { setAutoFillBackground(si); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
};
