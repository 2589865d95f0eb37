#include "pantallas.h"

#include "registro_pantallas.h"
#include "solucion_etapa.h"
#include "sustitutos.h"
#include "ventana.h"

void registrarPantallas(RegistroPantallas& registro) {
    // Until the main menu stands, the program opens an empty window.
    registro.registrar(QStringLiteral("FrmPrinc"), [] {
        auto* v = new Ventana(QStringLiteral("FrmPrinc"));
        v->setWindowTitle(QStringLiteral("ZANVEL 1.0"));
        return v;
    });
    // Example 1: the stage solution screens.
    registro.registrar(QStringLiteral("frmEt1B"), crearFrmEt1B);
    registro.registrar(QStringLiteral("frmEt2B"), crearFrmEt2B);
    registro.registrar(QStringLiteral("frmEt3B"), crearFrmEt3B);
    // Stand-ins until their own screens are built.
    registrarSustitutos(registro);
}
