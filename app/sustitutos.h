#pragma once
// Stand-ins for the stage optimisation screens of example 1 and the
// solution-alternatives windows: they hold the toolbar, pages, leaving
// question, marks, notice line and timers of the real screens, and the moves
// between screens, so that the screens around them can be built and tested
// before the real ones replace them.
#include "pantalla.h"

class RegistroPantallas;

// frmEtapa1, frmEtapa2, frmEtapa3: pages 0 to 7; the last page hands over to
// the stage's solution screen; Back on page 0 returns to the screen before.
class SustitutoEtapa : public Pantalla {
    Q_OBJECT
public:
    explicit SustitutoEtapa(int etapa);
    void inicio() override;
    void primeraPagina() override;
    void atras() override;
    void salida() override;
    void Pag1A(int k);

    Etiqueta* lblExp = nullptr;
    Figura* shpMca = nullptr;

private:
    int etapa_;
    Etiqueta* lblPagina_ = nullptr;
};

// frmRes_1, frmRes_2, frmRes_3, frmResGlo: one wide Exit button that brings
// the caller back maximised; no pages, no reset.
class SustitutoAlternativas : public Pantalla {
    Q_OBJECT
public:
    // etapa 1 to 3, or 0 for the whole train (frmResGlo).
    explicit SustitutoAlternativas(int etapa);
    void inicio() override;
    void salida() override;
    QString llamador() const { return llamador_; }

private:
    QString llamador_;
};

void registrarSustitutos(RegistroPantallas& registro);
