/*
 * Builds a window for any example 2 screen, captioned with its description and showing it in a
 * centred navy label. Exit hands preguntarSalida the problem 2 question and a step list: show the
 * menu, then hide each of the six screens below.
 */
#include "sustitutos_ejemplo2.h"

namespace {
// The six names hidden on leaving, the statement screen included.
const QString ejemplo2[] = {QStringLiteral("frmDfPb2"),  QStringLiteral("frmPlant2"),
                            QStringLiteral("frmPrDn2I"), QStringLiteral("frmTotal"),
                            QStringLiteral("frmPrDnM1"), QStringLiteral("frmPrDnM2")};
}  // namespace

SustitutoEjemplo2::SustitutoEjemplo2(const QString& id, const QString& descripcion)
    : Pantalla(id, {.barra = {std::nullopt, 555.0, 760, std::nullopt}, .prueba = std::nullopt}) {
    setWindowTitle(QStringLiteral("ZANVEL 1.0 (%1)").arg(descripcion));
    ponerColorFondo(Qt::white);
    lblDescripcion = new Etiqueta(this, QStringLiteral("lblDescripcion"), descripcion);
    lblDescripcion->colocar(600, 2400, 8400, 600);
    lblDescripcion->fuente(14, true);
    lblDescripcion->ponerAlineacion(Qt::AlignHCenter);
    lblDescripcion->ponerColorTexto(QColor(0, 0, 128));
}

void SustitutoEjemplo2::salida() {
    std::vector<Paso> pasos{pasoMostrar(QStringLiteral("FrmPrinc"))};
    for (const QString& id : ejemplo2)
        pasos.push_back(pasoOcultar(id));
    preguntarSalida(salidas::problema2, pasos);
}
