#include "botones.h"

#include "accesible.h"
#include "etiqueta.h"
#include "ventana.h"

#include <QApplication>
#include <QIconEngine>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

// A picture of the program's resources as a button's icon. It is drawn when
// the button is painted, at the size it is painted, and kept in the toolkit's
// pixmap cache: a button that is never shown never draws it, a button resized
// while its window is set up draws it once, and the buttons that show the same
// picture at the same size (the toolbars of every screen) share one drawing.
class IconoSvg : public QIconEngine {
public:
    explicit IconoSvg(const QString& recurso) : recurso_(recurso) {}
    QIconEngine* clone() const override { return new IconoSvg(recurso_); }

    QSize actualSize(const QSize& tam, QIcon::Mode, QIcon::State) override {
        const QSize propio = rendererDe(recurso_)->defaultSize();
        return propio.isEmpty() ? tam : propio.scaled(tam, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& tam, QIcon::Mode modo, QIcon::State estado) override {
        const QString clave = QStringLiteral("icono:%1:%2x%3:%4")
                                  .arg(recurso_)
                                  .arg(tam.width())
                                  .arg(tam.height())
                                  .arg(int(modo));
        QPixmap pm;
        if (QPixmapCache::find(clave, &pm))
            return pm;
        if (modo != QIcon::Normal) {
            // Disabled and selected looks as the style makes them from the picture.
            QStyleOption opcion;
            opcion.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(modo, pixmap(tam, QIcon::Normal, estado),
                                                            &opcion);
        } else {
            pm = QPixmap(tam.expandedTo(QSize(1, 1)));
            pm.fill(Qt::transparent);
            const QSizeF dibujo = actualSize(tam, modo, estado);
            QPainter p(&pm);
            rendererDe(recurso_)->render(
                &p, QRectF(QPointF((tam.width() - dibujo.width()) / 2, (tam.height() - dibujo.height()) / 2),
                           dibujo));
        }
        QPixmapCache::insert(clave, pm);
        return pm;
    }

    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override {
        const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(r.size() * dpr, modo, estado);
        pm.setDevicePixelRatio(dpr);
        p->drawPixmap(r, pm);
    }

private:
    QString recurso_;
};

// Check boxes and option buttons draw their box and circle in proportion to
// their text: the style's indicator, made for the standard font, grows with
// a larger font (never shrinks), and so does its gap to the caption.
class EstiloIndicadores : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int propio = QProxyStyle::pixelMetric(m, o, w);
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: {
            if (!w)
                return propio;
            const int estandar = QFontInfo(QApplication::font()).pixelSize();
            const int suyo = QFontInfo(w->font()).pixelSize();
            if (estandar <= 0 || suyo <= estandar)
                return propio;
            return qRound(double(propio) * suyo / estandar);
        }
        default:
            return propio;
        }
    }
};

// One for the whole program, on the application's own style.
QStyle* estiloIndicadores() {
    static QPointer<EstiloIndicadores> estilo;
    if (!estilo) {
        estilo = new EstiloIndicadores(QApplication::style()->name());
        estilo->setParent(QApplication::instance());
    }
    return estilo;
}

}  // namespace

BotonImagen::BotonImagen(Ventana* ventana, const QString& nombre, const QString& texto,
                         const QString& recurso)
    : QToolButton(ventana), Control(this, ventana, nombre) {
    instalarAccesibilidad();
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
    ajustarLeyenda();
}

void BotonImagen::encogerHastaCaber() {
    if (!puntos())
        return;
    double p = *puntos();
    while (p > 6 && sizeHint().width() > width()) {
        p -= 0.25;
        ponerPuntos(p);
    }
}

void BotonImagen::ponerImagen(const QString& recurso) {
    const bool otra = recurso != recurso_ || icon().isNull() != recurso.isEmpty();
    recurso_ = recurso;
    if (otra)
        setIcon(recurso_.isEmpty() ? QIcon() : QIcon(new IconoSvg(recurso_)));
    ponerTexto(text());  // the button's style and the picture's size follow
}

void BotonImagen::resizeEvent(QResizeEvent* e) {
    QToolButton::resizeEvent(e);
    ajustarLeyenda();
}

void BotonImagen::changeEvent(QEvent* e) {
    QToolButton::changeEvent(e);
    // The layout scaling gives the font after the size: the caption's room
    // is worked out again with the font it now has.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        ajustarLeyenda();
}

void BotonImagen::mousePressEvent(QMouseEvent* e) {
    QToolButton::mousePressEvent(e);
    e->accept();
}

void BotonImagen::ajustarLeyenda() {
    if (ajustando_)
        return;
    if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon && puntos() && ancho() > 0) {
        // The style cuts a caption that is wider than the button less its frame.
        QStyleOptionToolButton opcion;
        initStyleOption(&opcion);
        const int sitio = width() - 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, this);
        ajustando_ = true;  // each smaller font comes back here as a font change
        for (double p = *puntos(); p > 6 && fontMetrics().horizontalAdvance(text()) > sitio;) {
            p -= 0.25;
            ponerPuntos(p);
        }
        ajustando_ = false;
    }
    actualizarIcono();
}

void BotonImagen::actualizarIcono() {
    // Only the size: the picture itself is drawn when the button is painted.
    if (recurso_.isEmpty())
        return;
    QSize caja;
    if (text().isEmpty()) {
        caja = QSize(width() - 8, height() - 8);
    } else {
        // What the style leaves of the button for the picture: the size it
        // asks for a picture with its caption (as QToolButton's size hint
        // works it out: the picture, 4 pixels, the caption's line in the
        // font the button has now, and the style's margins) with no picture.
        QStyleOptionToolButton opcion;
        initStyleOption(&opcion);
        const int leyenda = 4 + fontMetrics().size(Qt::TextShowMnemonic, text()).height();
        caja = size() - style()->sizeFromContents(QStyle::CT_ToolButton, &opcion, QSize(0, leyenda), this);
    }
    caja = caja.expandedTo(QSize(1, 1));
    QSize propio = rendererDe(recurso_)->defaultSize();
    if (propio.isEmpty())
        propio = caja;
    const QSize icono = propio.scaled(caja, Qt::KeepAspectRatio);
    if (icono != iconSize())
        setIconSize(icono);
}

Casilla::Casilla(Ventana* ventana, const QString& nombre, const QString& texto)
    : QCheckBox(texto, ventana), Control(this, ventana, nombre) {
    instalarAccesibilidad();
    setStyle(estiloIndicadores());
}

void Casilla::ponerOpaca(bool si) { setAutoFillBackground(si); }

void Casilla::mousePressEvent(QMouseEvent* e) {
    QCheckBox::mousePressEvent(e);
    e->accept();
}

Opcion::Opcion(Ventana* ventana, const QString& nombre, const QString& texto)
    : QRadioButton(texto, ventana), Control(this, ventana, nombre) {
    instalarAccesibilidad();
    setStyle(estiloIndicadores());
}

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
