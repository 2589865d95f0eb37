/*
 * Test fixture and helpers that drive screens without a real display. SetUp puts timers in manual
 * mode and installs the fixture's display, dialogs and a fresh screen registry on the platform.
 * TearDown removes them, flushes deferred deletes and fails on any window left visible. Mouse
 * helpers send synthetic presses straight to the widget under a point. Timer helpers fire named
 * Temporizador children by hand, and Reloj replays them in due-time order over simulated
 * milliseconds.
 */
#include "prueba.h"

#include <QLabel>

#include "botones.h"
#include "etiqueta.h"
#include "plataforma.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QMouseEvent>
#include <QCloseEvent>
#include <QtTest/qtestspontaneevent.h>

void PruebaVentanas::SetUp() {
    Temporizador::ponerManual(true);
    plataforma::ponerDisplay(&display_);
    plataforma::ponerDialogos(&dialogos);
    // The registry's callback only counts terminations in the fixture.
    registro = std::make_unique<RegistroPantallas>([this] { ++terminaciones; });
    plataforma::ponerRegistro(registro.get());
}

// Swapping the unique_ptr destroys the old registry. The platform is pointed at the new one before
// registrar() runs, so that registrations land there.
void PruebaVentanas::nuevoRegistro() {
    registro = std::make_unique<RegistroPantallas>([this] { ++terminaciones; });
    plataforma::ponerRegistro(registro.get());
    registrar();
}

QWidget* PruebaVentanas::en(const QWidget* w, const QString& nombre) {
    QWidget* c = buscar(w, nombre);
    EXPECT_NE(c, nullptr) << nombre.toStdString();
    return c;
}

QString PruebaVentanas::textoDe(const QWidget* w, const QString& nombre) { return texto(en(w, nombre)); }

bool PruebaVentanas::seVe(const QWidget* w, const QString& nombre) { return visible(en(w, nombre)); }

void PruebaVentanas::TearDown() {
    // The registry is destroyed before the platform's pointer to it is cleared.
    registro.reset();
    plataforma::ponerRegistro(nullptr);
    plataforma::ponerDialogos(nullptr);
    plataforma::ponerDisplay(nullptr);
    // Windows closed during the test are deleted by the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            ADD_FAILURE() << "window left open: " << w->objectName().toStdString();
}

QWidget* ventana(const QString& id) { return plataforma::registro().ventana(id); }

QWidget* buscar(const QWidget* ventana, const QString& nombre) {
    if (!ventana)
        return nullptr;
    return ventana->findChild<QWidget*>(nombre);
}

Control* controlDe(const QWidget* v, const QString& nombre) {
    auto* vent = qobject_cast<const Ventana*>(v);
    return vent ? vent->control(nombre) : nullptr;
}

// Each measure must equal the recorded twip value times its axis ratio; for example, izquierda
// 1420 with rx 1.6 gives 2272. The font size scales with ry and is checked only when puntos is
// positive.
void comprobarMedida(const QWidget* ventana, const Medida& m, double rx, double ry) {
    SCOPED_TRACE(m.nombre);
    Control* c = controlDe(ventana, QLatin1String(m.nombre));
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->izquierda(), m.izquierda * rx);
    EXPECT_DOUBLE_EQ(c->arriba(), m.arriba * ry);
    EXPECT_DOUBLE_EQ(c->ancho(), m.ancho * rx);
    EXPECT_DOUBLE_EQ(c->alto(), m.alto * ry);
    if (m.puntos > 0) {
        ASSERT_TRUE(c->puntos());
        EXPECT_DOUBLE_EQ(*c->puntos(), m.puntos * ry);
    }
}

Temporizador* temporizador(const QWidget* ventana, const QString& nombre) {
    return ventana ? ventana->findChild<Temporizador*>(nombre) : nullptr;
}

// Fires synchronously, veces times in a row. A missing timer is one failure and fires nothing.
void disparar(const QWidget* ventana, const QString& timer, int veces) {
    Temporizador* t = temporizador(ventana, timer);
    if (!t) {
        ADD_FAILURE() << "no timer " << timer.toStdString();
        return;
    }
    for (int i = 0; i < veces; ++i)
        t->disparar();
}

static bool comprobarVisible(QWidget* w) {
    if (!w) {
        ADD_FAILURE() << "no such widget";
        return false;
    }
    if (!w->isVisible()) {
        ADD_FAILURE() << "widget not visible: " << w->objectName().toStdString();
        return false;
    }
    return true;
}

static void enviar(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
    // sendEvent delivers at once to this very widget, with no hit testing, so a covered widget
    // still receives the event.
    QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), b, bs, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void clic(QWidget* w) {
    if (!comprobarVisible(w))
        return;
    const QPoint c = w->rect().center();
    enviar(w, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    enviar(w, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
}

void presionar(QWidget* w, Qt::MouseButton boton, QPoint en) {
    if (!comprobarVisible(w))
        return;
    // A negative x means no point was given, and the centre is used.
    const QPoint p = en.x() < 0 ? w->rect().center() : en;
    enviar(w, QEvent::MouseButtonPress, p, boton, boton);
    enviar(w, QEvent::MouseButtonRelease, p, boton, Qt::NoButton);
}

void presionarEn(QWidget* ventana, QPoint pixeles, Qt::MouseButton boton) {
    if (!comprobarVisible(ventana))
        return;
    // childAt gives the topmost visible child under the point, as a real click would reach. Over
    // bare background the window itself takes the press, with the point mapped into the target's
    // coordinates.
    QWidget* destino = ventana->childAt(pixeles);
    if (!destino)
        destino = ventana;
    presionar(destino, boton, destino->mapFrom(ventana, pixeles));
}

void moverSobre(QWidget* w, QPoint en) {
    if (!comprobarVisible(w))
        return;
    enviar(w, QEvent::MouseMove, en, Qt::NoButton, Qt::NoButton);
}

QString texto(const QWidget* w) {
    if (auto* e = qobject_cast<const Etiqueta*>(w))
        return e->texto();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return {};
}

bool visible(const QWidget* w) { return w && w->isVisible(); }

QStringList etiquetasSobre(const QWidget* ventana, QRect zona) {
    QStringList sobre;
    for (const QLabel* l : ventana->findChildren<QLabel*>()) {
        // Labels that let mouse events through, and lblPrueba, are ignored, so only labels that
        // would catch a press count.
        if (!l->isVisible() || l->testAttribute(Qt::WA_TransparentForMouseEvents) ||
            l->objectName() == QLatin1String("lblPrueba"))
            continue;
        const QRect r(l->mapTo(ventana, QPoint(0, 0)), l->size());
        if (r.intersects(zona))
            sobre << l->objectName();
    }
    return sobre;
}

// Uses a fixed 15 twips per pixel; for example, (1500, 300, 150, 45) twips gives (100, 20, 10, 3)
// pixels.
QRectF enPixeles(const QRectF& twips) { return {twips.topLeft() / 15, twips.size() / 15}; }

QRectF dibujoEnVentana(const QWidget* ventana, const Imagen* imagen) {
    return imagen->caja().translated(imagen->mapTo(ventana, QPoint(0, 0)));
}

QStringList etiquetasSobreElDibujo(const QWidget* ventana, const Imagen* imagen) {
    // The picture drawn alone, where it stands in its box.
    QImage dibujo(imagen->size(), QImage::Format_ARGB32_Premultiplied);
    dibujo.fill(Qt::transparent);
    {
        QPainter p(&dibujo);
        p.setClipRect(imagen->caja());
        rendererDe(imagen->imagen())->render(&p, imagen->dibujo());
    }
    const QPoint origen = imagen->mapTo(ventana, QPoint(0, 0));
    QStringList sobre;
    for (const QLabel* l : ventana->findChildren<QLabel*>()) {
        if (!l->isVisible() || qobject_cast<const Imagen*>(l) || l->objectName() == QLatin1String("lblPrueba"))
            continue;
        // The label's rectangle is moved into the picture's coordinates and cut to the image. An
        // empty result skips the scan, and the scan stops at the first inked pixel.
        const QRect r = QRect(l->mapTo(ventana, QPoint(0, 0)) - origen, l->size()) & dibujo.rect();
        bool tapa = false;
        for (int y = r.top(); y <= r.bottom() && !tapa; ++y)
            for (int x = r.left(); x <= r.right() && !tapa; ++x)
                tapa = qAlpha(dibujo.pixel(x, y)) > 0;
        if (tapa)
            sobre << l->objectName();
    }
    return sobre;
}

int esperarDibujosDescubiertos(const QWidget* ventana) {
    int vistas = 0;
    for (const Imagen* i : ventana->findChildren<Imagen*>()) {
        if (!i->isVisible())
            continue;
        ++vistas;
        EXPECT_TRUE(etiquetasSobreElDibujo(ventana, i).isEmpty())
            << i->objectName().toStdString() << ": " << etiquetasSobreElDibujo(ventana, i).join(' ').toStdString();
    }
    return vistas;
}

// Checks each visible label with non-blank text: it must be fully laid out, with ink inside the
// contents rect vertically and within one pixel sideways, and, unless named in menores, drawn in
// its own font. Returns how many labels were checked.
int esperarTextosEnteros(const QWidget* ventana, const QStringList& menores) {
    int vistas = 0;
    for (const Etiqueta* e : ventana->findChildren<Etiqueta*>()) {
        if (!e->isVisible() || e->text().trimmed().isEmpty())
            continue;
        ++vistas;
        SCOPED_TRACE(e->objectName().toStdString());
        const Etiqueta::Trazado& t = e->trazado();
        const QRectF caja(e->contentsRect());
        EXPECT_TRUE(t.entera);
        EXPECT_GE(t.tinta.top(), caja.top());
        EXPECT_LE(t.tinta.bottom(), caja.bottom());
        EXPECT_GE(t.tinta.left(), caja.left() - 1);
        EXPECT_LE(t.tinta.right(), caja.right() + 1);
        if (!menores.contains(e->objectName())) {
            EXPECT_EQ(t.fuente, e->font());
        }
    }
    return vistas;
}

bool minimizada(const QWidget* v) { return v && (v->windowState() & Qt::WindowMinimized); }
bool maximizada(const QWidget* v) { return v && (v->windowState() & Qt::WindowMaximized); }

void cerrarPorTitulo(QWidget* ventana) {
    if (!comprobarVisible(ventana))
        return;
    // A close event marked as coming from the window system, as the title
    // bar's button sends it (sendEvent would clear that mark).
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(ventana, &e);
}

// The clock starts at 0, with each timer first due one interval later.
Reloj::Reloj(const QWidget* ventana) {
    for (Temporizador* t : ventana->findChildren<Temporizador*>())
        prox_.push_back({t, t->intervalo()});
}

// The shift is kept for later ticks, since each tick adds the interval to the shifted time.
void Reloj::desfasar(const QString& timer, int ms) {
    for (Prox& p : prox_)
        if (p.t->objectName() == timer)
            p.cuando += ms;
}

// Repeatedly fires the timer with the earliest due time not past ahora_ + ms, so a short timer can
// fire several times in one call. Ties go to the earlier timer in the list, because the comparison
// is strict. A zero interval still advances by 1 ms, so the loop ends.
void Reloj::avanzar(int ms) {
    const long long hasta = ahora_ + ms;
    for (;;) {
        Prox* siguiente = nullptr;
        for (Prox& p : prox_)
            if (p.cuando <= hasta && (!siguiente || p.cuando < siguiente->cuando))
                siguiente = &p;
        if (!siguiente)
            break;
        ahora_ = siguiente->cuando;
        siguiente->t->disparar();
        siguiente->cuando += std::max(1, siguiente->t->intervalo());
    }
    ahora_ = hasta;
}
