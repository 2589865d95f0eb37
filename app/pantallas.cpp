#include "pantallas.h"

#include "alternativas.h"
#include "frm_opt.h"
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
    registro.registrar(QStringLiteral("FrmOpt"), [] { return new FrmOpt; });
    // Stand-ins until their own screens are built.
    registrarSustitutos(registro);

    for (Alternativas cual : {Alternativas::Etapa1, Alternativas::Etapa2, Alternativas::Etapa3,
                              Alternativas::Global})
        registro.registrar(disenoDe(cual).nombre, [cual] { return new frmRes(cual); });
}
