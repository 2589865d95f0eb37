#include "ventana_lateral.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>

VentanaLateral::VentanaLateral(const QString& nombre, const QString& titulo) : Ventana(nombre) {
    ponerAbreMaximizada(false);
    setWindowTitle(titulo);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(aPixeles(ancho), aPixeles(alto));
}

QPoint VentanaLateral::centro() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect pantalla = s ? s->geometry() : QRect(0, 0, 640, 480);
    // pos() is the corner of the frame: centre the frame with the title bar.
    const QSize marco = frameGeometry().size();
    return pantalla.topLeft() +
           QPoint((pantalla.width() - marco.width()) / 2, (pantalla.height() - marco.height()) / 2);
}

void VentanaLateral::showEvent(QShowEvent* e) {
    Ventana::showEvent(e);
    move(centro());
}

void VentanaLateral::moveEvent(QMoveEvent* e) {
    Ventana::moveEvent(e);
    // Dragged away: put it back in the centre. Should the window manager insist
    // on a place of its own, that place is accepted rather than fought over.
    if (!isVisible())
        return;
    if (pos() == centro()) {
        rechazada_ = QPoint(-1, -1);
        return;
    }
    if (pos() == rechazada_)
        return;
    rechazada_ = pos();
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            move(centro());
    });
}
