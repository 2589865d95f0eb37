// Buttons and their pictures, and the colours a control keeps.
#include "botones.h"
#include "prueba.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>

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

namespace {

// Where the style draws a check box's box or an option button's circle.
QRect indicador(QAbstractButton* b) {
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const bool opcion = qobject_cast<QRadioButton*>(b) != nullptr;
    return b->style()->subElementRect(opcion ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                      &o, b);
}

}  // namespace

// A check box's box and an option button's circle keep the style's size at
// the standard font and grow with a larger one, as the text does on a large
// display (9 points become 27 at 1920 x 1080 on the global analysis): the
// box stands as tall as the caption's capitals.
TEST_F(Botones, IndicadoresCrecenConSuLetra) {
    Ventana v(QStringLiteral("frmPrueba"));
    auto* casilla = new Casilla(&v, QStringLiteral("chkVer(1)"), QStringLiteral("x + y = 1"));
    auto* opcion = new Opcion(&v, QStringLiteral("optFun(1)"), QStringLiteral("(1) P1[x(2)]=Max{Q[x(2)-x(1)]-L}"));
    const int estandar = QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight);
    const int estandarOpcion = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
    for (Control* c : {static_cast<Control*>(casilla), static_cast<Control*>(opcion)})
        c->colocar(0, 0, 9000, 1200);

    casilla->fuente(QFontInfo(QApplication::font()).pointSizeF());
    opcion->fuente(QFontInfo(QApplication::font()).pointSizeF());
    EXPECT_EQ(indicador(casilla).height(), estandar);
    EXPECT_EQ(indicador(opcion).height(), estandarOpcion);

    for (double puntos : {20.25, 27.0}) {
        SCOPED_TRACE(puntos);
        casilla->ponerPuntos(puntos);
        opcion->ponerPuntos(puntos);
        const int mayusculas = QFontMetrics(casilla->font()).capHeight();
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(casilla), static_cast<QAbstractButton*>(opcion)}) {
            const QRect r = indicador(b);
            EXPECT_GE(r.height(), mayusculas);
            EXPECT_EQ(r.width(), r.height());
            EXPECT_LE(r.height(), QFontMetrics(b->font()).height() + 2);
            EXPECT_TRUE(b->rect().contains(r));
        }
    }
}
