#pragma once
// The main menu: the start-up screen from which the student opens either
// example, the description of either example and the about window, and the
// only screen that ends the program.
#include "ventana.h"

#include <QStringList>
#include <array>

class BotonImagen;
class Etiqueta;

class FrmPrinc : public Ventana {
    Q_OBJECT
public:
    FrmPrinc();

    // Start-up: both statement screens exist hidden, then the menu is in view,
    // maximised, and scales its layout.
    void cargar() override;

    void cmdEje1_Click(int indice);
    void cmdEje2_Click(int indice);
    void cmdExit_Click();

protected:
    bool alCerrarPorTitulo() override;  // acts as "Salir"

private:
    // Closes those of the side windows named that are open.
    static void cerrar(const QStringList& ventanas);
    // Opens an example: the side windows close, its statement shows, the menu hides.
    void abrirEjemplo(const QString& enunciado);

    Etiqueta* lbltit_;
    Etiqueta* cmdInicio_;
    std::array<BotonImagen*, 3> cmdEje1_;
    std::array<BotonImagen*, 2> cmdEje2_;
    BotonImagen* cmdExit_;
};
