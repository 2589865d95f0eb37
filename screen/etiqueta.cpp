#include "etiqueta.h"

#include <algorithm>

#include "ventana.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QSvgRenderer>
#include <QTextLayout>
#include <optional>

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

void Etiqueta::ponerSitioDeBorde(bool si) {
    sitioDeBorde_ = si;
    composicion_.reset();
    update();
}

void Etiqueta::ponerAlineacion(Qt::Alignment horizontal) {
    setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

namespace {

// One way of laying the text out: lines one font height apart, with no
// leading between them, as the design's labels were drawn, so that a label
// sized to hold its lines shows the last one whole.
struct Disposicion {
    std::unique_ptr<QTextLayout> layout;
    qreal altoLinea = 0;
    int lineas = 0;  // up to the last line with a glyph; blank lines after it do not count
    QRectF tinta;    // what the glyphs cover, from the layout's corner
};

Disposicion disponer(const QString& texto, const QFont& fuente, qreal ancho, Qt::Alignment alineacion,
                     bool ajustar, QPaintDevice* dispositivo) {
    Disposicion d;
    d.layout = std::make_unique<QTextLayout>(texto, fuente, dispositivo);
    QTextOption opcion(alineacion & Qt::AlignHorizontal_Mask);
    opcion.setWrapMode(ajustar ? QTextOption::WordWrap : QTextOption::ManualWrap);
    d.layout->setTextOption(opcion);
    d.altoLinea = QFontMetricsF(fuente, dispositivo).height();
    d.layout->beginLayout();
    qreal y = 0;
    for (QTextLine l = d.layout->createLine(); l.isValid(); l = d.layout->createLine()) {
        l.setLineWidth(ancho);
        l.setPosition(QPointF(0, y));
        y += d.altoLinea;
    }
    d.layout->endLayout();
    for (int i = 0; i < d.layout->lineCount(); ++i) {
        QRectF tinta;
        for (const QGlyphRun& corrida : d.layout->lineAt(i).glyphRuns()) {
            const QRawFont letra = corrida.rawFont();
            const QList<quint32> glifos = corrida.glyphIndexes();
            const QList<QPointF> lugares = corrida.positions();
            for (qsizetype k = 0; k < glifos.size() && k < lugares.size(); ++k) {
                const QRectF g = letra.boundingRect(glifos[k]);
                if (!g.isEmpty())
                    tinta |= g.translated(lugares[k]);
            }
        }
        if (tinta.isEmpty())
            continue;
        d.tinta |= tinta;
        d.lineas = i + 1;
    }
    return d;
}

// Where the lines' corner goes so that the text shows whole in `caja`, the
// label inside its border, starting from where the alignment puts it.
std::optional<QPointF> situar(const Disposicion& d, QPointF alineado, const QRectF& caja) {
    // A glyph may lean a hair past the edge of its box (italics); a pixel
    // left or right is not a cut letter.
    constexpr qreal holgura = 1;
    const auto tintaEn = [&](QPointF o) { return d.tinta.translated(o); };
    const auto cabeHorizontal = [&](QPointF o) {
        const QRectF t = tintaEn(o);
        return t.left() >= caja.left() - holgura && t.right() <= caja.right() + holgura;
    };
    const auto tintaDentro = [&](QPointF o) {
        const QRectF t = tintaEn(o);
        return cabeHorizontal(o) && t.top() >= caja.top() && t.bottom() <= caja.bottom();
    };
    if (!cabeHorizontal(alineado))
        return std::nullopt;
    QPointF o = alineado;
    const qreal alto = d.lineas * d.altoLinea;
    if (alineado.y() + alto > caja.bottom() + 1e-6) {
        // The lines do not fit under the top margin. If they fit the label,
        // one is centred on it and several rise only as far as needed; if
        // not, one is centred and several start at the top.
        if (d.lineas == 1)
            o.setY(caja.center().y() - alto / 2);
        else
            o.setY(alto <= caja.height() ? caja.bottom() - alto : caja.top());
    }
    // Glyphs that reach past their lines (brackets, a taller line's ascent)
    // are brought inside, as far as the room on the other side allows.
    const QRectF t = tintaEn(o);
    if (t.bottom() > caja.bottom())
        o.ry() -= t.bottom() - caja.bottom();
    else if (t.top() < caja.top())
        o.ry() += caja.top() - t.top();
    if (tintaDentro(o))
        return o;
    return std::nullopt;
}

}  // namespace

struct Etiqueta::Composicion {
    // What the drawing was made for.
    QString texto;
    QFont fuente;
    QSize tamano;
    Qt::Alignment alineacion;
    bool ajustar = false;
    int marco = 0, sangria = 0;
    // The drawing.
    std::unique_ptr<QTextLayout> layout;
    Trazado trazado;
    QRectF caja;
};

const Etiqueta::Trazado& Etiqueta::trazado() const { return composicion().trazado; }

const Etiqueta::Composicion& Etiqueta::composicion() const {
    const QString mostrado = text();
    if (const Composicion* c = composicion_.get();
        c && c->texto == mostrado && c->fuente == font() && c->tamano == size() &&
        c->alineacion == alignment() && c->ajustar == wordWrap() && c->marco == frameWidth() &&
        c->sangria == indent())
        return *c;
    auto n = std::make_shared<Composicion>();
    n->texto = mostrado;
    n->fuente = font();
    n->tamano = size();
    n->alineacion = alignment();
    n->ajustar = wordWrap();
    n->marco = frameWidth();
    n->sangria = indent();
    n->caja = QRectF(contentsRect());
    // Without its border, a label that keeps the border's place lays its text
    // out as if the line were there.
    const int lineaBorde = 1;
    const bool comoConBorde = frameWidth() > 0 || sitioDeBorde_;
    if (sitioDeBorde_ && frameWidth() == 0)
        n->caja.adjust(lineaBorde, lineaBorde, -lineaBorde, -lineaBorde);
    composicion_ = n;
    if (mostrado.isEmpty())
        return *n;

    QString lineas = mostrado;
    lineas.replace(QChar('\n'), QChar::LineSeparator);
    auto* dispositivo = const_cast<Etiqueta*>(this);
    // A bordered label keeps the text half an "x" off the border on its aligned sides.
    const auto alineadaPara = [&](const QFont& f) {
        QRectF r = n->caja;
        if (indent() < 0 && comoConBorde) {
            const qreal m = QFontMetrics(f, dispositivo).horizontalAdvance(QChar('x')) / 2;
            if (alignment() & Qt::AlignLeft)
                r.setLeft(r.left() + m);
            if (alignment() & Qt::AlignRight)
                r.setRight(r.right() - m);
            if (alignment() & Qt::AlignTop)
                r.setTop(r.top() + m);
        }
        return r;
    };
    const auto intentar = [&](const QFont& f) -> std::optional<std::pair<Disposicion, QPointF>> {
        const QRectF alineada = alineadaPara(f);
        Disposicion d = disponer(lineas, f, alineada.width(), alignment(), wordWrap(), dispositivo);
        const std::optional<QPointF> o = situar(d, alineada.topLeft(), n->caja);
        if (!o)
            return std::nullopt;
        return std::make_pair(std::move(d), *o);
    };
    const auto tomar = [&](std::pair<Disposicion, QPointF>& r, const QFont& f, bool entera) {
        n->trazado.enSuSitio = f == font() && r.second == alineadaPara(f).topLeft();
        n->trazado.fuente = f;
        n->trazado.origen = r.second;
        n->trazado.tinta = r.first.tinta.translated(r.second);
        n->trazado.lineas = r.first.lineas;
        n->trazado.entera = entera;
        n->layout = std::move(r.first.layout);
    };

    const QFont propia = font();
    if (auto r = intentar(propia)) {
        tomar(*r, propia, true);
        return *n;
    }
    // Smaller in quarter-point steps, as far as needed and no further than half the size.
    const qreal puntos = propia.pointSizeF();
    for (qreal p = puntos - 0.25; puntos > 0 && p >= puntos / 2; p -= 0.25) {
        QFont menor = propia;
        menor.setPointSizeF(p);
        if (auto r = intentar(menor)) {
            tomar(*r, menor, true);
            return *n;
        }
    }
    // Nothing shows it whole: the label's own font where the alignment puts it.
    const QRectF alineada = alineadaPara(propia);
    std::pair<Disposicion, QPointF> r{
        disponer(lineas, propia, alineada.width(), alignment(), wordWrap(), dispositivo), alineada.topLeft()};
    tomar(r, propia, false);
    return *n;
}

void Etiqueta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    const Composicion& d = composicion();
    if (!d.layout)
        return;
    p.setClipRect(d.caja);
    p.setPen(palette().color(foregroundRole()));
    d.layout->draw(&p, d.trazado.origen);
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

namespace {

// What the layout scaling recorded of a picture it scaled without stretching:
// its window's scaling and the picture's row, or nothing.
std::pair<const Escalado*, const Escalado::Fila*> registroDe(const Imagen* i) {
    const auto* v = qobject_cast<const Ventana*>(i->parentWidget());
    const Escalado* e = v ? v->escalado() : nullptr;
    if (!e || i->escala() != Escala::SinEstirar)
        return {nullptr, nullptr};
    const Escalado::Fila* f = e->fila(i);
    return {f ? e : nullptr, f};
}

}  // namespace

bool Imagen::estirar() const { return !registroDe(this).second; }

QRectF Imagen::caja() const {
    const auto [e, f] = registroDe(this);
    if (!f)
        return QRectF(rect());
    // From the drawing's place in twips rather than the box's whole pixels, so
    // that drawings that meet in twips meet on the screen.
    const QRectF d = e->dibujo(*f);
    return QRectF(d.topLeft() / twipsPorPixel - QPointF(pos()), d.size() / twipsPorPixel);
}

QRectF Imagen::dibujo() const {
    if (recurso_.isEmpty())
        return {};
    const auto [e, f] = registroDe(this);
    if (!f)
        return QRectF(rect());
    return QRectF(caja().topLeft(), QSizeF(rendererDe(recurso_)->defaultSize()) * e->aumento);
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
    p.setClipRect(caja());
    r->render(&p, dibujo());
}
