#pragma once
// The about window: the program's credits picture filling a small fixed window.
#include "ventana_lateral.h"

class frmAcerca : public VentanaLateral {
    Q_OBJECT
public:
    static inline const QString imagen = QStringLiteral(":/imagenes/creditos.svg");
    frmAcerca();

protected:
    void paintEvent(QPaintEvent* e) override;
};
