#pragma once
#include <QSizeF>

// The size of the whole display the screens scale to, in twips. (Named
// Monitor: X11 already takes the name Display.)
class Monitor {
public:
    virtual ~Monitor() = default;
    virtual QSizeF twips() const = 0;
};

// The primary display, at 15 twips per logical pixel.
class MonitorPrimario : public Monitor {
public:
    QSizeF twips() const override;
};

// A display of a chosen size (tests, and measuring screens at other sizes).
class MonitorFijo : public Monitor {
public:
    explicit MonitorFijo(QSizeF twips) : twips_(twips) {}
    QSizeF twips() const override { return twips_; }
    void cambiar(QSizeF twips) { twips_ = twips; }

private:
    QSizeF twips_;
};
