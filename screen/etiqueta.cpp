#include "etiqueta.h"

#include "ventana.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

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
    if (estirar_)
        r->render(&p, QRectF(rect()));
    else
        r->render(&p, QRectF(QPointF(0, 0), QSizeF(r->defaultSize())));
}
