// The layout scaling of the constant-pressure screen and the summary: once
// per screen, pictures at their own size, the right-button area untouched.
#include "programa_prueba.h"

#include "etiqueta.h"

namespace {

// Design measures of a sample of controls of each kind.
const Medida muestra[] = {
    {"lblCte(1)", 825, 1680, 855, 300, 9},      {"lblSec(16)", 8535, 2580, 900, 300, 9},
    {"lblISep(13)", 4275, 1680, 855, 300, 9},   {"lblSec(9)", 5970, 1680, 855, 300, 9},
    {"lblTit3(1)", 4275, 1080, 2550, 300, 8.25}, {"lbltit1(1)", 825, 1380, 855, 300, 8.25},
    {"cmdStop", 3240, 0, 3570, 375, 8.25},      {"cmdIsoA12", 6120, 2520, 1245, 495, 7.5},
    {"cmdIso", 3720, 2520, 2200, 495, 9.75},    {"lblExp", 105, 4005, 5805, 2300, 8.25},
    // Its caption is set a little smaller where the font would set it wider than the button.
    {"cmdTotal", 3720, 3600, 2200, 495, 0},
    {"shpMca", 0, 3900, 6000, 2500, 0},         {"lblExp2", 240, 550, 8595, 825, 12},
    {"lbltrue", 0, 3000, 750, 780, 39.75},      {"lblExc", 3120, 600, 4995, 300, 9.75},
    {"frmHerr", 0, -120, 9700, 550, 0},         {"imgCol3", 6840, 3240, 2640, 2625, 0},
    {"imgCol4(2)", 7800, 4995, 1065, 1260, 0},
};

TEST_F(PruebaPrograma, EnElDisplayDeDisenoNadaSeMueve) {
    auto* w = abrir();
    for (const Medida& m : muestra)
        comprobarMedida(w, m, 1, 1);
    EXPECT_EQ(controlDe(w, "lblCte(1)")->widget()->geometry(), QRect(55, 112, 57, 20));
    // The pictures are drawn at their own size, not stretched to their frames.
    EXPECT_FALSE(static_cast<Imagen*>(controlDe(w, "imgCol3"))->estirar());
    EXPECT_FALSE(static_cast<Imagen*>(controlDe(w, "imgCol1(0)"))->estirar());
}

TEST_F(PruebaPrograma, AlDobleCadaMedidaSeDuplica) {
    display(19200, 14400);
    auto* w = abrir();
    for (const Medida& m : muestra)
        comprobarMedida(w, m, 2, 2);
    // The objective pictures move and keep their own size.
    Control* obj = controlDe(w, "imgObj(2)");
    EXPECT_DOUBLE_EQ(obj->izquierda(), 2640);
    EXPECT_DOUBLE_EQ(obj->arriba(), 1200);
    EXPECT_DOUBLE_EQ(obj->ancho(), 3525);
    EXPECT_DOUBLE_EQ(obj->alto(), 285);
    // The right-button area keeps its design measures.
    Control* prueba = controlDe(w, "lblPrueba");
    EXPECT_DOUBLE_EQ(prueba->ancho(), 15000);
    EXPECT_DOUBLE_EQ(prueba->alto(), 12000);
}

TEST_F(PruebaPrograma, LasRazonesDeAnchoYAltoSonIndependientes) {
    display(1366 * 15, 768 * 15);
    auto* w = abrir();
    const double rx = 1366.0 * 15 / 9600, ry = 768.0 * 15 / 7200;
    for (const Medida& m : muestra)
        comprobarMedida(w, m, rx, ry);
}

TEST_F(PruebaPrograma, UnaSegundaCargaNoEscalaOtraVez) {
    display(19200, 14400);
    auto* w = abrir();
    w->Form_Load();
    clic(w->cmdIso);
    w->Form_Load();
    for (const Medida& m : muestra)
        comprobarMedida(w, m, 2, 2);
    EXPECT_EQ(w->pagina, 0);
    EXPECT_EQ(registro->cargas("frmPrDn2I"), 1);
}

TEST_F(PruebaPrograma, ElResumenEscalaUnaVez) {
    display(19200, 14400);
    registro->mostrar("frmTotal");
    auto* t = static_cast<frmTotal*>(ventana("frmTotal"));
    const Medida medidas[] = {
        {"imgOpt(1)", 2880, 720, 3465, 2400, 0}, {"imgOpt(5)", 6480, 3360, 2925, 2910, 0},
        {"lblExp", 255, 1080, 2400, 1680, 8.25},
        {"shpExp", 150, 975, 2595, 1875, 0},     {"cmdOk", 2160, 20, 2655, 360, 8.25},
        {"cmdStop1", 6840, 0, 2535, 375, 8.25},
    };
    for (const Medida& m : medidas)
        comprobarMedida(t, m, 2, 2);
    EXPECT_FALSE(static_cast<Imagen*>(controlDe(t, "imgOpt(1)"))->estirar());
    // A total keeps its size and font, at its place on its picture: the
    // picture at (240, 6480) twips, its total 5640 - 3240 = 2400 twips below.
    comprobarMedida(t, {"lblCto(3)", 240, 6480 + 2400, 1335, 255, 8.25}, 1, 1);
    EXPECT_TRUE(t->yaEscalado());
    // Away and back: the same layout.
    clic(t->cmdatr);
    registro->mostrar("frmTotal");
    t->alCargar();
    for (const Medida& m : medidas)
        comprobarMedida(t, m, 2, 2);
}

}  // namespace

namespace {

// On every display each total stands where the design puts it on its train's
// picture (its blank part), since the pictures keep their own size: on a
// large display a total scaled with the layout would leave its picture or
// cover the columns of another.
TEST_F(PruebaPrograma, CadaTotalQuedaSobreSuTren) {
    const QPoint sobreImagen[] = {{120, 128}, {16, 32}, {0, 160}, {-8, 144}, {104, 160}};  // pixels
    for (QSize d : {QSize(640, 480), QSize(800, 600), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(d.width());
        nuevoRegistro();
        display(d.width() * 15, d.height() * 15);
        registro->mostrar("frmTotal");
        auto* t = ventana("frmTotal");
        for (int k = 1; k <= 5; ++k) {
            const QRect imagen = buscar(t, QStringLiteral("imgOpt(%1)").arg(k))->geometry();
            const QRect total = buscar(t, QStringLiteral("lblCto(%1)").arg(k))->geometry();
            EXPECT_EQ(total.topLeft() - imagen.topLeft(), sobreImagen[k - 1]) << k;
            EXPECT_EQ(total.size(), QSize(89, 17)) << k;
        }
        registro->ocultar("frmTotal");
    }
}

// A caption set wider than its button by the scaled font is set a little
// smaller, only as far as it needs; the others keep the scaled size.
TEST_F(PruebaPrograma, CadaTextoDeBotonCabeEnSuBoton) {
    for (QSize d : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(d.width());
        nuevoRegistro();
        display(d.width() * 15, d.height() * 15);
        auto* w = abrir();
        w->avance = 2;
        w->Forma1();
        clic(w->cmdIso);
        std::vector<BotonImagen*> botones = {w->cmdIso, w->cmdTotal, w->cmdPresion, w->cmdStop1, w->cmdStop};
        for (int k = 1; k <= 5; ++k)
            botones.push_back(w->cmdPresiones[k]);
        for (BotonImagen* b : botones) {
            EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
            const double escalado = 9.75 * d.height() * 15 / 7200.0;
            if (b == w->cmdIso) {  // the shortest of the three: never made smaller
                EXPECT_DOUBLE_EQ(*b->puntos(), escalado);
            }
        }
        registro->mostrar("frmTotal");
        auto* t = static_cast<frmTotal*>(ventana("frmTotal"));
        for (BotonImagen* b : {t->cmdOk, t->cmdStop, t->cmdStop1})
            EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
        for (QWidget* v : QApplication::topLevelWidgets())
            v->hide();
    }
}

}  // namespace
