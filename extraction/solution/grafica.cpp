// The 20-point graph of a stage objective for one input.
#include "solucion_etapa.h"

void SolucionEtapa::crearGrafica() {
    lblTit[1] = new Etiqueta(this, QStringLiteral("lblTit(1)"));
    lblTit[1]->hide();
}

void SolucionEtapa::Graf() {
    if (d_.etapa == 3)
        indiceEntrada = 3;
    faseSolucion = 2;
}

void SolucionEtapa::VerGraf() {}
void SolucionEtapa::NVGraf() {}
void SolucionEtapa::lecturaPunto(int) {}
void SolucionEtapa::eleccionPunto(int) {}
