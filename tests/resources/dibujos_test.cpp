// The pictures of example 2's programme screens and summary: each one is a
// valid picture in the program's resources, of the size its box is designed
// for (twips / 15), and draws something inside itself; the train pictures
// name the columns, pressures and costs that the example-2 model gives.
#include "distillation/model/presion_optima.h"
#include "distillation/model/programa.h"

#include <QFile>
#include <QImage>
#include <QLineF>
#include <QPolygonF>
#include <QRegularExpression>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

struct Dibujo {
    const char* nombre;
    int anchoTwips;
    int altoTwips;
};

// Sizes of the boxes on the 9600 x 7200 design screen.
constexpr Dibujo dibujos[] = {
    // 6.8 atm: whole train, the column of separations 4..1 of the train, final picture
    {"tren_68_0", 3075, 2385}, {"tren_68_1", 1050, 1425}, {"tren_68_2", 1110, 1305},
    {"tren_68_3", 1245, 1410}, {"tren_68_4", 1260, 1440}, {"tren_68_5", 3465, 2400},
    // 8.0 atm, whose train and pieces 10.0 atm shares
    {"tren_8_0", 2640, 2625}, {"tren_8_1", 1095, 1260}, {"tren_8_2", 1125, 1275},
    {"tren_8_3", 1200, 1605}, {"tren_8_4", 1275, 1425}, {"tren_8_5", 3075, 2640},
    // 10.0 atm: final picture, drawn at the size the summary gives it
    {"tren_10_5", 2790, 2640},
    {"tren_12_0", 3060, 3030}, {"tren_12_1", 1110, 1245}, {"tren_12_2", 1065, 1260},
    {"tren_12_3", 1155, 1440}, {"tren_12_4", 1350, 1560}, {"tren_12_5", 3060, 3030},
    {"tren_15_0", 2595, 2895}, {"tren_15_1", 990, 1230},  {"tren_15_2", 1020, 1320},
    {"tren_15_3", 900, 1305},  {"tren_15_4", 1080, 1425}, {"tren_15_5", 2925, 2910},
    // variable pressure
    {"tren_var_0", 3690, 3690}, {"tren_var_1", 1830, 1725}, {"tren_var_2", 1845, 1695},
    {"tren_var_3", 1815, 2595}, {"tren_var_4", 1815, 2070}, {"tren_var_5", 3690, 3690},
    // objective functions of levels 1..4
    {"objetivo_1", 2295, 285}, {"objetivo_2", 3525, 285}, {"objetivo_3", 3555, 285},
    {"objetivo_4", 3570, 285},
};

TEST(DibujosEjemplo2, CadaDibujoEsValidoDeSuTamanoYDibujaAlgo) {
    for (const Dibujo& d : dibujos) {
        SCOPED_TRACE(d.nombre);
        QSvgRenderer r(QStringLiteral(":/imagenes/%1.svg").arg(QLatin1String(d.nombre)));
        ASSERT_TRUE(r.isValid());
        const QSize tamano(d.anchoTwips / 15, d.altoTwips / 15);
        EXPECT_EQ(r.defaultSize(), tamano);
        EXPECT_EQ(r.viewBox(), QRect(QPoint(0, 0), tamano));

        // Drawn at its own size on a transparent image, some of it is ink.
        QImage imagen(tamano, QImage::Format_ARGB32_Premultiplied);
        imagen.fill(Qt::transparent);
        QPainter p(&imagen);
        r.render(&p, QRectF(QPointF(0, 0), QSizeF(tamano)));
        p.end();
        int tinta = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                if (qAlpha(imagen.pixel(x, y)) > 128 && qGray(imagen.pixel(x, y)) < 128)
                    ++tinta;
        EXPECT_GT(tinta, tamano.width() * tamano.height() / 100);
    }
}

// The texts a picture draws, one per <text> element.
QStringList textosDe(const QString& nombre) {
    QFile f(QStringLiteral(":/imagenes/%1.svg").arg(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
    const QString svg = QString::fromUtf8(f.readAll());
    QStringList textos;
    for (qsizetype i = svg.indexOf(QLatin1String("<text")); i >= 0;
         i = svg.indexOf(QLatin1String("<text"), i + 1)) {
        const qsizetype desde = svg.indexOf(u'>', i) + 1;
        textos << svg.mid(desde, svg.indexOf(QLatin1String("</text>"), desde) - desde);
    }
    return textos;
}

QString nombreDe(int corte) {
    const std::string_view n = destilacion::corte(corte).nombre;
    return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
}

TEST(DibujosEjemplo2, LosTrenesFinalesMuestranLaPresionYCadaColumnaConSuCosto) {
    using namespace destilacion;
    const char* finales[] = {"tren_68_5", "tren_8_5", "tren_10_5", "tren_12_5", "tren_15_5"};
    for (int k = 1; k <= numeroPresiones; ++k) {
        const QString nombre = QLatin1String(finales[k - 1]);
        SCOPED_TRACE(nombre.toStdString());
        const QStringList textos = textosDe(nombre);
        EXPECT_TRUE(textos.contains(QStringLiteral("P = %1 atm").arg(Presiones(k), 0, 'f', 1)));
        for (int j = 1; j <= 4; ++j) {
            const int c = secuenciaOptima(k).secuenciaOptimaCte(j);
            EXPECT_TRUE(textos.contains(nombreDe(c))) << nombreDe(c).toStdString();
            EXPECT_TRUE(textos.contains(QStringLiteral("$%1").arg(tablaCostos().costoEntero(c, k))))
                << nombreDe(c).toStdString();
        }
    }

    // Variable pressure: each column's piece and the whole and final trains
    // carry its cheapest pressure and its cost; the final one the total.
    const ProgramaPresionVariable v = programaPresionVariable();
    for (int j = 1; j <= 4; ++j) {
        const int c = v.secuenciaOptima.secuenciaOptimaCte(j);
        const QString costo = QStringLiteral("$%1.00").arg(v.costoSubOptimo(c));
        const QString presion = QStringLiteral("P = %1").arg(v.presionOptima(c), 0, 'f', 1);
        const QString pieza = QStringLiteral("tren_var_%1").arg(5 - j);
        SCOPED_TRACE(nombreDe(c).toStdString());
        // The piece of C/D writes its pressure without the unit.
        const QString presionPieza = nombreDe(c) == QLatin1String("C/D") ? presion : presion + " atm";
        EXPECT_TRUE(textosDe(pieza).contains(presionPieza));
        EXPECT_TRUE(textosDe(pieza).contains(costo));
        for (const char* tren : {"tren_var_0", "tren_var_5"}) {
            EXPECT_TRUE(textosDe(QLatin1String(tren)).contains(presion + " atm")) << tren;
            EXPECT_TRUE(textosDe(QLatin1String(tren)).contains(costo)) << tren;
        }
    }
    EXPECT_TRUE(textosDe(QStringLiteral("tren_var_5"))
                    .contains(QStringLiteral("Total = $%1.00").arg(v.resultado.optimoGlobal.costo)));
}

// The arrow heads of a picture (its only polygons), each as its colour and
// its corners, moved by `desplazamiento` pixels.
struct Flecha {
    QString color;
    QPolygonF puntas;
};
std::vector<Flecha> flechasDe(const QString& nombre, QPointF desplazamiento = {}) {
    QFile f(QStringLiteral(":/imagenes/%1.svg").arg(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
    const QString svg = QString::fromUtf8(f.readAll());
    static const QRegularExpression poligono(
        QStringLiteral(R"re(<polygon points="([^"]*)" fill="([^"]*)")re"));
    std::vector<Flecha> flechas;
    for (const QRegularExpressionMatch& m : poligono.globalMatch(svg)) {
        Flecha flecha{m.captured(2), {}};
        for (const QString& punto : m.captured(1).split(u' ', Qt::SkipEmptyParts)) {
            const QStringList xy = punto.split(u',');
            flecha.puntas << QPointF(xy[0].toDouble(), xy[1].toDouble()) + desplazamiento;
        }
        flechas.push_back(flecha);
    }
    return flechas;
}

bool esta(const Flecha& f, const std::vector<Flecha>& en) {
    for (const Flecha& g : en) {
        if (g.color != f.color || g.puntas.size() != f.puntas.size())
            continue;
        bool igual = true;
        for (qsizetype i = 0; i < f.puntas.size(); ++i)
            igual = igual && QLineF(f.puntas[i], g.puntas[i]).length() < 0.06;
        if (igual)
            return true;
    }
    return false;
}

// Built piece by piece, each piece in its box on the design screen, a train
// reads as the whole train does: every stream has its one arrow, where it
// enters its column or leaves the train, and no piece adds another where
// its box cuts a stream short of the next column.
TEST(DibujosEjemplo2, LasPiezasDeUnTrenTienenLasFlechasDelTrenEntero) {
    struct Tren {
        const char* nombre;
        QPoint entero;     // the whole train's box, left and top in twips
        QPoint piezas[4];  // the boxes of the columns of elements 1..4
    };
    const Tren trenes[] = {
        {"tren_68", {6000, 3240}, {{8040, 3630}, {7365, 3240}, {6630, 3660}, {6000, 4200}}},
        {"tren_8", {6840, 3240}, {{8280, 3360}, {8280, 4560}, {7560, 3720}, {6855, 4245}}},
        {"tren_12", {6480, 3240}, {{8400, 3270}, {7800, 4995}, {7695, 3525}, {6885, 4125}}},
        {"tren_15", {6960, 3240}, {{8520, 3300}, {7875, 3735}, {7470, 4290}, {6885, 4725}}},
        {"tren_var", {5880, 2880}, {{7650, 2910}, {7695, 4830}, {6810, 3405}, {5925, 4125}}},
    };
    for (const Tren& t : trenes) {
        SCOPED_TRACE(t.nombre);
        const std::vector<Flecha> entero = flechasDe(QStringLiteral("%1_0").arg(QLatin1String(t.nombre)));
        EXPECT_GE(entero.size(), 9u);  // the feed and the eight products of four columns
        std::vector<Flecha> dePiezas;
        for (int e = 1; e <= 4; ++e) {
            SCOPED_TRACE(e);
            const QPointF desplazamiento = QPointF(t.piezas[e - 1] - t.entero) / 15;
            for (const Flecha& f : flechasDe(QStringLiteral("%1_%2").arg(QLatin1String(t.nombre)).arg(e),
                                             desplazamiento)) {
                EXPECT_TRUE(esta(f, entero)) << "a head at " << f.puntas.value(0).x() << ", "
                                             << f.puntas.value(0).y() << " that the whole train does not have";
                dePiezas.push_back(f);
            }
        }
        for (const Flecha& f : entero)
            EXPECT_TRUE(esta(f, dePiezas)) << "the head at " << f.puntas.value(0).x() << ", "
                                           << f.puntas.value(0).y() << " in no piece";
    }
}

}  // namespace
