#include "botones.h"

#include "etiqueta.h"
#include "ventana.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

BotonImagen::BotonImagen(Ventana* ventana, const QString& nombre, const QString& texto,
                         const QString& recurso)
    : QToolButton(ventana), Control(this, ventana, nombre) {
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
    ponerTexto(texto);
    ponerImagen(recurso);
}

void BotonImagen::ponerTexto(const QString& texto) {
    setText(texto);
    if (texto.isEmpty())
        setAccessibleName(nombre());
    else {
        QString limpio = texto;
        limpio.remove(QChar('&'));
        setAccessibleName(limpio);
    }
    setToolButtonStyle(recurso_.isEmpty() ? Qt::ToolButtonTextOnly
                       : texto.isEmpty()  ? Qt::ToolButtonIconOnly
                                          : Qt::ToolButtonTextUnderIcon);
}

void BotonImagen::ponerImagen(const QString& recurso) {
    recurso_ = recurso;
    ponerTexto(text());
    actualizarIcono();
}

void BotonImagen::resizeEvent(QResizeEvent* e) {
    QToolButton::resizeEvent(e);
    actualizarIcono();
}

void BotonImagen::mousePressEvent(QMouseEvent* e) {
    QToolButton::mousePressEvent(e);
    e->accept();
}

void BotonImagen::actualizarIcono() {
    if (recurso_.isEmpty()) {
        setIcon(QIcon());
        return;
    }
    QSvgRenderer* r = rendererDe(recurso_);
    const int texto = text().isEmpty() ? 0 : fontMetrics().height() + 4;
    QSize caja(std::max(1, width() - 8), std::max(1, height() - 8 - texto));
    QSize propio = r->defaultSize();
    if (propio.isEmpty())
        propio = caja;
    const QSize icono = propio.scaled(caja, Qt::KeepAspectRatio);
    if (icono == iconSize() && !icon().isNull())
        return;
    const qreal dpr = devicePixelRatioF();
    QPixmap pm(icono * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    r->render(&p, QRectF(QPointF(0, 0), QSizeF(icono)));
    p.end();
    setIconSize(icono);
    setIcon(QIcon(pm));
}

Casilla::Casilla(Ventana* ventana, const QString& nombre, const QString& texto)
    : QCheckBox(texto, ventana), Control(this, ventana, nombre) {}

void Casilla::ponerOpaca(bool si) { setAutoFillBackground(si); }

void Casilla::mousePressEvent(QMouseEvent* e) {
    QCheckBox::mousePressEvent(e);
    e->accept();
}

Opcion::Opcion(Ventana* ventana, const QString& nombre, const QString& texto)
    : QRadioButton(texto, ventana), Control(this, ventana, nombre) {}

void Opcion::ponerOpaca(bool si) { setAutoFillBackground(si); }

void Opcion::desmarcar() {
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void Opcion::mousePressEvent(QMouseEvent* e) {
    QRadioButton::mousePressEvent(e);
    e->accept();
}
