// The two description windows and the about window.
#include "etiqueta.h"
#include "frm_exp_ej.h"
#include "pantallas.h"
#include "prueba.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

class Laterales : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registrarPantallas(*registro);
        registro->mostrar(QStringLiteral("FrmPrinc"));
    }
    void TearDown() override {
        for (const char* id : {"frmExpEj1", "frmExpEj2", "frmAcerca"})
            registro->cerrar(QString::fromUtf8(id));
        PruebaVentanas::TearDown();
    }
};

// "\r\n \r\n" between the paragraphs; the three middle sentences of example 2
// run together with no blank after "reflujo." and "posibles.".
const QString texto1 = QStringLiteral(
    "\r\n \r\n"
    "* ** ** ** ** ** ** ** ** EXTRACCIÓN ** ** ** ** ** ** *"
    "\r\n \r\n"
    "Se tiene un extractor líquido-líquido de tres módulos secuenciales optimizando el flujo de "
    "solvente alimentado a cada etapa."
    "\r\n \r\n"
    "Este problema se resuelve en forma discreta para mostrar en forma detallada cada operación "
    "utilizada hasta llegar a los resultados óptimos utilizando como función objetivo la ganancia. "
    "(adaptado de un texto de optimización de procesos, 2000)"
    "\r\n \r\n"
    "Checar el Archivo LEEME.DOC incluido en el software para ver más detalles del Ejemplo.");

const QString texto2 = QStringLiteral(
    "* ** ** ** ** ** ** ** * DESTILACIÓN * ** ** ** ** ** ** ** *"
    "\r\n \r\n"
    "El objetivo de este problema es obtener la secuencia de separación que minimice el costo "
    "anual de operación considerando la amortización del equipo (adaptado de un artículo sobre "
    "secuencias de destilación, 1987)."
    "\r\n \r\n"
    "Se consideran cortes perfectos para una mezcla de cinco componentes y cada columna "
    "considerada se optimiza respecto a la relación de reflujo.La Programación Dinámica puede "
    "aplicarse a secuencias en donde todas las columnas operan a la misma presión; el usuario "
    "puede escoger entre cinco presiones de operación posibles.Además, se considera el problema "
    "de optimizar la secuencia considerando la presión de operación óptima para cada columna."
    "\r\n \r\n"
    "Checar el Archivo LEEME.DOC incluido en el software para ver más detalles del Ejemplo.");

TEST_F(Laterales, TextosDeLasDescripciones) {
    struct Caso {
        const char* boton;
        const char* id;
        const char* titulo;
        const QString& texto;
        double puntos;
    };
    for (const Caso& c : {Caso{"cmdEje1(1)", "frmExpEj1", "Explicación del Ejemplo 1 ", texto1, 12.75},
                          Caso{"cmdEje2(1)", "frmExpEj2", "Explicación del Ejemplo 2 ", texto2, 12}}) {
        SCOPED_TRACE(c.id);
        clic(buscar(ventana(QStringLiteral("FrmPrinc")), QString::fromUtf8(c.boton)));
        QWidget* v = ventana(QString::fromUtf8(c.id));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->windowTitle(), QString::fromUtf8(c.titulo));
        auto* lbl = qobject_cast<Etiqueta*>(buscar(v, QStringLiteral("lblExpEj1")));
        ASSERT_NE(lbl, nullptr);
        EXPECT_EQ(lbl->texto(), c.texto);
        EXPECT_TRUE(lbl->wordWrap());
        EXPECT_TRUE(lbl->borde());
        EXPECT_EQ(lbl->colorTexto(), QColor(128, 0, 0));
        EXPECT_EQ(lbl->colorFondo(), QColor(255, 255, 192));
        // the whole text stays in view, at the design size or as near it as fits
        EXPECT_EQ(lbl->font().pointSizeF(), c.puntos);
        EXPECT_TRUE(lbl->trazado().entera);
        EXPECT_TRUE(lbl->trazado().tinta.bottom() <= QRectF(lbl->contentsRect()).bottom());
        EXPECT_GE(lbl->trazado().fuente.pointSizeF(), c.puntos - 2);
        EXPECT_TRUE(lbl->font().bold());
        EXPECT_EQ(lbl->geometry(), QRect(16, 16, 457, 297));  // 240, 240, 6855 x 4455 twips
        EXPECT_EQ(v->palette().color(QPalette::Window), QColor(128, 0, 0));
    }
    EXPECT_EQ(frmExpEj::texto(1), texto1);
}

// Fixed 7305 x 4920 twips, centred, no minimise or maximise button, modeless,
// not scaled on a larger display, and put back in the centre when moved.
TEST_F(Laterales, VentanasFijasCentradasYQuietas) {
    display(15360, 11520);
    for (const char* boton : {"cmdEje1(1)", "cmdEje2(1)", "cmdEje1(2)"}) {
        SCOPED_TRACE(boton);
        clic(buscar(ventana(QStringLiteral("FrmPrinc")), QString::fromUtf8(boton)));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* v = nullptr;
        for (const char* id : {"frmExpEj1", "frmExpEj2", "frmAcerca"})
            if (registro->existe(QString::fromUtf8(id)))
                v = ventana(QString::fromUtf8(id));
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isVisible());
        EXPECT_FALSE(v->isModal());
        EXPECT_FALSE(maximizada(v));
        EXPECT_EQ(v->size(), QSize(487, 328));
        EXPECT_EQ(v->minimumSize(), v->maximumSize());
        const Qt::WindowFlags f = v->windowFlags();
        // A dialog: window managers that go by the window's kind rather
        // than by the buttons it asks for show only its close button too.
        EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
        const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
        const QPoint centro = v->frameGeometry().center();
        EXPECT_LE(std::abs(centro.x() - pantalla.center().x()), 1);
        EXPECT_LE(std::abs(centro.y() - pantalla.center().y()), 1);
        const QPoint lugar = v->pos();
        for (int vez = 0; vez < 2; ++vez) {  // dragged to the same place twice
            v->move(lugar + QPoint(40, 30));
            QApplication::processEvents();
            EXPECT_EQ(v->pos(), lugar);
        }
    }
    // the menu stays usable while a side window is open
    EXPECT_TRUE(buscar(ventana(QStringLiteral("FrmPrinc")), QStringLiteral("cmdExit"))->isEnabled());
}

TEST_F(Laterales, AcercaDeSoloMuestraSuImagen) {
    clic(buscar(ventana(QStringLiteral("FrmPrinc")), QStringLiteral("cmdEje1(2)")));
    QWidget* v = ventana(QStringLiteral("frmAcerca"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->windowTitle().contains(QStringLiteral("Autores")));
    EXPECT_TRUE(v->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(v->palette().color(QPalette::Window), QColor(Qt::white));
    const QImage imagen = v->grab().toImage();
    int dibujados = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            dibujados += imagen.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(dibujados, imagen.width() * imagen.height() / 20);  // the picture is painted
}

// Closed through its own title bar, a side window is gone; the menu's button
// opens it anew, with its text.
TEST_F(Laterales, CerradaPorSuBarraDeTitulo) {
    clic(buscar(ventana(QStringLiteral("FrmPrinc")), QStringLiteral("cmdEje2(1)")));
    cerrarPorTitulo(ventana(QStringLiteral("frmExpEj2")));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registro->existe(QStringLiteral("frmExpEj2")));
    EXPECT_TRUE(visible(ventana(QStringLiteral("FrmPrinc"))));
    clic(buscar(ventana(QStringLiteral("FrmPrinc")), QStringLiteral("cmdEje2(1)")));
    EXPECT_EQ(texto(buscar(ventana(QStringLiteral("frmExpEj2")), QStringLiteral("lblExpEj1"))), texto2);
    EXPECT_EQ(registro->cargas(QStringLiteral("frmExpEj2")), 2);
}

}  // namespace
