#include "etiqueta.h"

#include <algorithm>

#include "ventana.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextLayout>

Etiqueta::Etiqueta(Ventana* ventana, const QString& nombre, const QString& texto)
    : QLabel(ventana), Control(this, ventana, nombre) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setAutoFillBackground(false);
    if (!texto.isEmpty())  // a new label is already empty
        ponerTexto(texto);
}

void Etiqueta::ponerTexto(const QString& texto) {
    if (texto == texto_ && !texto.isEmpty())
        return;
    texto_ = texto;
    QString mostrado = texto;
    mostrado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mostrado.replace(QChar('\r'), QChar('\n'));
    setText(mostrado);
    setAccessibleName(mostrado);
}

void Etiqueta::ponerOpaca(bool si) {
    opaca_ = si;
    setAutoFillBackground(si);
}

void Etiqueta::ponerBorde(bool si) {
    if (borde_ == si && (si ? frameShape() == QFrame::Box : frameShape() == QFrame::NoFrame))
        return;
    borde_ = si;
    setFrameStyle(si ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void Etiqueta::ponerAlineacion(Qt::Alignment horizontal) {
    setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

// The text is laid out line under line, each line as high as the font
// (ascent and descent) with no extra leading between them, as the design's
// labels were drawn: a label sized to hold its lines then shows its last one
// whole. Wrapping, alignment and clipping stay those of the label.
void Etiqueta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    if (text().isEmpty())
        return;
    // A bordered label keeps the text half an "x" off the border on its aligned sides.
    QRectF caja = contentsRect();
    if (indent() < 0 && frameWidth() > 0) {
        const qreal m = fontMetrics().horizontalAdvance(QChar('x')) / 2;
        const Qt::Alignment a = alignment();
        if (a & Qt::AlignLeft)
            caja.setLeft(caja.left() + m);
        if (a & Qt::AlignRight)
            caja.setRight(caja.right() - m);
        if (a & Qt::AlignTop)
            caja.setTop(caja.top() + m);
    }
    QString lineas = text();
    lineas.replace(QChar('\n'), QChar::LineSeparator);
    QTextLayout layout(lineas, font(), this);
    QTextOption opcion(alignment() & Qt::AlignHorizontal_Mask);
    opcion.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(opcion);
    const qreal alto = QFontMetricsF(font()).height();
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(caja.width());
        l.setPosition(QPointF(0, y));
        y += alto;
    }
    layout.endLayout();
    p.setClipRect(caja);
    p.setPen(palette().color(foregroundRole()));
    layout.draw(&p, caja.topLeft());
}

static QPointF enTwips(const QMouseEvent* e) { return e->position() * twipsPorPixel; }

void Etiqueta::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton)
        presionIzquierda_ = true;
    emit presion(e->button(), enTwips(e));
}

void Etiqueta::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton && presionIzquierda_) {
        presionIzquierda_ = false;
        if (rect().contains(e->position().toPoint()))
            emit clic();
    }
}

void Etiqueta::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emit movimiento(enTwips(e));
}

QSvgRenderer* rendererDe(const QString& recurso) {
    static QHash<QString, QSvgRenderer*> cache;
    auto it = cache.find(recurso);
    if (it != cache.end())
        return *it;
    // Kept for the life of the program; the application deletes it at the end.
    auto* r = new QSvgRenderer(recurso, QCoreApplication::instance());
    cache.insert(recurso, r);
    return r;
}

Imagen::Imagen(Ventana* ventana, const QString& nombre, const QString& recurso)
    : Etiqueta(ventana, nombre) {
    ponerImagen(recurso);
}

void Imagen::ponerImagen(const QString& recurso) {
    if (recurso == recurso_)
        return;
    recurso_ = recurso;
    setAccessibleName(recurso.isEmpty() ? QString() : nombre());
    update();
}

void Imagen::ponerEstirar(bool si) {
    estirar_ = si;
    update();
}

void Imagen::ponerCentrada(bool si) {
    centrada_ = si;
    update();
}

QRectF Imagen::dibujo() const {
    if (recurso_.isEmpty())
        return {};
    if (estirar_)
        return QRectF(rect());
    const QSizeF propio(rendererDe(recurso_)->defaultSize());
    QPointF esquina(0, 0);
    if (centrada_) {
        esquina.setX(std::max(0.0, (width() - propio.width()) / 2));
        esquina.setY(std::max(0.0, (height() - propio.height()) / 2));
    }
    return QRectF(esquina, propio);
}

QSizeF Imagen::tamanoPropio() const {
    if (recurso_.isEmpty())
        return {};
    return QSizeF(rendererDe(recurso_)->defaultSize()) * twipsPorPixel;
}

void Imagen::paintEvent(QPaintEvent*) {
    if (recurso_.isEmpty())
        return;
    QSvgRenderer* r = rendererDe(recurso_);
    if (!r->isValid())
        return;
    QPainter p(this);
    r->render(&p, dibujo());
}
