#pragma once
// The stage solution screens frmEt1B, frmEt2B and frmEt3B: one class set up by
// its stage. The screen shows the equations of the stage, the flow sheet of the
// three-extractor train with its stage box blinking, and either the search
// table of the stage or the 20-point graph of the objective for one input.
//
// Forward and Back dispatch on faseSolucion:
//   1  reset by Back: Forward does nothing, Back leaves to the previous screen;
//   2  in use: Forward fills every row with its optimum;
//   3  every optimum shown: Forward asks to go on to the next screen.
#include "datos_solucion.h"
#include "pantalla.h"

#include "extraction/model/busqueda_etapa.h"
#include "extraction/model/grafica_etapa.h"

#include <array>
#include <map>
#include <optional>

class SolucionEtapa : public Pantalla {
    Q_OBJECT
public:
    explicit SolucionEtapa(int etapa);

    const DisenoSolucion& diseno() const { return d_; }

    // ---- State --------------------------------------------------------------
    int faseSolucion = 0;
    int indiceEntrada = 0;    // input index j of the row last chosen (stage 3: 3)
    int refrescarTabla = 0;   // 1 after the automatic optimum: the next pick blanks the table
    int resalteEntrada = 0;   // flash of the input stream label (0 off, 1 due, 2 highlighted)
    int resalteSalida = 0;    // the same for the output stream label
    QString tituloBusqueda, notaPanel, notaBusqueda;
    QString ecuaciones;       // the equations text of lblMsg, built by inicio
    int puntoMaximo = 0;      // the point a pick accepts (1..20), 0 before the first graph
    extraccion::GraficaEtapa puntosGrafica;  // the points of the last graph drawn

    // ---- Procedures ---------------------------------------------------------
    void alCargar() override;
    void inicio() override;
    void primeraPagina() override;  // set-up steps after inicio
    void adelante() override;
    void atras() override;
    void salida() override;

    void ETAPA1();
    void VerTbl();
    void NVTbl();
    void clicEntrada(int k);  // Click of lblxi1(k)
    void xi1();
    void Graf();
    void VerGraf();
    void NVGraf();
    void lecturaPunto(int k);   // MouseMove of lblPunto(k)
    void eleccionPunto(int k);  // Click of lblPunto(k)

    // The stored optimal output of input j as the screen holds it now.
    std::optional<double> salidaOptima(int j) const;

    // ---- Controls -------------------------------------------------------------
    std::map<int, Etiqueta*> lblFig1;
    std::array<Linea*, 30> lnFig1{};
    Etiqueta* lblExp1 = nullptr;  // lblExp(1), the instruction panel
    Etiqueta* lblExp2 = nullptr;  // lblExp(2), the note under the flow sheet
    Figura* shpMca = nullptr;
    Etiqueta* lblMsg = nullptr;
    std::map<int, Etiqueta*> lblTit;  // 0, 1, 3, 4
    BotonImagen* cmdSuma = nullptr;
    // Search table: index 0 is the header, 4..21 the rows (1..3 do not exist).
    std::array<Etiqueta*, 22> lblxi1{}, lblxi{}, lblWi{}, lblFi{};
    // Graph.
    Figura* shpEjes = nullptr;
    std::array<Linea*, 21> lnX1{};         // 1..20
    std::array<Etiqueta*, 21> lblPunto{};  // 0..20 (0: the origin marker)
    std::array<Etiqueta*, 11> lblX1{};     // 1..10
    Linea* lnP1x2_2 = nullptr;             // bottom reference height, never shown
    Linea* lnP1x2_19 = nullptr;            // top reference height, never shown

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void crearDiagrama();
    void crearPaneles();
    void crearTabla();
    void crearGrafica();
    void crearTemporizadores();

    bool esFilaDirecta(int k) const;
    void escribirFila(int k, const QString& x, const QString& w, const QString& p);
    void blanquearTabla();
    void celdasTabla(bool visibles);
    void mostrarPanel(const QString& texto, Aspecto aspecto);
    void colorearPar(int indice, int par);

    // Timer duties.
    void tickColor2();
    void tickColor();
    void tick3();

    const DisenoSolucion& d_;
    std::optional<extraccion::BusquedaEtapa> busqueda_;  // stages 1 and 2
    std::optional<double> salidaOptima3_;               // stage 3: set by its graph
};

// Factories of the three screens.
Pantalla* crearFrmEt1B();
Pantalla* crearFrmEt2B();
Pantalla* crearFrmEt3B();
