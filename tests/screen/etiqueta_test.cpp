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
