// How a label lays out its lines.
#include "etiqueta.h"
#include "prueba.h"
#include "ventana.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace {

int pixelesOscuros(const QImage& im, int desde, int hasta) {
    int n = 0;
    for (int y = std::max(0, desde); y < std::min(im.height(), hasta); ++y)
        for (int x = 0; x < im.width(); ++x)
            n += qGray(im.pixel(x, y)) < 128;
    return n;
}

class Etiquetas : public PruebaVentanas {};

// The design sized its labels to hold their lines one font height apart,
// with no leading between them: a label filled to the last line shows that
// line whole. Thirteen lines, as the tallest notes have, where a pixel of
// leading a line would push the last one half out.
TEST_F(Etiquetas, LaUltimaLineaDeUnaEtiquetaLlenaSeVeEntera) {
    Ventana v(QStringLiteral("frmPrueba"));
    auto* sola = new Etiqueta(&v, QStringLiteral("lblSola"), QStringLiteral("Hy"));
    auto* llena = new Etiqueta(&v, QStringLiteral("lblLlena"),
                               QStringLiteral("\r\n").repeated(12) + QStringLiteral("Hy"));
    for (Etiqueta* e : {sola, llena}) {
        e->fuente(12);
        e->ponerColorTexto(Qt::black);
        e->ponerColorFondo(Qt::white);
        e->ponerOpaca(true);
    }
    const qreal alto = QFontMetricsF(sola->font()).height();
    sola->setGeometry(0, 0, 200, int(std::ceil(2 * alto)));
    llena->setGeometry(0, 0, 200, int(std::ceil(13 * alto)));

    const int linea = pixelesOscuros(sola->grab().toImage(), 0, sola->height());
    ASSERT_GT(linea, 0);
    const QImage im = llena->grab().toImage();
    const int ultima = pixelesOscuros(im, int(12 * alto) - 1, im.height());
    EXPECT_GE(ultima, 0.9 * linea) << "of " << linea << " dark pixels of the line";
    EXPECT_EQ(pixelesOscuros(im, 0, int(12 * alto) - 1), 0);
}

}  // namespace

namespace {

// A bordered, centred label as the tables of the solution screens have them.
Etiqueta* celda(Ventana& v, const QString& texto, QSize tamano, double puntos, bool negrita = false) {
    auto* e = new Etiqueta(&v, QStringLiteral("lblCelda"), texto);
    e->fuente(puntos, negrita);
    e->ponerBorde(true);
    e->ponerAlineacion(Qt::AlignHCenter);
    e->ponerColorTexto(Qt::black);
    e->ponerColorFondo(Qt::white);
    e->ponerOpaca(true);
    e->setGeometry(QRect(QPoint(0, 0), tamano));
    return e;
}

bool dentro(const QRectF& tinta, const QRectF& caja) {
    return tinta.top() >= caja.top() && tinta.bottom() <= caja.bottom() &&
           tinta.left() >= caja.left() - 1 && tinta.right() <= caja.right() + 1;
}

// Rows of the grabbed label that hold dark pixels: the first and the last.
std::pair<int, int> filasConTinta(const QImage& im, const QRect& caja) {
    int primera = -1, ultima = -1;
    for (int y = caja.top(); y <= caja.bottom(); ++y)
        for (int x = caja.left(); x <= caja.right(); ++x)
            if (qGray(im.pixel(x, y)) < 128) {
                if (primera < 0)
                    primera = y;
                ultima = y;
                break;
            }
    return {primera, ultima};
}

}  // namespace

// A line that fits under the top margin stays where it always was; one that
// fits only without the margin, or is taller than the label (fonts scaled by
// the width ratio on a wide display), is centred on the label, in its own
// font, with every glyph inside; what no place can show whole is drawn a
// little smaller.
TEST_F(Etiquetas, UnaLineaSeVeEnteraYCentradaCuandoNoCabeBajoElMargen) {
    struct Caso {
        const char* texto;
        QSize tamano;
        double puntos;
        bool negrita;
        bool enSuSitio, centrada, mismaLetra;
    };
    const Caso casos[] = {
        {"0.03", {100, 40}, 9, false, true, false, true},              // room to spare
        {"0.03", {150, 36}, 27, false, false, true, true},             // a cell at 1920 x 1080
        {"P1[x(2)]*", {150, 38}, 27, true, false, true, true},         // its header
        {"OPTIMIZANDO ETAPA 1", {360, 27}, 15.6, true, false, true, true},  // fits without the margin
        {"P3[x(F)]*", {120, 38}, 27, true, false, true, false},        // too wide: smaller
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Ventana v(QStringLiteral("frmPrueba"));
        Etiqueta* e = celda(v, QString::fromUtf8(c.texto), c.tamano, c.puntos, c.negrita);
        const Etiqueta::Trazado& t = e->trazado();
        const QRectF caja(e->contentsRect());
        EXPECT_TRUE(t.entera);
        EXPECT_TRUE(dentro(t.tinta, caja)) << t.tinta.top() << " " << t.tinta.bottom();
        EXPECT_EQ(t.enSuSitio, c.enSuSitio);
        EXPECT_EQ(t.fuente == e->font(), c.mismaLetra);
        if (!c.mismaLetra) {  // only as much smaller as needed
            Etiqueta* mayor = celda(v, e->texto(), c.tamano, t.fuente.pointSizeF() + 0.25, c.negrita);
            EXPECT_FALSE(mayor->trazado().fuente == mayor->font());
        }
        const qreal alto = QFontMetricsF(t.fuente).height();
        if (c.centrada && alto <= caja.height()) {
            EXPECT_NEAR(t.origen.y() + alto / 2, caja.center().y(), 0.5);
        }
        // What is painted is what the drawing says: the ink, in the label.
        const auto [primera, ultima] = filasConTinta(e->grab().toImage(), e->contentsRect());
        ASSERT_GE(primera, 0);
        EXPECT_GE(primera, int(std::floor(t.tinta.top())) - 1);
        EXPECT_LE(ultima, int(std::ceil(t.tinta.bottom())));
        if (c.centrada) {  // as much room above the glyphs as below, within the line's own leeway
            EXPECT_LE(std::abs((primera - caja.top()) - (caja.bottom() - ultima)),
                      QFontMetricsF(t.fuente).descent() + 2);
        }
    }
}

// Several lines that do not fit are drawn smaller in quarter-point steps,
// no further than needed; blank lines at the end do not count.
TEST_F(Etiquetas, VariasLineasQueNoCabenSeAchicanLoJusto) {
    Ventana v(QStringLiteral("frmPrueba"));
    const QString ocho = QStringLiteral("Función Objetivo\r\n").repeated(7) + QStringLiteral("max{Q[x(F)-x(1)]}");
    auto* e = new Etiqueta(&v, QStringLiteral("lblExp(2)"), ocho);
    e->fuente(12);
    e->setGeometry(0, 0, 400, int(7.5 * QFontMetricsF(e->font()).height()));
    const Etiqueta::Trazado& t = e->trazado();
    EXPECT_EQ(t.lineas, 8);
    EXPECT_TRUE(t.entera);
    EXPECT_LT(t.fuente.pointSizeF(), 12);
    QFont unPocoMayor = t.fuente;
    unPocoMayor.setPointSizeF(t.fuente.pointSizeF() + 0.25);
    EXPECT_GT(8 * QFontMetricsF(unPocoMayor).height(), e->height() - 1);
    EXPECT_TRUE(dentro(t.tinta, QRectF(e->contentsRect())));

    // The same label with blank lines after its text keeps its font.
    e->ponerTexto(QStringLiteral("Función Objetivo\r\n \r\n").repeated(4) + QStringLiteral(" \r\n \r\n"));
    EXPECT_EQ(e->trazado().lineas, 7);
    EXPECT_TRUE(e->trazado().enSuSitio);
    EXPECT_EQ(e->trazado().fuente, e->font());
}

// A cell whose border blinks keeps its number where the border put it; a
// label without that wish moves its text to the edge when the border goes.
TEST_F(Etiquetas, ElTextoDeUnaCeldaQueParpadeaNoSeMueve) {
    Ventana v(QStringLiteral("frmPrueba"));
    auto* celda = new Etiqueta(&v, QStringLiteral("lblCte(1)"), QStringLiteral("61833"));
    auto* otra = new Etiqueta(&v, QStringLiteral("lblCte(2)"), QStringLiteral("61833"));
    for (Etiqueta* e : {celda, otra}) {
        e->fuente(9);
        e->ponerAlineacion(Qt::AlignRight);
        e->setGeometry(0, 0, 57, 20);
        e->ponerBorde(true);
    }
    celda->ponerSitioDeBorde(true);
    const QPointF conBorde = celda->trazado().origen;
    EXPECT_EQ(otra->trazado().origen, conBorde);
    celda->ponerBorde(false);
    otra->ponerBorde(false);
    EXPECT_EQ(celda->trazado().origen, conBorde);
    EXPECT_NE(otra->trazado().origen, conBorde);
    EXPECT_TRUE(celda->trazado().entera);
}
