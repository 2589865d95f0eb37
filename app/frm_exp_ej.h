#pragma once
// The description windows of the two examples, frmExpEj1 and frmExpEj2: one
// bordered label with the example's text on a dark red window.
#include "ventana_lateral.h"

class Etiqueta;

class frmExpEj : public VentanaLateral {
    Q_OBJECT
public:
    explicit frmExpEj(int ejemplo);  // 1 or 2

    // Makes both statement screens exist, hidden, keeps the menu in view and
    // writes the text.
    void cargar() override;

    // The text of the description of an example, as the window shows it.
    static QString texto(int ejemplo);

    // The design size of the text, in points.
    double puntos() const;

private:
    int ejemplo_;
    Etiqueta* lblExpEj1_;
};
