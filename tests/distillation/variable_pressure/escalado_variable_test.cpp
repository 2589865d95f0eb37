// The layout of the variable-pressure screen: every control at its design
// place, and the layout scaling once per screen, with fonts by the height
// ratio, pictures at their own size and the right-button area untouched.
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
    {"frmHerr", 0, -120, 9700, 550, 0},           {"imgCol1(4)", 5925, 4125, 1815, 2070, 0},
    {"imgCol1(1)", 7650, 2910, 1830, 1725, 0},    {"imgCol1(5)", 5880, 2880, 3690, 3690, 0},
};

TEST_F(PruebaPresionVariable, EnElDisplayDeDisenoCadaControlEstaEnSuLugar) {
    auto* w = abrir();
    for (const Medida& m : muestra)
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
    // The objective pictures move and keep their own size.
    Control* obj = controlDe(w, "imgObj(2)");
    EXPECT_DOUBLE_EQ(obj->izquierda(), 2640);
    EXPECT_DOUBLE_EQ(obj->arriba(), 900);
    EXPECT_DOUBLE_EQ(obj->ancho(), 3525);
    EXPECT_DOUBLE_EQ(obj->alto(), 285);
    // The whole train's box moves and grows; its picture keeps 246 x 246 pixels.
    auto* todo = static_cast<Imagen*>(controlDe(w, "imgCol1(0)"));
    EXPECT_DOUBLE_EQ(todo->izquierda(), 11760);
    EXPECT_DOUBLE_EQ(todo->arriba(), 4320);
    EXPECT_FALSE(todo->estirar());
    EXPECT_EQ(todo->tamanoPropio(), QSizeF(246 * 15, 246 * 15));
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

// The table grows with the display while the train pictures keep their own
// size: on wide displays the whole train and the final picture show whole,
// clear of every cell.
TEST_F(PruebaPresionVariable, LosTrenesNoQuedanBajoLasCeldas) {
    for (QSize d : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(d.width());
        nuevoRegistro();
        display(d.width() * 15, d.height() * 15);
        auto* w = abrir();
        irAlPaso(w, 21);
        elegir(w, 21);
        disparar(w, "tmrTimer", 3);  // the blink starts, then the pictures follow the picks
        for (const char* nombre : {"imgCol1(0)", "imgCol1(5)"}) {
            if (QLatin1String(nombre) == QLatin1String("imgCol1(5)"))
                ok(w);
            auto* i = static_cast<Imagen*>(en(w, QLatin1String(nombre)));
            ASSERT_TRUE(visible(i)) << nombre;
            const QRect dibujo = i->dibujo().translated(i->mapTo(w, QPoint(0, 0))).toAlignedRect();
            EXPECT_TRUE(etiquetasSobre(w, dibujo).isEmpty())
                << nombre << ": " << etiquetasSobre(w, dibujo).join(' ').toStdString();
        }
        for (QWidget* v : QApplication::topLevelWidgets())
            v->hide();
    }
}
