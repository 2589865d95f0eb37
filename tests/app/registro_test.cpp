// The screen registry on small windows that count their loads.
#include "prueba.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QWindow>

namespace {

class Contadora : public Ventana {
public:
    explicit Contadora(const QString& id, bool maximizada = true) : Ventana(id) {
        ponerAbreMaximizada(maximizada);
    }
    void cargar() override { ++cargas; }
    int cargas = 0;
};

class RegistroDePantallas : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registro->registrar(QStringLiteral("frmA"), [] { return new Contadora(QStringLiteral("frmA")); });
        registro->registrar(QStringLiteral("frmLat"),
                            [] { return new Contadora(QStringLiteral("frmLat"), false); });
    }
    Contadora* a() { return static_cast<Contadora*>(ventana(QStringLiteral("frmA"))); }
};

using Operacion = void (RegistroPantallas::*)(const QString&);

struct CasoCreacion {
    const char* nombre;
    Operacion op;
    bool visible;
    bool maximizada;
};

// Every operation but bringing to the front and closing creates the screen
// the first time, with its load, and never again.
TEST_F(RegistroDePantallas, CreaConSuCargaUnaSolaVez) {
    const CasoCreacion casos[] = {
        {"mostrar", &RegistroPantallas::mostrar, true, true},
        {"hacerVisible", &RegistroPantallas::hacerVisible, true, true},
        {"hacerInvisible", &RegistroPantallas::hacerInvisible, false, false},
        {"ocultar", &RegistroPantallas::ocultar, false, false},
        {"minimizar", &RegistroPantallas::minimizar, false, false},
        {"maximizar", &RegistroPantallas::maximizar, false, true},
    };
    const QString id = QStringLiteral("frmA");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        registro->cerrar(id);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(registro->existe(id));
        const int antes = registro->cargas(id);
        (registro.get()->*c.op)(id);
        (registro.get()->*c.op)(id);
        ASSERT_TRUE(registro->existe(id));
        EXPECT_EQ(a()->cargas, 1);
        EXPECT_EQ(registro->cargas(id), antes + 1);
        EXPECT_EQ(visible(a()), c.visible);
        EXPECT_EQ(maximizada(a()), c.maximizada);
    }
    registro->ocultar(id);
}

TEST_F(RegistroDePantallas, NiAlFrenteNiCerrarCreanYUnNombreDesconocidoNoHaceNada) {
    registro->alFrente(QStringLiteral("frmA"));
    registro->cerrar(QStringLiteral("frmA"));
    EXPECT_FALSE(registro->existe(QStringLiteral("frmA")));
    for (Operacion op : {&RegistroPantallas::mostrar, &RegistroPantallas::hacerVisible,
                         &RegistroPantallas::ocultar, &RegistroPantallas::minimizar,
                         &RegistroPantallas::maximizar, &RegistroPantallas::cerrar})
        (registro.get()->*op)(QStringLiteral("frmNinguna"));
    EXPECT_FALSE(registro->existe(QStringLiteral("frmNinguna")));
    EXPECT_EQ(ventana(QStringLiteral("frmNinguna")), nullptr);
}

TEST_F(RegistroDePantallas, CerradaSeCreaDeNuevoConCargaNueva) {
    registro->mostrar(QStringLiteral("frmA"));
    QPointer<QWidget> vieja = a();
    registro->cerrar(QStringLiteral("frmA"));
    EXPECT_FALSE(registro->existe(QStringLiteral("frmA")));
    EXPECT_FALSE(vieja->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vieja.isNull());

    registro->hacerInvisible(QStringLiteral("frmA"));
    EXPECT_EQ(registro->cargas(QStringLiteral("frmA")), 2);
    EXPECT_EQ(a()->cargas, 1);
    EXPECT_FALSE(visible(a()));
}

// A screen in view is always maximised: shown again while minimised it comes
// back maximised; only made visible it stays minimised.
TEST_F(RegistroDePantallas, MostrarRestauraLaMinimizada) {
    registro->mostrar(QStringLiteral("frmA"));
    registro->minimizar(QStringLiteral("frmA"));
    EXPECT_TRUE(minimizada(a()));
    registro->hacerVisible(QStringLiteral("frmA"));
    EXPECT_TRUE(minimizada(a()));
    registro->mostrar(QStringLiteral("frmA"));
    EXPECT_FALSE(minimizada(a()));
    EXPECT_TRUE(maximizada(a()));

    registro->minimizar(QStringLiteral("frmA"));
    registro->maximizar(QStringLiteral("frmA"));
    EXPECT_TRUE(maximizada(a()));
    EXPECT_FALSE(minimizada(a()));

    // hidden while minimised, it comes back maximised
    registro->minimizar(QStringLiteral("frmA"));
    registro->ocultar(QStringLiteral("frmA"));
    registro->hacerVisible(QStringLiteral("frmA"));
    EXPECT_TRUE(maximizada(a()));
    EXPECT_FALSE(minimizada(a()));
    EXPECT_EQ(a()->cargas, 1);
    registro->ocultar(QStringLiteral("frmA"));
}

TEST_F(RegistroDePantallas, LaVentanaLateralNoSeMaximiza) {
    registro->mostrar(QStringLiteral("frmLat"));
    EXPECT_TRUE(visible(ventana(QStringLiteral("frmLat"))));
    EXPECT_FALSE(maximizada(ventana(QStringLiteral("frmLat"))));
    registro->cerrar(QStringLiteral("frmLat"));
}

// The student restores a maximised screen with the title bar's button: it
// comes down inside the display, with room above it for its title bar,
// rather than over the whole display with its title bar above the edge.
TEST_F(RegistroDePantallas, RestauradaCabeEnLaPantallaConSuBarraAlAlcance) {
    const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
    registro->mostrar(QStringLiteral("frmA"));
    ASSERT_TRUE(maximizada(a()));
    a()->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(maximizada(a()));
    EXPECT_TRUE(zona.contains(a()->frameGeometry()));
    EXPECT_GE(a()->geometry().top() - zona.top(), 30);
    EXPECT_GE(zona.bottom() - a()->frameGeometry().bottom(), 30);
    EXPECT_GT(a()->width(), zona.width() / 2);
    // Shown again later from hidden, it is maximised again and restores the same way.
    registro->ocultar(QStringLiteral("frmA"));
    registro->mostrar(QStringLiteral("frmA"));
    EXPECT_TRUE(maximizada(a()));
    a()->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(zona.contains(a()->frameGeometry()));
    registro->ocultar(QStringLiteral("frmA"));
}

// A side window that the window manager let the student minimise comes back
// when the menu shows it again.
TEST_F(RegistroDePantallas, LaLateralMinimizadaVuelveAlMostrarla) {
    registro->mostrar(QStringLiteral("frmLat"));
    QWidget* lat = ventana(QStringLiteral("frmLat"));
    lat->showMinimized();
    ASSERT_TRUE(minimizada(lat));
    registro->mostrar(QStringLiteral("frmLat"));
    EXPECT_FALSE(minimizada(lat));
    EXPECT_FALSE(maximizada(lat));
    EXPECT_TRUE(visible(lat));
    EXPECT_EQ(static_cast<Contadora*>(lat)->cargas, 1);
    registro->cerrar(QStringLiteral("frmLat"));
}

// Closing through the title bar takes the window out of the registry: the
// next showing creates it anew.
TEST_F(RegistroDePantallas, CerrarPorLaBarraDeTitulo) {
    registro->mostrar(QStringLiteral("frmLat"));
    cerrarPorTitulo(ventana(QStringLiteral("frmLat")));
    EXPECT_FALSE(registro->existe(QStringLiteral("frmLat")));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    registro->mostrar(QStringLiteral("frmLat"));
    EXPECT_EQ(registro->cargas(QStringLiteral("frmLat")), 2);
    registro->cerrar(QStringLiteral("frmLat"));
}

}  // namespace
