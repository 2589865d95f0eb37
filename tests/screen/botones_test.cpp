// Buttons and their pictures, and the colours a control keeps.
#include "botones.h"
#include "prueba.h"

#include <QIcon>
#include <QImage>

namespace {

class Botones : public PruebaVentanas {};

// Pixels of a picture that are not transparent.
int pintados(const QPixmap& pm) {
    const QImage im = pm.toImage();
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            n += qAlpha(im.pixel(x, y)) > 0;
    return n;
}

TEST_F(Botones, ElDibujoSigueALaCajaDelBoton) {
    Ventana v(QStringLiteral("frmPrueba"));
    auto* b = new BotonImagen(&v, QStringLiteral("cmdExit"), {}, QStringLiteral(":/imagenes/salida.svg"));
    // 555, 0, 760 x 375 twips: 37, 0, 51 x 25 pixels. The picture (36 x 24)
    // fits 43 x 17 inside the 4-pixel margins: 25 x 17.
    b->colocar(555, 0, 760, 375);
    v.show();
    EXPECT_EQ(b->iconSize(), QSize(25, 17));
    const QPixmap normal = b->icon().pixmap(b->iconSize());
    EXPECT_EQ(normal.size(), QSize(25, 17));
    EXPECT_GT(pintados(normal), 25 * 17 / 4);

    // Scaled to 100 x 60 pixels: 92 x 52 inside the margins, 78 x 52.
    b->colocar(0, 0, 1500, 900);
    EXPECT_EQ(b->iconSize(), QSize(78, 52));
    const QPixmap grande = b->icon().pixmap(b->iconSize());
    EXPECT_EQ(grande.size(), QSize(78, 52));
    EXPECT_GT(pintados(grande), 78 * 52 / 4);

    // A disabled button shows the same picture in the style's disabled look.
    const QImage apagado = b->icon().pixmap(b->iconSize(), QIcon::Disabled).toImage();
    EXPECT_EQ(apagado.size(), QSize(78, 52));
    EXPECT_NE(apagado, grande.toImage());

    b->ponerImagen({});
    EXPECT_TRUE(b->icon().isNull());
    v.hide();
}

TEST_F(Botones, CadaColorCambiaSoloLoSuyo) {
    Ventana v(QStringLiteral("frmPrueba"));
    auto* c = new Casilla(&v, QStringLiteral("chkVer(0)"), QStringLiteral("x + y = 1"));
    c->ponerColorTexto(Qt::white);
    c->ponerColorFondo(Qt::blue);
    EXPECT_EQ(c->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(c->palette().color(QPalette::Window), QColor(Qt::blue));

    // A screen keeps the tick of a check box dark on a white square; a later
    // change of the background leaves that as it is.
    QPalette p = c->palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    c->setPalette(p);
    c->ponerColorFondo(Qt::red);
    EXPECT_EQ(c->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(c->palette().color(QPalette::Button), QColor(Qt::red));
    EXPECT_EQ(c->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(c->palette().color(QPalette::WindowText), QColor(Qt::white));

    c->ponerColorTexto(Qt::yellow);
    EXPECT_EQ(c->palette().color(QPalette::Text), QColor(Qt::yellow));
    EXPECT_EQ(c->palette().color(QPalette::ButtonText), QColor(Qt::yellow));
    EXPECT_EQ(c->palette().color(QPalette::Window), QColor(Qt::red));
}

}  // namespace
