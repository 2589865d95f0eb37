/*
 * Checks that a registered stage-1 screen is visible once shown, then hides it.
 */
#include "etapa_optimizacion.h"
#include "prueba.h"

TEST_F(PruebaVentanas, Arranque) {
    registro->registrar("frmEtapa1", [] { return new frmEtapa1; });
    registro->mostrar("frmEtapa1");
    EXPECT_TRUE(visible(ventana("frmEtapa1")));
    registro->ocultar("frmEtapa1");
}
