#pragma once
// The summary of the constant-pressure problems (frmTotal): the optimal train
// of each of the five pressures, each picture with the total annual cost of
// its train, and which pressure is best. Its texts are fixed: the same at
// every visit, whatever the student solved.
#include "pantalla.h"

#include <array>

class frmTotal : public Pantalla {
    Q_OBJECT
public:
    frmTotal();

    // The five totals by indicePresion 1..5, as printed.
    std::array<QString, 6> costoTotalPresion;

    void alCargar() override;  // Form_Load
    void atras() override;     // back to the programme screen
    void salida() override;    // leave example 2
    void adelante() override { salida(); }

    void cmdOk_Click();     // the statement
    void cmdStop_Click();   // the formulation
    void cmdStop1_Click();  // the programme screen, as Back

    Etiqueta* lblExp = nullptr;
    Figura* shpExp = nullptr;
    std::array<Imagen*, 6> imgOpt{};    // 1..5
    std::array<Etiqueta*, 6> lblCto{};  // 1..5
    BotonImagen* cmdOk = nullptr;
    BotonImagen* cmdStop = nullptr;
    BotonImagen* cmdStop1 = nullptr;

private:
    void ocultarSiExiste(const QString& id);
};
