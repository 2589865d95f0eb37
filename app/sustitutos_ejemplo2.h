#pragma once
// Stand-ins for the screens of example 2 that are not built yet: a window
// with its caption and a line saying what it will show. Exit asks the leaving
// question of example 2 and, on Yes, shows the menu and hides every screen of
// the example.
#include "pantalla.h"

class SustitutoEjemplo2 : public Pantalla {
    Q_OBJECT
public:
    SustitutoEjemplo2(const QString& id, const QString& descripcion);

    void salida() override;

    Etiqueta* lblDescripcion = nullptr;
};
