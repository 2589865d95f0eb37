#pragma once
// Stand-in for the statement screen of example 2 (frmDfPb2) until it is
// built: the set-up, the page value and the Exit with the leaving question
// that the menu relies on, and nothing else.
#include "ventana.h"

class BotonImagen;

class SustitutoEnunciado : public Ventana {
    Q_OBJECT
public:
    SustitutoEnunciado();

    void cargar() override;  // the set-up: scaling, then the first page
    void reinicio();         // back to the first page

    int pagina = 1;
    int reinicios = 0;  // how often the screen went back to its first page

protected:
    bool alCerrarPorTitulo() override;  // acts as Exit

private:
    void salir();
    BotonImagen* cmdExit_;
};
