/*
 * Paints the credits picture across the whole fixed-size side window on white, and gives screen
 * readers the window title and a line of text describing the picture.
 */
#include "frm_acerca.h"

#include "etiqueta.h"

#include <QPainter>
#include <QSvgRenderer>

frmAcerca::frmAcerca()
    : VentanaLateral(QStringLiteral("frmAcerca"), QStringLiteral("Acerca de ZANVEL 1.0: Autores")) {
    ponerColorFondo(Qt::white);
    // What the picture says, for those who cannot see it.
    setAccessibleName(windowTitle());
    setAccessibleDescription(QStringLiteral(
        "ZANVEL 1.0. SOFTWARE DIDÁCTICO DE PROGRAMACIÓN DINÁMICA EN DISEÑO DE PROCESOS"));
}

void frmAcerca::paintEvent(QPaintEvent*) {
    QPainter p(this);
    rendererDe(imagen)->render(&p, QRectF(rect()));
}
