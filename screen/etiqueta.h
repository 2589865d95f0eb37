#pragma once
// Labels and pictures: the controls that take left clicks, presses of any
// mouse button and mouse-over, and that lie under buttons and check boxes.
#include "control.h"

#include <QFont>
#include <QLabel>
#include <QPointF>
#include <QRectF>
#include <memory>

class QSvgRenderer;

class Etiqueta : public QLabel, public Control {
    Q_OBJECT
public:
    Etiqueta(Ventana* ventana, const QString& nombre, const QString& texto = {});

    // The text as the screen wrote it ("\r\n" line breaks included).
    void ponerTexto(const QString& texto);
    QString texto() const { return texto_; }

    void ponerOpaca(bool si);  // background painted, or transparent
    bool opaca() const { return opaca_; }
    void ponerBorde(bool si);  // single fixed line around the label
    bool borde() const { return borde_; }
    // The text keeps the place it has inside the border while the border is
    // off too, so that it stands still when a cell's border blinks.
    void ponerSitioDeBorde(bool si);
    void ponerAlineacion(Qt::Alignment horizontal);

    // How the text is drawn. Where it shows whole at its place (top, half an
    // "x" inside a border), it stays there in the label's own font. Otherwise
    // a single line is centred on the label and several lines move up into
    // the top margin; where neither shows every glyph, the font is made
    // smaller in small steps, only as far as needed.
    struct Trazado {
        QFont fuente;    // the font the text is drawn in
        QPointF origen;  // the top left corner of the laid-out lines
        QRectF tinta;    // what the glyphs of the lines cover, in the label
        int lineas = 0;  // lines up to the last one with a glyph
        bool entera = true;     // every glyph inside the label
        bool enSuSitio = true;  // where the alignment puts it, in the label's own font
    };
    const Trazado& trazado() const;

signals:
    void clic();
    // A press of any button; the position is in twips from the label's corner.
    void presion(Qt::MouseButton boton, QPointF twips);
    void movimiento(QPointF twips);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    struct Composicion;
    const Composicion& composicion() const;
    mutable std::shared_ptr<Composicion> composicion_;
    QString texto_;
    bool opaca_ = false;
    bool borde_ = false;
    bool sitioDeBorde_ = false;
    bool presionIzquierda_ = false;
};

// A picture from the program's resources (":/imagenes/<name>.svg"), stretched
// to its box, or, once its window's layout is scaled as a picture that is not
// stretched, drawn uniformly where the scaling puts its drawing.
class Imagen : public Etiqueta {
    Q_OBJECT
public:
    Imagen(Ventana* ventana, const QString& nombre, const QString& recurso = {});
    void ponerImagen(const QString& recurso);
    QString imagen() const { return recurso_; }
    bool estirar() const;
    // The picture's own size in twips.
    QSizeF tamanoPropio() const;
    // Where the drawing stands, in pixels from the box's corner: the box's
    // design size, grown, in the middle of the box (the whole box while the
    // picture is stretched or unscaled). The picture is drawn in it, cut off
    // where its own size, grown alike, is larger.
    QRectF caja() const;
    // The picture as drawn, before it is cut to `caja`.
    QRectF dibujo() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString recurso_;
};

// One renderer per picture for the whole program.
QSvgRenderer* rendererDe(const QString& recurso);
