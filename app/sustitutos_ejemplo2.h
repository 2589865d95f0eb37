#pragma once
// Stand-ins for the screens of example 2 that follow the formulation, until
// each is built: a window with its caption, a line saying what it will show,
// and the buttons the screens before it rely on. Exit asks the leaving
// question of example 2 and, on Yes, shows the menu and hides every screen of
// the example.
#include "pantalla.h"

class SustitutoEjemplo2 : public Pantalla {
    Q_OBJECT
public:
    // `conAtras`: Back shows the formulation again and hides this screen.
    SustitutoEjemplo2(const QString& id, const QString& descripcion, bool conAtras = false);

    void atras() override;
    void salida() override;

    Etiqueta* lblDescripcion = nullptr;
};

// The constant-pressure programme screen: Back to the formulation, and its
// button that shows the statement over it.
class SustitutoPrDn2I : public SustitutoEjemplo2 {
    Q_OBJECT
public:
    SustitutoPrDn2I();
    BotonImagen* cmdStop1 = nullptr;  // "Ver &Definición del Problema."
};
