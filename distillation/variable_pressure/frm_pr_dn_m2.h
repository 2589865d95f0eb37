#pragma once
// The variable-pressure programme screen of example 2 (frmPrDnM2). The
// suboptimisation screen hands over to it once the cheapest pressure of every
// separation is known; it runs the programme of the shared programme screen
// again on the costs at those pressures, so that the student ends with the
// optimal train and the pressure of each of its columns. Beside every cost
// cell stands a pressure cell with the separation's cheapest pressure. The
// screen has no start screen: its load and every reset open step 1, and
// leaving it returns to the constant-pressure screen.
#include "pantalla_programa.h"

#include "distillation/model/presion_optima.h"

class frmPrDnM2 : public PantallaPrograma {
    Q_OBJECT
public:
    frmPrDnM2();

    // The cheapest pressure and cost of every Corte, computed by optimo().
    destilacion::ProgramaPresionVariable programaVariable{};
    double presionOptima(int corte) const;
    destilacion::Dolares costoSubOptimo(int corte) const;

    // Pressure cells 1..20 (one per Corte) and the "Presión" heads 0, 21, 22, 23 of the four blocks.
    Etiqueta* lblPOp(int i) const { return i >= 0 && i <= 23 ? lblPOp_[i] : nullptr; }
    BotonImagen* cmdStop1 = nullptr;  // exists, never shown on this screen

    void alCargar() override { Form_Load(); }
    void Form_Load();  // the load: layout scaling once, then Forma1
    void Forma1();     // step 1 again, with the programme computed afresh
    void reinicio() override { Forma1(); }
    void inicio() override;
    void salida() override;
    // The cheapest pressures and costs, the programme over them, and the captions they give.
    void optimo();

protected:
    // Back on step 1 (under way or complete) starts the screen again; Forward
    // once the optimal train is found asks the leaving question.
    void atrasInicio() override;
    void adelanteFin() override { salida(); }
    // The pressure cells follow their cost cells at every tick of the mark timer.
    void trasMarcas() override;

private:
    void crearPresiones();
    std::array<Etiqueta*, 24> lblPOp_{};
};
