/*
 * Builds the fixture for the three stage solution screens: SetUp registers them under the names
 * nombre(e) gives, together with plain Ventana screens for the other ids, and TearDown hides each
 * of them that exists before the base teardown runs.
 */
#include "solucion_prueba.h"

#include "ventana.h"

const QStringList PruebaSolucion::otras{QStringLiteral("FrmPrinc"), QStringLiteral("frmEtapa1"),
                                        QStringLiteral("frmEtapa2"), QStringLiteral("frmEtapa3"),
                                        QStringLiteral("FrmOpt")};

void PruebaSolucion::SetUp() {
    PruebaVentanas::SetUp();
    registro->registrar(QStringLiteral("frmEt1B"), crearFrmEt1B);
    registro->registrar(QStringLiteral("frmEt2B"), crearFrmEt2B);
    registro->registrar(QStringLiteral("frmEt3B"), crearFrmEt3B);
    for (const QString& id : otras)
        registro->registrar(id, [id] { return new Ventana(id); });
}

void PruebaSolucion::TearDown() {
    for (int e = 1; e <= 3; ++e)
        if (registro->existe(nombre(e)))
            registro->ocultar(nombre(e));
    for (const QString& id : otras)
        if (registro->existe(id))
            registro->ocultar(id);
    PruebaVentanas::TearDown();
}

SolucionEtapa* PruebaSolucion::abrir(int etapa) {
    registro->mostrar(nombre(etapa));
    // qobject_cast gives null if the registered widget is not a SolucionEtapa.
    return qobject_cast<SolucionEtapa*>(registro->ventana(nombre(etapa)));
}
