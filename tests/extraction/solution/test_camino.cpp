// A walk through the stage solution screens with every screen of the program registered.
#include "pantallas.h"
#include "prueba.h"
#include "solucion_etapa.h"

namespace {

class Camino : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registrarPantallas(*registro);
    }
    void TearDown() override {
        for (const char* id : {"frmEt1B", "frmEt2B", "frmEt3B", "frmEtapa2", "frmEtapa3", "FrmOpt", "FrmPrinc"})
            if (registro->existe(QString::fromLatin1(id)))
                registro->ocultar(QString::fromLatin1(id));
        PruebaVentanas::TearDown();
    }
};

TEST_F(Camino, DeLaEtapa1AlAnalisisGlobalYDeVuelta) {
    registro->mostrar(QStringLiteral("frmEt1B"));
    auto* et1 = qobject_cast<SolucionEtapa*>(ventana(QStringLiteral("frmEt1B")));
    clic(buscar(et1, QStringLiteral("cmdAdel")));  // fill the table
    dialogos.si();
    clic(buscar(et1, QStringLiteral("cmdAdel")));  // on to the stage-2 optimisation screen
    EXPECT_FALSE(visible(et1));
    EXPECT_TRUE(visible(ventana(QStringLiteral("frmEtapa2"))));

    registro->ocultar(QStringLiteral("frmEtapa2"));
    registro->mostrar(QStringLiteral("frmEt3B"));
    auto* et3 = qobject_cast<SolucionEtapa*>(ventana(QStringLiteral("frmEt3B")));
    clic(buscar(et3, QStringLiteral("cmdAdel")));
    dialogos.si();
    clic(buscar(et3, QStringLiteral("cmdAdel")));
    EXPECT_FALSE(visible(et3));
    QWidget* opt = ventana(QStringLiteral("FrmOpt"));
    ASSERT_TRUE(visible(opt));

    // Back on the global analysis finds the stage-3 screen reset, in phase 2.
    clic(buscar(opt, QStringLiteral("cmdatr")));
    EXPECT_TRUE(visible(et3));
    EXPECT_EQ(et3->faseSolucion, 2);
    EXPECT_EQ(texto(buscar(et3, QStringLiteral("lblxi(4)"))), QStringLiteral(" "));
    clic(buscar(et3, QStringLiteral("cmdAdel")));
    EXPECT_EQ(texto(buscar(et3, QStringLiteral("lblxi(4)"))), QStringLiteral("0.1"));
}

}  // namespace
