#pragma once
// The formulation of example 2: the objective function, the annual-cost
// equations and their legend (page 1); Forward asks how many stages separate
// five components and how many four-column sequences a brute-force search
// would examine, then shows the counts (page 11), whose Forward opens the
// constant-pressure programme screen.
#include "pantalla.h"
#include "textos_ejemplo2.h"

class Imagen;

class frmPlant2 : public Pantalla {
    Q_OBJECT
public:
    frmPlant2();

    void inicio() override;
    void primeraPagina() override;
    void reinicio() override { Forma1(); }
    void atras() override;
    void salida() override;

    // The reset to page 1.
    void Forma1();
    // The two questions and page 11; the hand-over to the programme screen.
    void Pag2_1();
    void Pag2_11();

    // What was typed last into each question's box.
    QString respEtapas, respSecuencias;
    QString encabezadoLeyenda;  // "Donde:" and a line break

    Etiqueta* lblExp = nullptr;
    Etiqueta* txtEc = nullptr;
    Etiqueta* lblDonde = nullptr;
    Imagen* imgFObj = nullptr;

private:
    void adelantePagina1();
    enunciado2::Piezas piezas() const { return {saltoLinea, lineaVacia}; }
};
