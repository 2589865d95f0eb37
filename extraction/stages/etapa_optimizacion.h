#pragma once
// The stage optimisation screens of example 1 (frmEtapa1, frmEtapa2,
// frmEtapa3): before each stage's solution screen the student says which stage
// comes next, picks the stage's objective function and the limits of its
// optimisation variable, and reads the stage's equations. One class serves the
// three screens; what differs is in DatosEtapa.
#include "etapa_datos.h"
#include "paleta.h"
#include "ventana.h"

#include <array>
#include <cstdint>
#include <vector>

class BotonImagen;
class Etiqueta;
class Figura;
class Linea;
class Marco;
class Opcion;
class Temporizador;

class EtapaOptimizacion : public Ventana {
    Q_OBJECT
public:
    explicit EtapaOptimizacion(int etapa);

    void cargar() override;

    // Back to the start: page 0 (frmEtapa2 goes on to its first question).
    void reinicio();
    // Neutral look of every control; builds the text pieces.
    void inicio();

    // Toolbar and the right button.
    void adelante();
    void atras();
    void salir();

    // Pages: each writes the next page value.
    void Pag1A_0(int16_t& pagina);
    void Pag1A_1(int16_t& pagina);
    void Pag1A_2(int16_t& pagina);
    void Pag1A_3(int16_t& pagina);
    void Pag1A_4(int16_t& pagina);
    void Pag1A_5(int16_t& pagina);
    void Pag1A_6(int16_t& pagina);
    void Pag1A_7(int16_t& pagina);
    void correccion();

    const etapas::DatosEtapa& datos() const { return d_; }
    int16_t pagina() const { return pagina_; }
    int estadoMarca() const { return estadoMarca_; }
    int estadoAviso() const { return estadoAviso_; }
    int estadoParpadeo() const { return estadoParpadeo_; }

protected:
    bool alCerrarPorTitulo() override;

private:
    void crearControles();
    void crearDiagrama();
    Etiqueta* cajaEtapa() const;
    void colorearCaja();
    void resaltarEtapa();

    // Feedback.
    void mostrarAviso(const QString& texto, int estado);
    void mostrarTick();
    void mostrarCruz();
    void aplicarAspecto();

    // Timer ticks.
    void tickTimer();
    void tickTrue();
    void tickEts();
    void tick3();
    void tickPag();
    void preguntarOrden();
    bool enVista() const;

    // The two questions.
    void juzgarFuncion(int16_t& pagina, bool segundo);
    void juzgarLimites(int16_t& pagina, bool segundo);
    int elegida(const std::vector<Opcion*>& opciones) const;

    const etapas::DatosEtapa& d_;

    int16_t pagina_ = 0;
    int estadoMarca_ = 0;
    int estadoAviso_ = 0;
    int estadoParpadeo_ = 0;
    QString respuestaEscrita_;

    TablaColores paletaFondo_, paletaTexto_;
    etapas::Piezas piezas_;
    QString encabezadoCorrecto_, encabezadoRespuesta_;
    QString textoPrincipio_, resumenEtapa_, planBusqueda_;

    Etiqueta* lblPrueba_ = nullptr;
    Marco* frmHerr_ = nullptr;
    BotonImagen* cmdatr_ = nullptr;
    BotonImagen* cmdExit_ = nullptr;
    BotonImagen* cmdAdel_ = nullptr;
    std::array<Etiqueta*, 14> lblFig1_{};
    std::array<Linea*, 30> lnFig1_{};
    std::vector<Etiqueta*> lblRel_;
    Etiqueta* lblExp_ = nullptr;
    Figura* shpMca_ = nullptr;
    Etiqueta* lblMsg_ = nullptr;
    Etiqueta* lblEtapa_ = nullptr;
    Etiqueta* lblExc_ = nullptr;
    Etiqueta* lblTrue_ = nullptr;
    Etiqueta* lblFalse_ = nullptr;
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
