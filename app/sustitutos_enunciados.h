#pragma once
// Stand-ins for the statement screens of the two examples (frmDfPb1 and
// frmDfPb2) until they are built: each has the set-up, the page value and the
// Exit with the leaving question that the menu relies on, and nothing else.
#include "ventana.h"

class BotonImagen;

class SustitutoEnunciado : public Ventana {
    Q_OBJECT
public:
    explicit SustitutoEnunciado(int ejemplo);  // 1 or 2

    void cargar() override;  // the set-up: scaling, then the first page
    void reinicio();         // back to the first page

    int pagina = 0;
    int reinicios = 0;  // how often the screen went back to its first page

protected:
    bool alCerrarPorTitulo() override;  // acts as Exit

private:
    void salir();
    int ejemplo_;
    BotonImagen* cmdExit_;
};
