#pragma once
// The solution-alternatives windows of example 1. The global objective of the
// extraction train can be split into stage objective functions in three ways;
// each window shows the three options in a table of stages, a comment under
// each option and the flow sheet of the train with the part under study
// coloured. frmRes_1 to frmRes_3 belong to the three stages, frmResGlo to the
// whole train. They compute nothing and take no answer: the student reads and
// leaves through the single wide Exit button, which brings the calling screen
// back maximised.
#include "alternativas_diseno.h"
#include "paleta.h"
#include "ventana.h"

#include <array>

class BotonImagen;
class Etiqueta;
class Linea;
class Marco;

class frmRes : public Ventana {
    Q_OBJECT
public:
    explicit frmRes(Alternativas cual);

    // The load: runs once, on the window's first showing.
    void cargar() override;
    void inicio();
    void Colores();
    // Exit: brings the calling screen back maximised and hides this window.
    void cmdExit_Click();

    static constexpr int numeroTextos = 25;

protected:
    // Closing through the title bar counts as Exit; the window lives on.
    bool alCerrarPorTitulo() override;

private:
    void crearControles();
    void crearTabla();
    void crearDiagrama();
    void colorearDiagrama();

    const DisenoAlternativas& diseno_;
    Alternativas cual_;

    TablaColores paletaFondo{}, paletaTexto{};
    QString saltoLinea, lineaVacia;
    std::array<QString, numeroTextos> textosAlternativas;

    std::array<Etiqueta*, numeroTextos> lbltxt_{};
    std::array<Etiqueta*, etiquetasDiagrama> lblFig1_{};
    Marco* frmHerr_ = nullptr;
    BotonImagen* cmdExit_ = nullptr;
};
