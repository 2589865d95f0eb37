#pragma once
// The constant-pressure programme screen of example 2 (frmPrDn2I). It opens on
// a start screen that offers the two ways of solving the problem: at one of
// five constant pressures, on this screen, or with every column at its
// cheapest pressure (the suboptimisation screen). A pressure button loads that
// pressure's costs, runs the programme and opens step 1 of the shared
// programme screen. Once a problem has reached its global analysis, the start
// screen also offers the summary of the five pressures.
#include "pantalla_programa.h"

class frmPrDn2I : public PantallaPrograma {
    Q_OBJECT
public:
    frmPrDn2I();

    // Progress of the constant-pressure problems: 1 after every reset, 1.5
    // once "Problema Isobárico" is pressed, 2 once a global analysis opens;
    // Forward at the end of a problem adds 2. The start screen offers the
    // summary while it is at least 2 when the screen resets.
    double avance = 0;

    BotonImagen* cmdIso = nullptr;
    BotonImagen* cmdTotal = nullptr;
    BotonImagen* cmdPresion = nullptr;
    std::array<BotonImagen*, 6> cmdPresiones{};  // 1..5: cmdIso6, cmdIso8, cmdIsoA10, cmdIsoA12, cmdIsoA15
    BotonImagen* cmdStop1 = nullptr;

    void alCargar() override { Form_Load(); }
    void Form_Load();   // the load: layout scaling once, then the start screen
    void Forma1();      // back to the start screen
    void reinicio() override { Forma1(); }
    void inicio() override;
    void salida() override;

    void cmdIso_Click();
    void presionElegida(int indicePresion);  // the five pressure buttons
    void cmdPresion_Click();
    void cmdStop1_Click();
    void cmdTotal_Click();

protected:
    void atrasInicio() override;
    void adelanteFin() override;
    void alAbrirAnalisis() override { avance = 2; }  // the summary is offered from now on

private:
    void pantallaInicio(bool carga);
    void ocultarSiExiste(const QString& id);
};
