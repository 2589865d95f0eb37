#include "pantallas.h"

#include "frmDfPb1.h"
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
    registro.registrar(QStringLiteral("frmDfPb1"), [] { return new frmDfPb1; });
    // Stand-ins until their own screens are built.
    registrarSustitutos(registro);
}
