#include "sustitutos_ejemplo2.h"

#include "botones.h"

namespace {
const QString ejemplo2[] = {QStringLiteral("frmDfPb2"),  QStringLiteral("frmPlant2"),
                            QStringLiteral("frmPrDn2I"), QStringLiteral("frmTotal"),
                            QStringLiteral("frmPrDnM1"), QStringLiteral("frmPrDnM2")};
}  // namespace

SustitutoEjemplo2::SustitutoEjemplo2(const QString& id, const QString& descripcion, bool conAtras)
    : Pantalla(id, {.barra = {conAtras ? std::optional<double>(0.0) : std::nullopt, 555.0, 760,
                              std::nullopt},
                    .prueba = std::nullopt}) {
    setWindowTitle(QStringLiteral("ZANVEL 1.0 (%1)").arg(descripcion));
    ponerColorFondo(Qt::white);
    lblDescripcion = new Etiqueta(this, QStringLiteral("lblDescripcion"), descripcion);
    lblDescripcion->colocar(600, 2400, 8400, 600);
    lblDescripcion->fuente(14, true);
    lblDescripcion->ponerAlineacion(Qt::AlignHCenter);
    lblDescripcion->ponerColorTexto(QColor(0, 0, 128));
}

void SustitutoEjemplo2::atras() {
    if (!cmdatr)
        return;
    pasarA(QStringLiteral("frmPlant2"), true);
}

void SustitutoEjemplo2::salida() {
    std::vector<Paso> pasos{pasoMostrar(QStringLiteral("FrmPrinc"))};
    for (const QString& id : ejemplo2)
        pasos.push_back(pasoOcultar(id));
    preguntarSalida(salidas::problema2, pasos);
}

SustitutoPrDn2I::SustitutoPrDn2I()
    : SustitutoEjemplo2(QStringLiteral("frmPrDn2I"), QStringLiteral("Problema a Presión Constante"), true) {
    cmdStop1 = new BotonImagen(this, QStringLiteral("cmdStop1"),
                               QStringLiteral("Ver &Definición del Problema."));
    cmdStop1->colocar(3600, 3600, 2400, 375);
    cmdStop1->fuente(8.25);
    // The statement over this screen, which waits minimised meanwhile.
    connect(cmdStop1, &QAbstractButton::clicked, this, [this] {
        hacerVisiblePantalla(QStringLiteral("frmDfPb2"));
        maximizarPantalla(QStringLiteral("frmDfPb2"));
        minimizarPantalla();
    });
}
