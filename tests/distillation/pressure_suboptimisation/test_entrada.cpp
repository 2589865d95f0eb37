// The suboptimisation screen among the program's own screens: entered from
// the start screen of the constant-pressure screen, left by Exit back to it,
// and handed over to the variable-pressure screen after level 4.
#include "pantallas.h"
#include "suboptimizacion.h"
#include "prueba.h"

#include <QApplication>

namespace {

class Entrada : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registrarPantallas(*registro);
        registro->mostrar(QStringLiteral("frmPrDn2I"));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        PruebaVentanas::TearDown();
    }
    QWidget* pantalla(const char* id) const { return ventana(QLatin1String(id)); }
    QWidget* en(const char* id, const char* control) const {
        return buscar(pantalla(id), QLatin1String(control));
    }
};

TEST_F(Entrada, DesdeElProblemaIsobaricoYDeVuelta) {
    clic(en("frmPrDn2I", "cmdPresion"));
    auto* m1 = qobject_cast<frmPrDnM1*>(pantalla("frmPrDnM1"));
    ASSERT_NE(m1, nullptr);
    EXPECT_TRUE(visible(m1));
    EXPECT_TRUE(maximizada(m1));
    EXPECT_TRUE(pantalla("frmPrDn2I")->isHidden());
    EXPECT_EQ(m1->pagina, 0.5);

    // Exit: back to the start screen of the constant-pressure screen.
    clic(en("frmPrDnM1", "cmdAdel"));
    dialogos.si();
    clic(en("frmPrDnM1", "cmdExit"));
    EXPECT_TRUE(visible(pantalla("frmPrDn2I")));
    EXPECT_TRUE(visible(en("frmPrDn2I", "cmdPresion")));
    EXPECT_TRUE(m1->isHidden());
    ASSERT_NE(pantalla("frmPrDnM2"), nullptr);
    EXPECT_TRUE(pantalla("frmPrDnM2")->isHidden());

    // In again at level 1; Forward through the four levels hands over.
    clic(en("frmPrDn2I", "cmdPresion"));
    EXPECT_EQ(m1->pagina, 0.5);
    for (int i = 0; i < 8; ++i)
        clic(en("frmPrDnM1", "cmdAdel"));
    EXPECT_TRUE(visible(pantalla("frmPrDnM2")));
    EXPECT_TRUE(maximizada(pantalla("frmPrDnM2")));
    EXPECT_TRUE(m1->isHidden());
    EXPECT_TRUE(pantalla("frmPrDn2I")->isHidden());
    EXPECT_EQ(m1->pagina, 0.5);
}

}  // namespace
