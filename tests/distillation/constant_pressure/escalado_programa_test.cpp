// The layout scaling of the constant-pressure screen and the summary: once
// per screen, pictures grown without distortion, the right-button area untouched.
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
    {"imgCol4(0)", 6480, 3240, 3060, 3030, 0},  {"imgObj(2)", 1320, 600, 3525, 285, 0},
};
// A piece of a train stands on the whole train's drawing: where both ratios
// are alike it scales as everything does.
const Medida pieza = {"imgCol4(2)", 7800, 4995, 1065, 1260, 0};

TEST_F(PruebaPrograma, EnElDisplayDeDisenoNadaSeMueve) {
    auto* w = abrir();
    for (const Medida& m : muestra)
        comprobarMedida(w, m, 1, 1);
    comprobarMedida(w, pieza, 1, 1);
    EXPECT_EQ(controlDe(w, "lblCte(1)")->widget()->geometry(), QRect(55, 112, 57, 20));
    // The pictures are drawn uniformly, not stretched to their frames.
    EXPECT_FALSE(static_cast<Imagen*>(controlDe(w, "imgCol3"))->estirar());
    EXPECT_FALSE(static_cast<Imagen*>(controlDe(w, "imgCol1(0)"))->estirar());
}

TEST_F(PruebaPrograma, AlDobleCadaMedidaSeDuplica) {
    display(19200, 14400);
    auto* w = abrir();
    for (const Medida& m : muestra)
        comprobarMedida(w, m, 2, 2);
    comprobarMedida(w, pieza, 2, 2);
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
    // Both ratios alike: a total on its picture scales as everything does.
    comprobarMedida(t, {"lblCto(3)", 120, 5640, 1335, 255, 8.25}, 2, 2);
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
// picture (its blank part) and grows with the picture: its offset from the
// drawing's corner, its size and its font all by the pictures' ratio, the
// smaller of the two display ratios. No total lies over a drawn part of a train.
TEST_F(PruebaPrograma, CadaTotalQuedaSobreSuTren) {
    const QPointF sobreImagen[] = {{120, 128}, {16, 32}, {0, 160}, {-8, 144}, {104, 160}};  // design pixels
    for (QSize d : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(d.width());
        const double aumento = std::min(d.width() / 640.0, d.height() / 480.0);
        nuevoRegistro();
        display(d.width() * 15, d.height() * 15);
        registro->mostrar("frmTotal");
        auto* t = ventana("frmTotal");
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(k);
            const auto* imagen = static_cast<Imagen*>(buscar(t, QStringLiteral("imgOpt(%1)").arg(k)));
            const QWidget* total = buscar(t, QStringLiteral("lblCto(%1)").arg(k));
            const QPointF desde = QPointF(total->pos()) - dibujoEnVentana(t, imagen).topLeft();
            // Whole pixels on the screen: within one of the exact place and size.
            EXPECT_NEAR(desde.x(), sobreImagen[k - 1].x() * aumento, 1);
            EXPECT_NEAR(desde.y(), sobreImagen[k - 1].y() * aumento, 1);
            EXPECT_NEAR(total->width(), 89 * aumento, 1);
            EXPECT_NEAR(total->height(), 17 * aumento, 1);
            EXPECT_DOUBLE_EQ(*controlDe(t, total->objectName())->puntos(), 8.25 * aumento);
            EXPECT_TRUE(etiquetasSobreElDibujo(t, imagen).isEmpty())
                << etiquetasSobreElDibujo(t, imagen).join(' ').toStdString();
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
