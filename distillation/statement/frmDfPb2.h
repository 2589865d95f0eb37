#pragma once
// The statement of example 2: the distillation problem above the grid of the
// annual cost of every separation at the five pressures (page 1), then the
// twenty separations grouped by the mixture they split, one level of the
// problem per page (pages 2 to 5). Forward on page 5 opens the formulation.
// The screen asks nothing and judges nothing; leaving it closes its window,
// and it is created anew the next time it is needed.
#include "pantalla.h"
#include "textos_ejemplo2.h"

#include <array>

class Rejilla;

class frmDfPb2 : public Pantalla {
    Q_OBJECT
public:
    frmDfPb2();

    void alCargar() override;  // Form_Load
    void inicio() override;
    void reinicio() override;  // back to page 1; neither scales nor rebuilds the labels
    void atras() override;
    void salida() override;

    // Pages 2 to 5; each writes the page it shows.
    void Pag_1();
    void Pag_2();
    void Pag_3();
    void Pag_4();

    // The cost grid: its copy of the table, its filling and its column widths.
    void datos();
    void llenar();
    void SetColAnc();

    double anchoColumna0 = 1100;  // twips: column 0, then columns 1 to 5
    double anchoColumnas = 1100;
    std::array<QString, 20> nombresCorte;          // Corte 1..20 at [0..19]
    std::array<std::array<double, 5>, 20> costos{};  // [Corte - 1][indicePresion - 1]

    Figura* shpMca = nullptr;
    Etiqueta* lblExp = nullptr;
    Rejilla* grdDatos = nullptr;
    // 1..20: the separations; 21..25 and 0: the mixtures they split.
    std::array<Etiqueta*, 26> chkSel{};

private:
    void crearEtiquetas();
    void aFormulacion();  // Forward on page 5
    void paginaInicial();
    // The explanation panel: text colour, frame colour and text.
    void panel(const QColor& texto, const QColor& marco, const QString& contenido);
    void mostrarEtiquetas(int desde, int hasta, bool si);
    enunciado2::Piezas piezas() const { return {saltoLinea, lineaVacia}; }
};
