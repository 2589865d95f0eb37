/*
 * Keeps each control's place, size and font in twips and points and pushes them to its Qt widget.
 * Every setter stores the value, then one of three update methods rewrites the widget's geometry,
 * font or palette from the stored fields. The layout scaling reads those fields through medidas()
 * and writes them back through aplicar(), so it works from the stored twips, not from the widget's
 * pixels.
 */
#include "control.h"

#include "ventana.h"

#include <QWidget>
#include <cmath>

// lround rounds halves away from zero: 22.5 twips is 1.5 pixels and becomes 2.
int aPixeles(double twips) { return static_cast<int>(std::lround(twips / twipsPorPixel)); }

Control::Control(QWidget* widget, Ventana* ventana, const QString& nombre) : widget_(widget) {
    widget_->setObjectName(nombre);
    // With a null window the widget is only named and the control is not registered.
    if (ventana)
        ventana->registrar(this);
}

Control::~Control() = default;

QString Control::nombre() const { return widget_->objectName(); }

void Control::colocar(double izquierda, double arriba, double ancho, double alto) {
    izq_ = izquierda;
    arr_ = arriba;
    ancho_ = ancho;
    alto_ = alto;
    actualizarGeometria();
}

void Control::actualizarGeometria() {
    // Both edges are rounded, so that neighbours that touch in twips touch in pixels.
    const int x = aPixeles(izq_), y = aPixeles(arr_);
    // Example: left 100 and width 100 twips give x = lround(6.67) = 7 and right edge lround(13.33)
    // = 13, so 6 pixels wide; a neighbour starting at 200 twips starts at 13 too. max keeps a
    // negative width out.
    widget_->setGeometry(x, y, std::max(0, aPixeles(izq_ + ancho_) - x),
                         std::max(0, aPixeles(arr_ + alto_) - y));
}

void Control::fuente(double puntos, bool negrita, bool cursiva, const QString& familia) {
    puntos_ = puntos;
    negrita_ = negrita;
    cursiva_ = cursiva;
    familia_ = familia;
    actualizarFuente();
}

void Control::ponerPuntos(double puntos) {
    puntos_ = puntos;
    actualizarFuente();
}

void Control::ponerNegrita(bool si) {
    if (negrita_ == si)
        return;
    negrita_ = si;
    actualizarFuente();
}

void Control::ponerCursiva(bool si) {
    if (cursiva_ == si)
        return;
    cursiva_ = si;
    actualizarFuente();
}

void Control::actualizarFuente() {
    // Rebuilt from the stored fields each time; with no size, or a size of zero or less, the font
    // keeps the size QFont gives a family alone.
    QFont f(familia_);
    if (puntos_ && *puntos_ > 0)
        f.setPointSizeF(*puntos_);
    f.setBold(negrita_);
    f.setItalic(cursiva_);
    widget_->setFont(f);
}

void Control::ponerColorTexto(const QColor& c) {
    if (c == colorTexto_)
        return;
    colorTexto_ = c;
    actualizarColores(true, false);
}

void Control::ponerColorFondo(const QColor& c) {
    if (c == colorFondo_)
        return;
    colorFondo_ = c;
    actualizarColores(false, true);
}

void Control::actualizarColores(bool texto, bool fondo) {
    // Only the roles of the colour that changed: the other ones already hold theirs.
    QPalette p = widget_->palette();
    // An invalid colour, as a default QColor is, leaves those roles as the palette has them.
    if (texto && colorTexto_.isValid()) {
        p.setColor(QPalette::WindowText, colorTexto_);
        p.setColor(QPalette::ButtonText, colorTexto_);
        p.setColor(QPalette::Text, colorTexto_);
    }
    if (fondo && colorFondo_.isValid()) {
        p.setColor(QPalette::Window, colorFondo_);
        p.setColor(QPalette::Button, colorFondo_);
    }
    widget_->setPalette(p);
}

Medidas Control::medidas() const {
    Medidas m;
    m.x[0] = izq_;
    m.x[1] = ancho_;
    m.y[0] = arr_;
    m.y[1] = alto_;
    m.fuente = puntos_;
    return m;
}

void Control::aplicar(const Medidas& m) {
    izq_ = m.x[0];
    ancho_ = m.x[1];
    arr_ = m.y[0];
    alto_ = m.y[1];
    actualizarGeometria();
    // A control that never had a font size keeps none after scaling.
    if (m.fuente)
        ponerPuntos(*m.fuente);
}

QString nombreDe(const char* arreglo, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(arreglo)).arg(i);
}
