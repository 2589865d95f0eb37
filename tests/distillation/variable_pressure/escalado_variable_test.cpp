// The layout of the variable-pressure screen: every control at its design
// place, and the layout scaling once per screen, with fonts by the height
// ratio, pictures grown without distortion and the right-button area untouched.
#include "presion_variable_prueba.h"

#include "etiqueta.h"

namespace {

// Design measures of every kind of control, the cells that stand off the rows included.
const Medida muestra[] = {
    {"lblCte(1)", 1110, 1680, 645, 300, 8.25},    {"lblPOp(1)", 480, 1665, 645, 300, 8.25},
    {"lblPOp(4)", 480, 2580, 645, 300, 8.25},     {"lblPOp(6)", 2445, 1980, 645, 300, 8.25},
    {"lblPOp(7)", 2430, 2265, 645, 300, 8.25},    {"lblPOp(11)", 4995, 1665, 645, 300, 8.25},
    {"lblPOp(16)", 4995, 3180, 645, 300, 8.25},   {"lblPOp(20)", 7560, 2580, 645, 300, 8.25},
    {"lblPOp(0)", 480, 1380, 645, 300, 8.25},     {"lblPOp(23)", 7560, 1380, 645, 300, 8.25},
    {"lblCte(15)", 5640, 2880, 645, 300, 8.25},   {"lblCte(16)", 5625, 3180, 645, 300, 8.25},
    {"lblSec(12)", 6255, 3180, 650, 300, 8.25},   {"lblSec(9)", 6255, 1680, 645, 300, 8.25},
    {"lblSec(16)", 8820, 2580, 645, 300, 8.25},   {"lblISep(1)", -30, 1680, 555, 300, 8.25},
    {"lblISep(13)", 4320, 1680, 705, 300, 8.25},  {"lblISep(20)", 6885, 2580, 705, 300, 8.25},
    {"lbltit1(2)", 15, 1080, 1725, 300, 8.25},    {"lbltit1(3)", -30, 1380, 555, 300, 8.25},
    {"lbltit1(1)", 1110, 1380, 645, 300, 8.25},   {"lblTit3(1)", 4320, 1080, 2595, 300, 8.25},
    {"lblTit4(4)", 8820, 1380, 645, 300, 8.25},   {"cmdSuma", 2160, 0, 465, 375, 9.75},
    {"cmdOK", 2640, 0, 465, 375, 8.25},           {"cmdStop", 3360, 0, 3570, 375, 0},
    {"cmdTin", 8880, 45, 465, 500, 12},           {"cmdStop1", 7200, 0, 2175, 375, 8.25},
    {"cmdAdel", 1305, 0, 555, 375, 0},            {"lblExp", 225, 3765, 5295, 2500, 9},
    {"shpMca", 120, 3660, 5505, 2700, 0},         {"lbltrue", 0, 2850, 750, 780, 39.75},
    {"lblfalse", 0, 2850, 750, 780, 39.75},       {"lblExc", 3120, 600, 4995, 300, 9.75},
    {"frmHerr", 0, -120, 9700, 550, 0},           {"imgCol1(5)", 5880, 2880, 3690, 3690, 0},
    {"imgCol1(0)", 5880, 2880, 3690, 3690, 0},    {"imgObj(2)", 1320, 600, 3525, 285, 0},
};
// The pieces of the train, which stand on the whole train's drawing.
const Medida piezas[] = {
    {"imgCol1(1)", 7650, 2910, 1830, 1725, 0}, {"imgCol1(2)", 7695, 4830, 1845, 1695, 0},
    {"imgCol1(3)", 6810, 3405, 1815, 2595, 0}, {"imgCol1(4)", 5925, 4125, 1815, 2070, 0},
};

TEST_F(PruebaPresionVariable, EnElDisplayDeDisenoCadaControlEstaEnSuLugar) {
    auto* w = abrir();
    for (const Medida& m : muestra)
        comprobarMedida(w, m, 1, 1);
    for (const Medida& m : piezas)
        comprobarMedida(w, m, 1, 1);
    // The train pictures are drawn at their own size and fill their boxes exactly.
    auto* todo = static_cast<Imagen*>(controlDe(w, "imgCol1(0)"));
    EXPECT_FALSE(todo->estirar());
    EXPECT_EQ(todo->tamanoPropio(), QSizeF(3690, 3690));
    EXPECT_EQ(static_cast<Imagen*>(controlDe(w, "imgCol1(2)"))->tamanoPropio(), QSizeF(1845, 1695));
}

TEST_F(PruebaPresionVariable, EjemploDelDisplayDe19200Por10800) {
    display(19200, 10800);
    auto* w = abrir();
    for (const Medida& m : muestra)
        comprobarMedida(w, m, 2, 1.5);
    Control* c = controlDe(w, "lblCte(1)");
    EXPECT_DOUBLE_EQ(c->izquierda(), 2220);
    EXPECT_DOUBLE_EQ(c->arriba(), 2520);
    EXPECT_DOUBLE_EQ(c->ancho(), 1290);
    EXPECT_DOUBLE_EQ(c->alto(), 450);
    EXPECT_DOUBLE_EQ(*c->puntos(), 12.375);
    // The pictures grow by the smaller ratio, 1.5, in the middle of their
    // boxes: the objective strip of level 2 in its box at (2640, 900),
    // 7050 x 427.5; the whole train in its box at (11760, 4320), 7380 x 5535.
    const auto* obj = static_cast<Imagen*>(controlDe(w, "imgObj(2)"));
    EXPECT_EQ(dibujoEnVentana(w, obj), enPixeles({2640 + (7050 - 5287.5) / 2, 900, 5287.5, 427.5}));
    auto* todo = static_cast<Imagen*>(controlDe(w, "imgCol1(0)"));
    EXPECT_FALSE(todo->estirar());
    EXPECT_EQ(dibujoEnVentana(w, todo), enPixeles({11760 + (7380 - 5535) / 2.0, 4320, 5535, 5535}));
    // Each piece where its column stands on the whole train, grown alike.
    for (const Medida& m : piezas) {
        const QRectF d = dibujoEnVentana(w, static_cast<Imagen*>(controlDe(w, QLatin1String(m.nombre))));
        EXPECT_EQ(d.topLeft() * 15,
                  dibujoEnVentana(w, todo).topLeft() * 15 + (QPointF(m.izquierda, m.arriba) - QPointF(5880, 2880)) * 1.5)
            << m.nombre;
        EXPECT_EQ(d.size() * 15, QSizeF(m.ancho, m.alto) * 1.5) << m.nombre;
    }
    // The right-button area keeps its design measures.
    Control* prueba = controlDe(w, "lblPrueba");
    EXPECT_DOUBLE_EQ(prueba->ancho(), 15000);
    EXPECT_DOUBLE_EQ(prueba->alto(), 12000);
}

TEST_F(PruebaPresionVariable, ElReinicioNoEscalaOtraVez) {
    display(19200, 10800);
    auto* w = abrir();
    w->Forma1();
    w->Forma1();
    comprobarMedida(w, {"lblCte(1)", 1110, 1680, 645, 300, 8.25}, 2, 1.5);
    comprobarMedida(w, {"lblPOp(6)", 2445, 1980, 645, 300, 8.25}, 2, 1.5);
}

}  // namespace

// The table and the train pictures grow with the display: on every display
// no cell lies over a drawn part of the train, as it is built piece by piece,
// whole, and in its final picture.
TEST_F(PruebaPresionVariable, NingunaCeldaTapaElTren) {
    for (QSize d : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(d.width());
        nuevoRegistro();
        display(d.width() * 15, d.height() * 15);
        auto* w = abrir();
        irAlPaso(w, 21);
        int vistas = 0;
        auto comprobar = [&] {
            disparar(w, "tmrTimer");
            vistas += esperarDibujosDescubiertos(w);
        };
        disparar(w, "tmrTimer");  // the blinking starts: the top column counts as found
        comprobar();
        for (const esperadoVariable::Eleccion& e : esperadoVariable::elecciones[21]) {
            clic(en(w, celda(e)));
            comprobar();
        }
        ok(w);
        ASSERT_EQ(w->pagina, 22);
        comprobar();
        EXPECT_EQ(vistas, 1 + 2 + 3 + 1 + 1);  // the pieces one by one, the whole train, the final picture
        for (QWidget* v : QApplication::topLevelWidgets())
            v->hide();
    }
}
