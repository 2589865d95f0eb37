/*
 * Reports the primary screen's size in twips, or 9600 by 7200 when there is none.
 */
#include "monitor.h"

#include "control.h"

#include <QGuiApplication>
#include <QScreen>

QSizeF MonitorPrimario::twips() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return {9600, 7200};
    return QSizeF(s->size()) * twipsPorPixel;
}
