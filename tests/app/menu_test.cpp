// The main menu from start-up to "Salir", with every screen of the program
// registered.
#include "etiqueta.h"
#include "botones.h"
#include "pantalla.h"
#include "pantallas.h"
#include "plataforma.h"
#include "prueba.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

namespace {

const QString FrmPrincId = QStringLiteral("FrmPrinc");
const QStringList laterales = {QStringLiteral("frmExpEj1"), QStringLiteral("frmExpEj2"),
                               QStringLiteral("frmAcerca")};

class Menu : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registrarPantallas(*registro);
    }
    void arrancar() { registro->mostrar(FrmPrincId); }
    QWidget* menu() { return ventana(FrmPrincId); }
    void pulsar(const QString& boton) {
        // the registry deletes closed windows from the event loop
        clic(buscar(menu(), boton));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList abiertas() {
        QStringList r;
        for (const QString& id : laterales)
            if (registro->existe(id)) {
                EXPECT_TRUE(visible(ventana(id))) << id.toStdString();
                r << id;
            }
        return r;
    }
    QWidget* enunciado(int n) { return ventana(QStringLiteral("frmDfPb%1").arg(n)); }
    // The page of a statement screen.
    double pagina(int n) { return qobject_cast<Pantalla*>(enunciado(n))->pagina; }
    void ponerPagina(int n, int p) { qobject_cast<Pantalla*>(enunciado(n))->pagina = p; }
};

TEST_F(Menu, ArranqueMenuMaximizadoYEnunciadosOcultos) {
    arrancar();
    EXPECT_TRUE(visible(menu()));
    EXPECT_TRUE(maximizada(menu()));
    EXPECT_EQ(menu()->windowTitle(), QStringLiteral("ZANVEL 1.0"));
    for (int n : {1, 2}) {
        ASSERT_NE(enunciado(n), nullptr);
        EXPECT_FALSE(visible(enunciado(n)));
        EXPECT_EQ(registro->cargas(QStringLiteral("frmDfPb%1").arg(n)), 1);
    }
    EXPECT_EQ(pagina(1), 0);
    EXPECT_EQ(pagina(2), 1);
    // nothing else exists
    EXPECT_TRUE(abiertas().isEmpty());
    int ventanas = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        ventanas += qobject_cast<Ventana*>(w) != nullptr;
    EXPECT_EQ(ventanas, 3);
    EXPECT_EQ(texto(buscar(menu(), QStringLiteral("lbltit"))), QStringLiteral("ZANVEL 1.0"));
    EXPECT_EQ(texto(buscar(menu(), QStringLiteral("cmdInicio"))),
              QStringLiteral("SOFTWARE DIDÁCTICO DE PROGRAMACIÓN DINÁMICA EN DISEÑO DE PROCESOS"));
}

struct CasoLateral {
    const char* abierta;  // the side window open before the press, or ""
    const char* boton;
    const char* queda;    // the side window open after it, or ""
};

TEST_F(Menu, CadaBotonCierraLasOtrasLaterales) {
    const CasoLateral casos[] = {
        {"", "cmdEje1(1)", "frmExpEj1"},
        {"frmExpEj2", "cmdEje1(1)", "frmExpEj1"},
        {"frmAcerca", "cmdEje1(1)", "frmExpEj1"},
        {"", "cmdEje2(1)", "frmExpEj2"},
        {"frmExpEj1", "cmdEje2(1)", "frmExpEj2"},
        {"frmAcerca", "cmdEje2(1)", "frmExpEj2"},
        {"", "cmdEje1(2)", "frmAcerca"},
        {"frmExpEj1", "cmdEje1(2)", "frmAcerca"},
        {"frmExpEj2", "cmdEje1(2)", "frmAcerca"},
    };
    arrancar();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.abierta) + " then " + c.boton);
        for (const QString& id : laterales)
            registro->cerrar(id);
        if (*c.abierta)
            registro->mostrar(QString::fromUtf8(c.abierta));
        pulsar(QString::fromUtf8(c.boton));
        EXPECT_EQ(abiertas(), QStringList{QString::fromUtf8(c.queda)});
        EXPECT_TRUE(visible(menu()));
        EXPECT_FALSE(visible(enunciado(1)));
        EXPECT_FALSE(visible(enunciado(2)));
    }
    for (const QString& id : laterales)
        registro->cerrar(id);
}

// Pressed again while its window is open, a button only brings that window to
// the front: it is the same window and its text is not written again.
TEST_F(Menu, PulsadoOtraVezSoloTraeAlFrente) {
    arrancar();
    for (const char* boton : {"cmdEje1(1)", "cmdEje2(1)", "cmdEje1(2)"}) {
        SCOPED_TRACE(boton);
        pulsar(QString::fromUtf8(boton));
        ASSERT_EQ(abiertas().size(), 1);
        const QString id = abiertas().front();
        QWidget* primera = ventana(id);
        auto* lbl = qobject_cast<Etiqueta*>(buscar(primera, QStringLiteral("lblExpEj1")));
        if (lbl)
            lbl->ponerTexto(QStringLiteral("sin reescribir"));
        pulsar(QString::fromUtf8(boton));
        EXPECT_EQ(ventana(id), primera);
        EXPECT_EQ(registro->cargas(id), 1);
        if (lbl) {
            EXPECT_EQ(lbl->texto(), QStringLiteral("sin reescribir"));
        }
    }
    registro->cerrar(QStringLiteral("frmAcerca"));
}

struct CasoResolver {
    const char* boton;
    int ejemplo;
};

// "Resolver Ejemplo n" closes the side windows, hides the menu and shows the
// statement maximised as it was left.
TEST_F(Menu, ResolverMuestraElEnunciadoComoSeDejo) {
    for (const CasoResolver c : {CasoResolver{"cmdEje1(0)", 1}, CasoResolver{"cmdEje2(0)", 2}}) {
        SCOPED_TRACE(c.boton);
        arrancar();
        for (const QString& lateral : laterales) {
            registro->mostrar(lateral);
            ponerPagina(c.ejemplo, 5);  // left there by a later screen
            pulsar(QString::fromUtf8(c.boton));
            EXPECT_TRUE(abiertas().isEmpty());
            EXPECT_FALSE(visible(menu()));
            EXPECT_TRUE(visible(enunciado(c.ejemplo)));
            EXPECT_TRUE(maximizada(enunciado(c.ejemplo)));
            EXPECT_FALSE(visible(enunciado(3 - c.ejemplo)));
            EXPECT_EQ(pagina(c.ejemplo), 5);
            EXPECT_EQ(registro->cargas(QStringLiteral("frmDfPb%1").arg(c.ejemplo)), 1);
            registro->ocultar(QStringLiteral("frmDfPb%1").arg(c.ejemplo));
            registro->mostrar(FrmPrincId);
        }
    }
}

// Leaving example 1 answered Yes: its reset hides the menu, yet the menu ends
// in view and the statement hidden on its first page; No changes nothing.
TEST_F(Menu, SalirDelEjemplo1VuelveAlMenu) {
    arrancar();
    pulsar(QStringLiteral("cmdEje1(0)"));
    ponerPagina(1, 3);
    dialogos.no();
    cerrarPorTitulo(enunciado(1));  // its title bar asks as Exit does
    EXPECT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_TRUE(visible(enunciado(1)));
    EXPECT_FALSE(visible(menu()));
    EXPECT_EQ(pagina(1), 3);

    dialogos.si();
    clic(buscar(enunciado(1), QStringLiteral("cmdExit")));
    ASSERT_EQ(dialogos.preguntas.size(), 2u);
    EXPECT_EQ(dialogos.preguntas[1].texto, QStringLiteral("¿Desea salir del Problema No. 1?"));
    EXPECT_EQ(dialogos.preguntas[1].titulo, QStringLiteral("SALIR"));
    EXPECT_TRUE(visible(menu()));
    EXPECT_TRUE(maximizada(menu()));
    EXPECT_FALSE(visible(enunciado(1)));
    EXPECT_EQ(pagina(1), 0);
    EXPECT_EQ(registro->cargas(QStringLiteral("frmDfPb1")), 1);
}

// Left through its leaving question, the statement of example 2 is closed;
// the next description window or "Resolver Ejemplo 2" creates it anew.
TEST_F(Menu, ElEnunciado2CerradoSeCreaDeNuevo) {
    struct Caso {
        const char* boton;
        bool enVista;
    };
    for (const Caso c : {Caso{"cmdEje2(1)", false}, Caso{"cmdEje1(1)", false}, Caso{"cmdEje2(0)", true}}) {
        SCOPED_TRACE(c.boton);
        registro = std::make_unique<RegistroPantallas>([this] { ++terminaciones; });
        plataforma::ponerRegistro(registro.get());
        registrarPantallas(*registro);
        arrancar();
        pulsar(QStringLiteral("cmdEje2(0)"));
        ponerPagina(2, 4);
        dialogos.si();
        clic(buscar(enunciado(2), QStringLiteral("cmdExit")));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialogos.preguntas.back().texto, QStringLiteral("¿Desea salir del Problema No. 2?"));
        EXPECT_FALSE(registro->existe(QStringLiteral("frmDfPb2")));
        EXPECT_TRUE(visible(menu()));

        pulsar(QString::fromUtf8(c.boton));
        ASSERT_TRUE(registro->existe(QStringLiteral("frmDfPb2")));
        EXPECT_EQ(registro->cargas(QStringLiteral("frmDfPb2")), 2);
        EXPECT_EQ(pagina(2), 1);
        EXPECT_EQ(visible(enunciado(2)), c.enVista);
        EXPECT_EQ(visible(menu()), !c.enVista);
        EXPECT_EQ(registro->cargas(QStringLiteral("frmDfPb1")), 1);
        for (const QString& id : laterales)
            registro->cerrar(id);
    }
}

// "Salir", and closing the menu through its title bar: the side windows close
// first; No leaves the menu in view, Yes ends the program at once, with the
// hidden screens as they are.
TEST_F(Menu, SalirDelPrograma) {
    struct Caso {
        const char* como;
        bool si;
    };
    arrancar();
    ponerPagina(1, 6);
    for (const Caso c : {Caso{"boton", false}, Caso{"titulo", false}, Caso{"boton", true},
                         Caso{"titulo", true}}) {
        SCOPED_TRACE(std::string(c.como) + (c.si ? " si" : " no"));
        const int terminadas = terminaciones;
        pulsar(QStringLiteral("cmdEje1(1)"));
        c.si ? dialogos.si() : dialogos.no();
        if (std::string(c.como) == "boton")
            pulsar(QStringLiteral("cmdExit"));
        else {
            cerrarPorTitulo(menu());
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(dialogos.preguntas.back().texto, QStringLiteral("¿Desea salir del Programa?"));
        EXPECT_EQ(dialogos.preguntas.back().titulo, QStringLiteral("SALIR"));
        EXPECT_TRUE(abiertas().isEmpty());
        EXPECT_EQ(terminaciones, terminadas + (c.si ? 1 : 0));
        EXPECT_TRUE(visible(menu()));
        EXPECT_EQ(pagina(1), 6);
        // never reset: the statement keeps the wording of its set-up
        EXPECT_TRUE(texto(buscar(enunciado(1), QStringLiteral("lblProb")))
                        .contains(QStringLiteral("el flujo de entrada Q es")));
    }
    EXPECT_EQ(dialogos.preguntas.size(), 4u);
}

// With the program's own box and registry, "Salir" answered Yes ends the
// event loop.
TEST_F(Menu, SalirConElCuadroRealTerminaElBucle) {
    registro = std::make_unique<RegistroPantallas>();
    plataforma::ponerRegistro(registro.get());
    registrarPantallas(*registro);
    plataforma::ponerDialogos(nullptr);
    arrancar();
    QTimer demasiado;  // should the loop not end, the test fails instead of hanging
    demasiado.setSingleShot(true);
    QObject::connect(&demasiado, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    demasiado.start(10000);
    QString pregunta;
    QTimer::singleShot(0, menu(), [&] {
        QTimer::singleShot(0, menu(), [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            pregunta = caja->text();
            caja->button(QMessageBox::Yes)->click();
        });
        clic(buscar(menu(), QStringLiteral("cmdExit")));
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(pregunta, QStringLiteral("¿Desea salir del Programa?"));
    plataforma::ponerDialogos(&dialogos);
}

struct Lugar {
    const char* control;
    double izquierda, arriba, ancho, alto, puntos;
};

// Design places times the display ratios, worked by hand.
TEST_F(Menu, ControlesEscaladosEnDosDisplays) {
    const Lugar a1024[] = {
        {"lbltit", 3456, 0, 9624, 1752, 76.8},
        {"cmdInicio", 120, 1728, 14912, 408, 15.6},
        {"cmdEje1(0)", 1440, 2240, 2960, 2400, 14.4},
        {"cmdEje1(1)", 11328, 2240, 3144, 2400, 14.4},
        {"cmdEje1(2)", 6144, 4032, 3720, 2400, 14.4},
        {"cmdEje2(0)", 1440, 5600, 2960, 2400, 14.4},
        {"cmdEje2(1)", 11328, 5600, 3144, 2400, 14.4},
        {"cmdExit", 6528, 8640, 2376, 1344, 14.4},
    };
    // 1280 x 1024 pixels: width ratio 2, height ratio 32/15
    const Lugar a1280[] = {
        {"lbltit", 4320, 0, 12030, 2336, 102.4},
        {"cmdInicio", 150, 2304, 18640, 544, 20.8},
        {"cmdEje1(0)", 1800, 44800.0 / 15, 3700, 3200, 19.2},
        {"cmdEje1(1)", 14160, 44800.0 / 15, 3930, 3200, 19.2},
        {"cmdEje1(2)", 7680, 5376, 4650, 3200, 19.2},
        {"cmdEje2(0)", 1800, 112000.0 / 15, 3700, 3200, 19.2},
        {"cmdEje2(1)", 14160, 112000.0 / 15, 3930, 3200, 19.2},
        {"cmdExit", 8160, 11520, 2970, 1792, 19.2},
    };
    struct Caso {
        double ancho, alto;
        const Lugar* lugares;
    };
    for (const Caso c : {Caso{15360, 11520, a1024}, Caso{19200, 15360, a1280}}) {
        SCOPED_TRACE(c.ancho);
        registro = std::make_unique<RegistroPantallas>();
        plataforma::ponerRegistro(registro.get());
        registrarPantallas(*registro);
        display(c.ancho, c.alto);
        arrancar();
        for (int i = 0; i < 8; ++i) {
            const Lugar& l = c.lugares[i];
            SCOPED_TRACE(l.control);
            Control* ctl = controlDe(menu(), QString::fromUtf8(l.control));
            ASSERT_NE(ctl, nullptr);
            EXPECT_DOUBLE_EQ(ctl->izquierda(), l.izquierda);
            EXPECT_DOUBLE_EQ(ctl->arriba(), l.arriba);
            EXPECT_DOUBLE_EQ(ctl->ancho(), l.ancho);
            EXPECT_DOUBLE_EQ(ctl->alto(), l.alto);
            EXPECT_DOUBLE_EQ(ctl->widget()->font().pointSizeF(), l.puntos);
            EXPECT_TRUE(ctl->widget()->font().bold());
        }
    }
    // at 1024 x 768 "Salir" covers pixels 435..593 across and 576..665 down
    display(15360, 11520);
    registro = std::make_unique<RegistroPantallas>();
    plataforma::ponerRegistro(registro.get());
    registrarPantallas(*registro);
    arrancar();
    EXPECT_EQ(buscar(menu(), QStringLiteral("cmdExit"))->geometry(), QRect(435, 576, 159, 90));
}

TEST_F(Menu, AspectoDelMenu) {
    arrancar();
    EXPECT_EQ(menu()->palette().color(QPalette::Window), QColor(0, 0, 128));
    auto* tit = controlDe(menu(), QStringLiteral("lbltit"));
    EXPECT_EQ(tit->colorTexto(), QColor(0, 255, 255));
    EXPECT_EQ(tit->colorFondo(), QColor(0, 0, 128));
    EXPECT_EQ(controlDe(menu(), QStringLiteral("cmdInicio"))->colorTexto(), QColor(255, 255, 255));
    EXPECT_EQ(qobject_cast<QLabel*>(buscar(menu(), QStringLiteral("lbltit")))->alignment() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    struct Caso {
        const char* boton;
        const char* caption;
        const char* imagen;
    };
    for (const Caso c : {Caso{"cmdEje1(0)", "Resolver Ejemplo 1", ":/imagenes/extractores.svg"},
                         Caso{"cmdEje1(1)", "Descripción Ejemplo 1", ":/imagenes/extractores.svg"},
                         Caso{"cmdEje1(2)", "Acerca de....", ":/imagenes/logo.svg"},
                         Caso{"cmdEje2(0)", "Resolver Ejemplo 2", ":/imagenes/columnas.svg"},
                         Caso{"cmdEje2(1)", "Descripción Ejemplo 2", ":/imagenes/columnas.svg"},
                         Caso{"cmdExit", "Salir", ":/imagenes/salir.svg"}}) {
        SCOPED_TRACE(c.boton);
        auto* b = qobject_cast<BotonImagen*>(buscar(menu(), QString::fromUtf8(c.boton)));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(b->imagen(), QString::fromUtf8(c.imagen));
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_EQ(b->colorFondo(), QColor(Qt::white));
    }
}

// Where a button draws its caption: the pixels that change when only the
// caption's colour does.
QRect tintaDeLaLeyenda(QWidget* b) {
    const QPalette antes = b->palette();
    QImage dibujos[2];
    const QColor colores[2] = {Qt::black, QColor(255, 0, 0)};
    for (int i = 0; i < 2; ++i) {
        QPalette p = antes;
        p.setColor(QPalette::ButtonText, colores[i]);
        b->setPalette(p);
        dibujos[i] = b->grab().toImage();
    }
    b->setPalette(antes);
    QRect tinta;
    for (int y = 0; y < dibujos[0].height(); ++y)
        for (int x = 0; x < dibujos[0].width(); ++x)
            if (dibujos[0].pixel(x, y) != dibujos[1].pixel(x, y))
                tinta |= QRect(x, y, 1, 1);
    return tinta;
}

// The ink of a text drawn alone, with room all round: nothing of it cut.
QSize tintaSuelta(const QString& texto, const QFont& fuente) {
    const QFontMetrics fm(fuente);
    QImage img(fm.horizontalAdvance(texto) + 4 * fm.height(), 4 * fm.height(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(fuente);
    p.setPen(Qt::black);
    p.drawText(QPointF(2 * fm.height(), 2 * fm.height()), texto);
    p.end();
    QRect tinta;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                tinta |= QRect(x, y, 1, 1);
    return tinta.size();
}

// The style's size hint of a button whose picture has the size `dibujo`.
QSize pedidoCon(BotonImagen* b, QSize dibujo) {
    const QSize antes = b->iconSize();
    b->setIconSize(dibujo);
    const QSize pedido = b->sizeHint();
    b->setIconSize(antes);
    return pedido;
}

// Every captioned picture button of the menu draws its whole caption, with
// a clear row between it and the button's edge, under its picture; the
// picture keeps its shape and is as large as the style lets it be beside the
// caption. On every display, wide, square-ish or taller than wide.
TEST_F(Menu, CadaLeyendaSeVeEnteraBajoSuDibujoMayor) {
    const QSize displays[] = {{640, 480},   {800, 600},   {1024, 768},  {1366, 768},
                              {1920, 1080}, {2560, 1440}, {3840, 2160}, {1280, 1024},
                              {1600, 1200}, {3840, 1080}, {1080, 1920}};
    for (const QSize d : displays) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(d.width()).arg(d.height()).toStdString());
        display(d.width() * 15.0, d.height() * 15.0);
        nuevoRegistro();
        registrarPantallas(*registro);
        arrancar();
        const auto botones = menu()->findChildren<BotonImagen*>();
        ASSERT_EQ(botones.size(), 6);
        for (BotonImagen* b : botones) {
            SCOPED_TRACE(b->objectName().toStdString());
            ASSERT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QStyleOptionToolButton op;
            op.initFrom(b);
            const int marco = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, b);

            // The caption: as much ink as the text alone, inside the frame,
            // below the picture, and a row free of it above the bottom frame.
            const QRect tinta = tintaDeLaLeyenda(b);
            const QSize entera = tintaSuelta(b->text(), b->font());
            EXPECT_NEAR(tinta.width(), entera.width(), 1);
            EXPECT_NEAR(tinta.height(), entera.height(), 1);
            EXPECT_GE(tinta.left(), marco);
            EXPECT_LT(tinta.right(), b->width() - marco);
            EXPECT_GT(tinta.top(), marco + b->iconSize().height());
            EXPECT_LT(tinta.bottom() + 1, b->height() - marco);

            // The picture: in proportion to within a pixel, and the largest
            // whose pair with the caption the style fits in the button.
            const QSize propio = QSvgRenderer(b->imagen()).defaultSize();
            const QSize dibujo = b->iconSize();
            EXPECT_LE(std::abs(dibujo.width() * propio.height() - dibujo.height() * propio.width()),
                      std::max(propio.width(), propio.height()));
            const int margenAncho = b->style()->sizeFromContents(QStyle::CT_ToolButton, &op, {0, 0}, b).width();
            auto cabe = [&](QSize s) {
                return s.width() + margenAncho <= b->width() && pedidoCon(b, s).height() <= b->height();
            };
            EXPECT_TRUE(cabe(dibujo));
            EXPECT_FALSE(cabe(propio.scaled(QSize(100000, dibujo.height() + 1), Qt::KeepAspectRatio)));
        }
    }
}

}  // namespace
