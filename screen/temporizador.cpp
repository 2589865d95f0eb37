/*
 * Wraps a QTimer that forwards each timeout to a stored callback. A file-wide flag decides whether
 * new timers start ticking.
 */
#include "temporizador.h"

namespace {
bool manual_ = false;
}

Temporizador::Temporizador(QObject* dueno, const QString& nombre, int ms,
                           std::function<void()> tick)
    : QObject(dueno), intervalo_(ms), tick_(std::move(tick)) {
    setObjectName(nombre);
    timer_.setInterval(ms);
    connect(&timer_, &QTimer::timeout, this, &Temporizador::disparar);
    // The flag is read only here, so switching it affects timers created later, not ones already
    // running.
    if (!manual_)
        timer_.start();
}

void Temporizador::disparar() {
    // With an empty callback, a tick does nothing.
    if (tick_)
        tick_();
}

void Temporizador::ponerIntervalo(int ms) {
    intervalo_ = ms;
    timer_.setInterval(ms);
}

void Temporizador::ponerManual(bool manual) { manual_ = manual; }
bool Temporizador::manual() { return manual_; }
