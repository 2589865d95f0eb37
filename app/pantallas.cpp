#include "pantallas.h"

#include "etapa_optimizacion.h"
#include "registro_pantallas.h"
#include "sustitutos.h"
#include "ventana.h"

void registrarPantallas(RegistroPantallas& registro) {
    // Until the main menu stands, the program opens an empty window.
    registro.registrar(QStringLiteral("FrmPrinc"), [] {
        auto* v = new Ventana(QStringLiteral("FrmPrinc"));
        v->setWindowTitle(QStringLiteral("ZANVEL 1.0"));
        return v;
    });
    registro.registrar(QStringLiteral("frmEtapa1"), [] { return new frmEtapa1; });
    registro.registrar(QStringLiteral("frmEtapa2"), [] { return new frmEtapa2; });
    registro.registrar(QStringLiteral("frmEtapa3"), [] { return new frmEtapa3; });
    // Stand-ins until their own screens are built.
    registrarSustitutos(registro);
}
