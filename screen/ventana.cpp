#include "ventana.h"

#include "plataforma.h"

#include <QCloseEvent>

Ventana::Ventana(const QString& nombre) : QWidget(nullptr) {
    setObjectName(nombre);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Control* Ventana::control(const QString& nombre) const {
    for (Control* c : controles_)
        if (c->nombre() == nombre)
            return c;
    return nullptr;
}

void Ventana::tamaño() {
    if (escalado_)
        return;
    escalado_.emplace();
    escalado_->aplicar(controles_, plataforma::display().twips(), opcionesEscala);
}

void Ventana::ponerColorFondo(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
}

void Ventana::closeEvent(QCloseEvent* e) {
    // A close that the program asks for (the registry closing a window) always
    // goes through; one from the title bar is the window's own business.
    if (e->spontaneous() && !alCerrarPorTitulo()) {
        e->ignore();
        return;
    }
    e->accept();
    emit cerrada();
}
