#pragma once
// A free-running timer of a screen: it starts when the screen creates it,
// ticks at its interval on the user-interface thread and is never stopped.
// Tests switch real ticking off and fire ticks by hand.
#include <QObject>
#include <QTimer>
#include <functional>

class Temporizador : public QObject {
    Q_OBJECT
public:
    Temporizador(QObject* dueno, const QString& nombre, int ms, std::function<void()> tick);

    void disparar();  // one tick, now
    void ponerIntervalo(int ms);
    int intervalo() const { return intervalo_; }

    // With manual ticking on, timers created afterwards never tick by themselves.
    static void ponerManual(bool manual);
    static bool manual();

private:
    QTimer timer_;
    int intervalo_;
    std::function<void()> tick_;
};
