#pragma once
// Stand-ins for the solution-alternatives windows of example 1: their Exit
// and the move back to their caller, so that the screens around them can be
// built and tested before the real ones replace them.
#include "pantalla.h"

class RegistroPantallas;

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
