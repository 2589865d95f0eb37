#include "registro_pantallas.h"

#include "ventana.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

RegistroPantallas::RegistroPantallas(std::function<void()> terminar)
    : terminar_(std::move(terminar)) {}

RegistroPantallas::~RegistroPantallas() {
    for (auto& v : ventanas_)
        delete v.data();
}

void RegistroPantallas::registrar(const QString& id, Fabrica fabrica) {
    fabricas_.insert(id, std::move(fabrica));
}

Ventana* RegistroPantallas::existente(const QString& id) const {
    auto it = ventanas_.find(id);
    return it == ventanas_.end() ? nullptr : it->data();
}

Ventana* RegistroPantallas::obtener(const QString& id) {
    if (Ventana* v = existente(id))
        return v;
    auto f = fabricas_.find(id);
    if (f == fabricas_.end())
        return nullptr;  // a screen this build (or test) does not hold
    Ventana* v = (*f)();
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    ventanas_.insert(id, v);
    // A window closed through its own title bar leaves the registry at once.
    QObject::connect(v, &Ventana::cerrada, v, [this, id, v] {
        if (existente(id) == v) {
            ventanas_.remove(id);
            v->deleteLater();
        }
    });
    ++cargas_[id];
    v->cargar();
    return existente(id);  // the load may have closed it again
}

namespace {
// The size an example screen takes when the student restores it, or under a
// window manager that does not maximise: most of the display, centred, and
// placed by the corner of its frame, so that its title bar stays on the
// display within reach.
void ponerTamanoNormal(QWidget* v) {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect zona = s->availableGeometry();
    const QSize normal = zona.size() * 0.85;
    v->resize(normal);
    v->move(zona.topLeft() +
            QPoint((zona.width() - normal.width()) / 2, (zona.height() - normal.height()) / 2));
}
}  // namespace

void RegistroPantallas::mostrarVentana(Ventana* v, bool primerPlano) {
    // An example screen (and the menu) is always in view maximised: shown from
    // hidden, and when shown while minimised. Making a minimised window
    // visible leaves it minimised.
    if (v->abreMaximizada() && (!v->isVisible() || primerPlano)) {
        if (!v->isVisible())
            ponerTamanoNormal(v);
        v->setWindowState((v->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    } else if (primerPlano && (v->windowState() & Qt::WindowMinimized)) {
        // A side window that the window manager let the student minimise
        // comes back when its button is pressed again.
        v->setWindowState(v->windowState() & ~Qt::WindowMinimized);
    }
    if (!v->isVisible())
        v->show();
    if (primerPlano) {
        v->raise();
        v->activateWindow();
    }
}

void RegistroPantallas::mostrar(const QString& id) {
    if (Ventana* v = obtener(id))
        mostrarVentana(v, true);
}

void RegistroPantallas::hacerVisible(const QString& id) {
    if (Ventana* v = obtener(id))
        mostrarVentana(v, false);
}

void RegistroPantallas::hacerInvisible(const QString& id) {
    if (Ventana* v = obtener(id))
        v->hide();
}

void RegistroPantallas::ocultar(const QString& id) { hacerInvisible(id); }

void RegistroPantallas::minimizar(const QString& id) {
    if (Ventana* v = obtener(id))
        v->setWindowState((v->windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
}

void RegistroPantallas::maximizar(const QString& id) {
    if (Ventana* v = obtener(id))
        v->setWindowState((v->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void RegistroPantallas::alFrente(const QString& id) {
    if (Ventana* v = existente(id)) {
        v->raise();
        v->activateWindow();
    }
}

void RegistroPantallas::cerrar(const QString& id) {
    Ventana* v = existente(id);
    ventanas_.remove(id);
    if (!v)
        return;
    // The window may be closing itself from one of its own handlers: hide it
    // now and let the event loop delete it once that handler has returned.
    v->hide();
    v->deleteLater();
}

bool RegistroPantallas::existe(const QString& id) const { return existente(id) != nullptr; }

QWidget* RegistroPantallas::ventana(const QString& id) const { return existente(id); }

void RegistroPantallas::terminarPrograma() {
    if (terminar_)
        terminar_();
    else
        QCoreApplication::exit(0);
}
