#pragma once
// The stage optimisation screens of example 1 (frmEtapa1, frmEtapa2,
// frmEtapa3): before each stage's solution screen the student says which stage
// comes next, picks the stage's objective function and the limits of its
// optimisation variable, and reads the stage's equations. One class serves the
// three screens; what differs is in DatosEtapa.
#include "etapa_datos.h"
#include "pantalla.h"

#include <array>
#include <vector>

class Etiqueta;
class Figura;
class Linea;
class Opcion;

class EtapaOptimizacion : public Pantalla {
    Q_OBJECT
public:
    explicit EtapaOptimizacion(int etapa);

    void alCargar() override;
    // Back to the start: page 0 (frmEtapa2 goes on to its first question).
    void reinicio() override;
    // Neutral look of every control; builds the text pieces.
    void inicio() override;

    void atras() override;
    void salida() override;

    // Pages: each writes the next page value into `pagina`.
    void Pag1A_0();
    void Pag1A_1();
    void Pag1A_2();
    void Pag1A_3();
    void Pag1A_4();
    void Pag1A_5();
    void Pag1A_6();
    void Pag1A_7();
    void correccion();

    const etapas::DatosEtapa& datos() const { return d_; }

    // Text pieces of these screens, built by inicio.
    QString encabezadoRespuesta, textoPrincipio, resumenEtapa, planBusqueda;

private:
    void crearControles();
    void crearDiagrama();
    void resaltarEtapa();

    // Timer ticks.
    void tickTimer();
    void preguntarOrden();

    // The two questions.
    void juzgarFuncion(bool segundo);
    void juzgarLimites(bool segundo);
    static int elegida(const std::vector<Opcion*>& opciones);

    const etapas::DatosEtapa& d_;
    QString respuestaEscrita_;  // what the last box of the stage-order question returned

    std::array<Etiqueta*, 14> lblFig1_{};
    std::array<Linea*, 30> lnFig1_{};
    std::vector<Etiqueta*> lblRel_;
    Etiqueta* lblExp_ = nullptr;
    Figura* shpMca_ = nullptr;
    Etiqueta* lblMsg_ = nullptr;
    Etiqueta* lblEtapa_ = nullptr;
    std::vector<Opcion*> optFun_;  // elements 1 to 5
    std::vector<Opcion*> optLim_;  // elements 1 to 4
};

// The three screens, as the registry creates them.
class frmEtapa1 : public EtapaOptimizacion {
public:
    frmEtapa1() : EtapaOptimizacion(1) {}
};
class frmEtapa2 : public EtapaOptimizacion {
public:
    frmEtapa2() : EtapaOptimizacion(2) {}
};
class frmEtapa3 : public EtapaOptimizacion {
public:
    frmEtapa3() : EtapaOptimizacion(3) {}
};
