#include "pantallas.h"

#include "frm_acerca.h"
#include "frm_exp_ej.h"
#include "frm_princ.h"
#include "registro_pantallas.h"
#include "sustitutos.h"
#include "sustitutos_enunciados.h"

void registrarPantallas(RegistroPantallas& registro) {
    registro.registrar(QStringLiteral("FrmPrinc"), [] { return new FrmPrinc; });
    registro.registrar(QStringLiteral("frmExpEj1"), [] { return new frmExpEj(1); });
    registro.registrar(QStringLiteral("frmExpEj2"), [] { return new frmExpEj(2); });
    registro.registrar(QStringLiteral("frmAcerca"), [] { return new frmAcerca; });
    // Stand-ins until their own screens are built.
    registro.registrar(QStringLiteral("frmDfPb1"), [] { return new SustitutoEnunciado(1); });
    registro.registrar(QStringLiteral("frmDfPb2"), [] { return new SustitutoEnunciado(2); });
    registrarSustitutos(registro);
}
