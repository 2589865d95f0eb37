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

void RegistroPantallas::mostrarVentana(Ventana* v, bool primerPlano) {
    // An example screen (and the menu) is always in view maximised: shown from
    // hidden, and when shown while minimised. Making a minimised window
    // visible leaves it minimised.
    if (v->abreMaximizada() && (!v->isVisible() || primerPlano)) {
        // Its normal size fills the display too, for a window manager that
        // does not maximise or a student who restores the window.
        if (!v->isVisible())
            if (const QScreen* s = QGuiApplication::primaryScreen())
                v->setGeometry(s->availableGeometry());
        v->setWindowState((v->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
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
