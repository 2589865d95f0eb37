#pragma once
// A small statement-like screen built on Pantalla for the tests: eight pages
// with a page that presses Forward itself, a Back table, a leaving question
// whose reset hides the menu (so that the order of its steps shows), two
// explanation panels, the marks and notice line, and the usual timers.
#include "pantalla.h"

#include <QStringList>

class Casilla;

class PantallaPrueba : public Pantalla {
    Q_OBJECT
public:
    PantallaPrueba();

    void inicio() override;
    void primeraPagina() override;
    void atras() override;
    void salida() override;

    void Pag_0();
    void Pag_1();
    void Pag_2();
    void Pag_3();
    void Pag_4();
    void Pag_5();
    void Pag_6();
    void Pag_7();

    QStringList corridas;    // the page procedures in the order they ran
    int preguntasOrden = 0;  // how often the timer's question was asked
    int inicios = 0;
    Etiqueta *lblExp = nullptr, *lblExp2 = nullptr, *lblEnunciado = nullptr, *lblCelda = nullptr;
    Figura *shpMca = nullptr, *shpMca2 = nullptr;
    Casilla* chkVer = nullptr;
    QString quiz;

private:
    SinReentrar preguntaOrden_;
};
