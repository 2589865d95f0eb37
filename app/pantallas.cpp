/*
 * Maps each screen name to a factory in the registry. Nothing is built here: a window is
 * constructed only when the registry first needs that name. Registering a name twice keeps the
 * later factory, as QHash::insert overwrites.
 */
#include "pantallas.h"

#include "alternativas.h"
#include "etapa_optimizacion.h"
#include "frm_acerca.h"
#include "frm_exp_ej.h"
#include "frmDfPb1.h"
#include "frmDfPb2.h"
#include "frmPlant2.h"
#include "frm_opt.h"
#include "frm_princ.h"
#include "frm_pr_dn2i.h"
#include "frm_pr_dn_m2.h"
#include "frm_total.h"
#include "registro_pantallas.h"
#include "solucion_etapa.h"
#include "suboptimizacion.h"

void registrarPantallas(RegistroPantallas& registro) {
    registro.registrar(QStringLiteral("FrmPrinc"), [] { return new FrmPrinc; });
    // Both description windows share one class; the number passed picks the text and the font
    // size.
    registro.registrar(QStringLiteral("frmExpEj1"), [] { return new frmExpEj(1); });
    registro.registrar(QStringLiteral("frmExpEj2"), [] { return new frmExpEj(2); });
    registro.registrar(QStringLiteral("frmAcerca"), [] { return new frmAcerca; });

    // Example 1
    registro.registrar(QStringLiteral("frmDfPb1"), [] { return new frmDfPb1; });
    registro.registrar(QStringLiteral("frmEtapa1"), [] { return new frmEtapa1; });
    registro.registrar(QStringLiteral("frmEtapa2"), [] { return new frmEtapa2; });
    registro.registrar(QStringLiteral("frmEtapa3"), [] { return new frmEtapa3; });
    // cual is captured by value, so each factory keeps its own value after the loop; the registry
    // key is whatever name disenoDe gives for it.
    for (Alternativas cual : {Alternativas::Etapa1, Alternativas::Etapa2, Alternativas::Etapa3,
                              Alternativas::Global})
        registro.registrar(disenoDe(cual).nombre, [cual] { return new frmRes(cual); });
    // Plain functions fit as well as lambdas: Fabrica accepts any callable returning a pointer
    // convertible to Ventana*.
    registro.registrar(QStringLiteral("frmEt1B"), crearFrmEt1B);
    registro.registrar(QStringLiteral("frmEt2B"), crearFrmEt2B);
    registro.registrar(QStringLiteral("frmEt3B"), crearFrmEt3B);
    registro.registrar(QStringLiteral("FrmOpt"), [] { return new FrmOpt; });

    // Example 2
    registro.registrar(QStringLiteral("frmDfPb2"), [] { return new frmDfPb2; });
    registro.registrar(QStringLiteral("frmPlant2"), [] { return new frmPlant2; });
    registro.registrar(QStringLiteral("frmPrDn2I"), [] { return new frmPrDn2I; });
    registro.registrar(QStringLiteral("frmTotal"), [] { return new frmTotal; });
    registro.registrar(QStringLiteral("frmPrDnM1"), [] { return new frmPrDnM1; });
    registro.registrar(QStringLiteral("frmPrDnM2"), [] { return new frmPrDnM2; });
}
