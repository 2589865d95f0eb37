// The layout of the suboptimisation screen: its controls at their design
// places, and the scaling with font sizes by the width ratio.
#include "suboptimizacion_prueba.h"

#include "plataforma.h"

using namespace subopt;

namespace {

// The fixture opens the screen only after the display size is set, so each test chooses the size
// its scaling is checked against.
class Escalado : public PruebaSubOptimos {
protected:
    // PruebaSubOptimos::SetUp is skipped on purpose, because it would register and open the screen
    // before abrirCon sets the display size.
    void SetUp() override { PruebaVentanas::SetUp(); }
    // The width and height are in the same units as control positions. The design display is 9600
    // by 7200, and a pixel size times 15 gives these units.
    void abrirCon(double ancho, double alto) {
        display(ancho, alto);
        registrar();
        abrir();
    }
    // Returns the control's scaled left, top, width and height, so a whole rectangle can be
    // compared at once.
    QRectF lugar(const QString& nombre) const {
        const Control* k = c(nombre);
        return {k->izquierda(), k->arriba(), k->ancho(), k->alto()};
    }
};

// 9600 by 7200 is the design size, so both ratios are 1 and every rectangle and font equals its
// design value.
TEST_F(Escalado, EnLaPantallaDeDisenoCadaControlEnSuLugar) {
    abrirCon(9600, 7200);
    struct Caso {
        QString nombre;
        QRectF lugar;
        double puntos;  // 0: no font
    };
    const Caso casos[] = {
        {QStringLiteral("frmHerr"), {0, -120, 9700, 550}, 0},
        {QStringLiteral("cmdatr"), {0, 0, 555, 375}, 0},
        {QStringLiteral("cmdExit"), {555, 0, 760, 375}, 0},
        {QStringLiteral("cmdAdel"), {1305, 0, 555, 375}, 0},
        {QStringLiteral("shpMca"), {20, 700, 9450, 855}, 0},
        {QStringLiteral("lblExp"), {120, 800, 9250, 705}, 8.25},
        {QStringLiteral("lblfalse"), {480, 3510, 570, 570}, 30},
        {QStringLiteral("lbltrue"), {1440, 3510, 570, 570}, 30},
        {QStringLiteral("LBLEXC"), {7120, 3540, 2300, 510}, 8.25},
        {elem("LBLTIT", 0), {0, 1560, 9675, 300}, 9.75},
        {elem("LBLTIT", 1), {0, 1800, 2400, 300}, 9},
        {elem("LBLTIT", 4), {7080, 1800, 2400, 300}, 9},
        {elem("lblIColOp", 20), {-30, 2085, 830, 300}, 9},
        {elem("lblPOp", 21), {3150, 2085, 750, 300}, 9},
        {elem("lblICColOp", 23), {8620, 2085, 850, 300}, 9},
        {elem("lblIColOp", 0), {-30, 2370, 830, 300}, 9},
        {elem("lblPOp", 9), {3150, 3810, 750, 300}, 9.75},
        {elem("lblICColOp", 15), {6250, 3810, 850, 300}, 9.75},
        {elem("lblICColOp", 16), {8640, 2370, 855, 300}, 9.75},
        {elem("lblICColOp", 19), {8620, 3240, 850, 300}, 9.75},
        {elem("lblIColOp", 19), {7080, 3225, 830, 300}, 9},
        {celda(1, 0), {1305, 4080, 5505, 300}, 9.75},
        {elem("lblCol", 0), {1305, 4080, 8295, 300}, 9.75},
        {elem("lblFix", 12), {0, 4080, 1305, 600}, 9.75},
        {elem("lblCol", 6), {8295, 4365, 1305, 300}, 9.75},
        {elem("lblFix", 0), {0, 4665, 1305, 300}, 9.75},
        {elem("lblFix", 3), {4095, 4665, 1305, 300}, 9.75},
        {elem("lblFix", 11), {0, 6105, 1305, 300}, 9.75},
        {celda(3, 4), {5505, 5535, 1305, 300}, 9.75},
        {celda(4, 5), {6900, 5820, 1305, 300}, 9.75},
        {celda(2, 0), {1305, 8280, 1305, 300}, 9.75},
    };
    for (const Caso& k : casos) {
        // An assert stops the test at a missing control instead of dereferencing null below.
        ASSERT_NE(c(k.nombre), nullptr) << k.nombre.toStdString();
        EXPECT_EQ(lugar(k.nombre), k.lugar) << k.nombre.toStdString();
        if (k.puntos > 0) {
            EXPECT_EQ(c(k.nombre)->puntos(), k.puntos) << k.nombre.toStdString();
        }
    }
    // Every control but the timers is scaled: the hidden buttons too.
    for (const char* b : {"cmdTin", "cmdSuma", "cmdOK", "cmdStop", "cmdStop1"})
        EXPECT_NE(v->escalado()->fila(c(QLatin1String(b))), nullptr) << b;
    // The scale table holds exactly as many rows as controles() returns.
    EXPECT_EQ(v->escalado()->filas.size(), v->controles().size());
}

// 15360 by 11520 gives a ratio of 1.6 both ways.
TEST_F(Escalado, ElTituloDeLaTablaSobreLosDeSusBloques) {
    // The title reaches down to 1860 over the block titles, which start at 1800:
    // in that band a press, like the eye, meets the title.
    abrirCon(15360, 11520);
    for (double x : {600.0, 3000.0, 5000.0, 8000.0}) {
        // The title spans 1560 to 1860 in design units, and the block titles start at 1800. Design
        // y 1830 lies inside that overlap, while 1890 (60 further down) lies below the title.
        const QPoint p(aPixeles(x), aPixeles(1830 * 1.6));
        EXPECT_EQ(v->childAt(p), w(elem("LBLTIT", 0))) << x;
        EXPECT_NE(v->childAt(p + QPoint(0, aPixeles(60 * 1.6))), w(elem("LBLTIT", 0))) << x;
    }
}

TEST_F(Escalado, LetraPorLaRazonDeAnchosEnPantallaPanoramica) {
    // The ratios come from 19200 / 9600 = 2 and 10800 / 7200 = 1.5. The cell at design (1305,
    // 4950, 1305, 300) becomes 2610, 7425, 2610, 450. Fonts follow the width ratio, so 9.75
    // becomes 19.5, 30 becomes 60 and 8.25 becomes 16.5. The frmHerr top of -120 scales by the
    // height ratio to -180.
    abrirCon(19200, 10800);  // width ratio 2, height ratio 1.5
    EXPECT_EQ(lugar(celda(1, 1)), QRectF(2610, 7425, 2610, 450));
    EXPECT_EQ(c(celda(1, 1))->puntos(), 19.5);  // 14.625 by the height ratio
    EXPECT_EQ(lugar(QStringLiteral("lbltrue")), QRectF(2880, 5265, 1140, 855));
    EXPECT_EQ(c(QStringLiteral("lbltrue"))->puntos(), 60);
    EXPECT_EQ(c(QStringLiteral("lblExp"))->puntos(), 16.5);
    EXPECT_EQ(lugar(QStringLiteral("frmHerr")), QRectF(0, -180, 19400, 825));
}

TEST_F(Escalado, LaMismaRazonEnAmbosSentidos) {
    // 1305 × 1.25 = 1631.25, 4950 × 1.25 = 6187.5, and the font 9.75 × 1.25 = 12.1875.
    abrirCon(12000, 9000);  // both ratios 1.25
    EXPECT_EQ(lugar(celda(1, 1)), QRectF(1631.25, 6187.5, 1631.25, 375));
    EXPECT_EQ(c(celda(1, 1))->puntos(), 12.1875);
}

// The markers of rows 2 to 5 sit at design y 8280 and beyond, past the 7200 bottom. Each display
// must keep them at or below its height, including the 28800 by 16200 display with ratios 3 and
// 2.25.
TEST_F(Escalado, LosMarcadoresDeFilaQuedanBajoElBorde) {
    for (const QSizeF d : {QSizeF(9600, 7200), QSizeF(12000, 9000), QSizeF(28800, 16200)}) {
        abrirCon(d.width(), d.height());
        for (int fila = 2; fila <= 5; ++fila)
            EXPECT_GE(c(celda(fila, 0))->arriba(), d.height()) << d.width();
        // Hiding the screen and installing a fresh registry makes the next abrirCon create a new
        // screen at the next size.
        registro->ocultar(id);
        registro = std::make_unique<RegistroPantallas>();
        plataforma::ponerRegistro(registro.get());
    }
}

TEST_F(Escalado, CadaTextoEnteroEnCadaPantallaYNivel) {
    for (const QSize d : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << d.width() << " x " << d.height());
        registro = std::make_unique<RegistroPantallas>();
        plataforma::ponerRegistro(registro.get());
        abrirCon(d.width() * 15.0, d.height() * 15.0);
        for (int n = 1; n <= 4; ++n) {
            // Level n under way with both marks on show, then chosen by the screen.
            while (v->nivel < n || v->pagina != n - 0.5)
                adelante();
            // A right pick and then a wrong one in column 1 put both marks on show. The wrong row
            // is 3, or 4 when 3 is the right one.
            elegir(filaCorrecta(n, 1), 1);
            elegir(filaCorrecta(n, 1) == 3 ? 4 : 3, 1);
            for (bool elegido : {false, true}) {
                if (elegido)
                    adelante();
                SCOPED_TRACE(testing::Message() << "level " << n << (elegido ? " chosen" : " under way"));
                // A 4:3 display keeps every font; on a wide one only the
                // explanation and the marks are drawn a little smaller.
                const bool ancha = d.width() * 3 > d.height() * 4;
                // On wide displays the three listed controls are named as exceptions, and the call
                // must return more than 70.
                EXPECT_GT(esperarTextosEnteros(v, ancha ? QStringList{QStringLiteral("lblExp"),
                                                                      QStringLiteral("lbltrue"),
                                                                      QStringLiteral("lblfalse")}
                                                        : QStringList{}),
                          70);
            }
        }
        registro->ocultar(id);
    }
}

}  // namespace
