// The stand-ins of the alternatives windows: their Exit back to the caller.
#include "plataforma.h"
#include "prueba.h"
#include "sustitutos.h"

namespace {

// Each id in the loop is registered as a bare Ventana, so a test can show, minimise and hide a
// caller by id. The windows under test come from registrarSustitutos.
class Sustitutos : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registrarSustitutos(*registro);
        // The factory captures the const char* by value. It stays valid when the registry calls
        // the factory later, because string literals have static storage.
        for (const char* id : {"FrmPrinc", "frmDfPb1", "frmEt1B", "frmEt2B", "frmEt3B", "FrmOpt",
                               "frmEtapa1", "frmEtapa2", "frmEtapa3"})
            registro->registrar(QString::fromUtf8(id), [id] { return new Ventana(QString::fromUtf8(id)); });
    }
};

// Each window is made visible over a caller that was shown and then minimised. Its Exit must hide
// it and bring that caller back in view and maximised.
TEST_F(Sustitutos, SalidaDeLasAlternativas) {
    struct Caso {
        const char *ventana, *llamador;
    };
    const Caso casos[] = {{"frmRes_1", "frmEtapa1"}, {"frmRes_2", "frmEtapa2"},
                          {"frmRes_3", "frmEtapa3"}, {"frmResGlo", "FrmOpt"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        const QString id = QString::fromUtf8(c.ventana), llamador = QString::fromUtf8(c.llamador);
        registro->mostrar(llamador);
        registro->minimizar(llamador);
        registro->hacerVisible(id);
        auto* p = static_cast<Pantalla*>(ventana(id));
        EXPECT_EQ(p->cmdatr, nullptr);
        EXPECT_EQ(p->cmdAdel, nullptr);
        EXPECT_EQ(p->lblPrueba, nullptr);
        clic(p->cmdExit);
        EXPECT_FALSE(visible(p));
        EXPECT_TRUE(visible(ventana(llamador)));
        EXPECT_TRUE(maximizada(ventana(llamador)));
        // The caller is hidden directly and not through the registry. It still exists, but it is
        // out of view for the cases that follow.
        ventana(llamador)->hide();
    }
    // No case asks a Yes/No question on the way out.
    EXPECT_TRUE(dialogos.preguntas.empty());
}

TEST_F(Sustitutos, AvisoDeSalidaFijoEnDosVentanas) {
    display(15360, 11520);
    struct Caso {
        const char *ventana, *aviso;
        double izquierda, arriba, puntos;
    };
    const Caso casos[] = {{"frmRes_1", "lbltxt(25)", 1344, 768, 19.2},
                          {"frmRes_3", "lbltxt(26)", 840, 480, 12},
                          {"frmResGlo", "lbltxt(26)", 720, 480, 12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        // hacerInvisible creates the window with its load but leaves it out of view. That is
        // enough to read the places of its controls.
        registro->hacerInvisible(QString::fromUtf8(c.ventana));
        QWidget* v = ventana(QString::fromUtf8(c.ventana));
        Control* aviso = controlDe(v, QString::fromUtf8(c.aviso));
        ASSERT_NE(aviso, nullptr);
        EXPECT_DOUBLE_EQ(aviso->izquierda(), c.izquierda);
        EXPECT_DOUBLE_EQ(aviso->arriba(), c.arriba);
        // puntos() is dereferenced, so each notice must carry its own point size.
        EXPECT_DOUBLE_EQ(*aviso->puntos(), c.puntos);
        EXPECT_DOUBLE_EQ(controlDe(v, QStringLiteral("cmdExit"))->izquierda(), 1152);
    }
}

}  // namespace
