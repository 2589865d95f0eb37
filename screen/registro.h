#pragma once
// How screens reach one another: by name, through the screen registry. A
// screen is created the first time it is shown, made visible or made
// invisible, and its load runs then; afterwards it is only hidden and shown
// again. Only the statement of example 2 and the menu's side windows are ever
// closed.
#include <QString>

class QWidget;

class Registro {
public:
    virtual ~Registro() = default;
    // Show: creates it if needed and brings it to the front; an example screen
    // (or the menu) is shown maximised, also when it was minimised.
    virtual void mostrar(const QString& id) = 0;
    // Make visible: creates it if needed; a hidden example screen comes back
    // maximised, a minimised one stays minimised.
    virtual void hacerVisible(const QString& id) = 0;
    virtual void hacerInvisible(const QString& id) = 0;  // creates it hidden if needed
    virtual void ocultar(const QString& id) = 0;         // hide; creates it hidden if needed
    virtual void minimizar(const QString& id) = 0;
    virtual void maximizar(const QString& id) = 0;
    virtual void alFrente(const QString& id) = 0;
    virtual void cerrar(const QString& id) = 0;          // close and destroy
    virtual bool existe(const QString& id) const = 0;
    virtual QWidget* ventana(const QString& id) const = 0;  // null while it does not exist
    virtual void terminarPrograma() = 0;                 // only the menu's "Salir" calls it
};
