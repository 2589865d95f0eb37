#pragma once
// A fixture for the stage solution screens: the three screens, and plain
// stand-ins for the screens they hand over to.
#include "prueba.h"
#include "solucion_etapa.h"

#include "etiqueta.h"
#include "formato.h"

class PruebaSolucion : public PruebaVentanas {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the screen of the stage (created and loaded on the first showing).
    SolucionEtapa* abrir(int etapa);
    static QString nombre(int etapa) { return QStringLiteral("frmEt%1B").arg(etapa); }

    static QWidget* w(SolucionEtapa* s, const QString& n) { return buscar(s, n); }
    static QString t(SolucionEtapa* s, const QString& n) { return texto(buscar(s, n)); }
    static QString celda(SolucionEtapa* s, const char* columna, int k) {
        return texto(buscar(s, QStringLiteral("%1(%2)").arg(QLatin1String(columna)).arg(k)));
    }
    static Etiqueta* etiqueta(SolucionEtapa* s, const QString& n) {
        return qobject_cast<Etiqueta*>(buscar(s, n));
    }
    // The three result cells of row k.
    static std::array<QString, 3> fila(SolucionEtapa* s, int k) {
        return {celda(s, "lblxi", k), celda(s, "lblWi", k), celda(s, "lblFi", k)};
    }

    static const QStringList otras;  // the stand-in screens
};
