#pragma once
// A small side window of the menu: fixed size, centred on the display, not
// movable, not resizable, no minimise or maximise button, modeless. Its size
// is that of its client area, in twips; it never scales.
#include "ventana.h"

#include <QPoint>

class VentanaLateral : public Ventana {
    Q_OBJECT
public:
    static constexpr double ancho = 7305, alto = 4920;

    VentanaLateral(const QString& nombre, const QString& titulo);

    // Where the window stands: centred on the display.
    QPoint centro() const;

protected:
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    QPoint rechazada_{-1, -1};
};
