// The statement screen of example 1: its set-up, its resets, Back and Exit,
// the right button, the panel looks and the hand-over to the stage-1 screen.
#include "enunciado_prueba.h"
#include "paleta.h"
#include "plataforma.h"

namespace {

// Fills a fresh pair of tables on each call and returns one entry, so no state is shared between
// lookups.
QColor fondo(int k) {
    TablaColores f, t;
    Colores(f, t);
    return f[k];
}
QColor letra(int k) {
    TablaColores f, t;
    Colores(f, t);
    return t[k];
}

// Every control the quizzes may show; the first page must hide them all.
const char* const controlesDeCuestionarios[] = {"lblError", "lblError2", "lblError3", "lblExc",
                                                "lblTrue",  "lblFalse",  "lblExp2",   "shpMca2",
                                                "shpMca"};

// Adds the full check of the first page, used after loading and after each reset.
class Enunciado : public PruebaEnunciado {
protected:
    // The first page as the set-up and every reset leave it, with the wording given.
    void esperarPaginaInicial(bool primeraVez) {
        EXPECT_EQ(pantalla->pagina, 0);
        // The problem text and the question differ between the first load and later resets, so
        // both are taken from esperado by primeraVez.
        EXPECT_EQ(t("lblProb"), esperado::problema(primeraVez));
        EXPECT_TRUE(ve("lblExp"));
        EXPECT_EQ(t("lblExp"), esperado::pregunta(primeraVez));
        EXPECT_TRUE(static_cast<Etiqueta*>(w("lblExp"))->borde());
        for (const char* n : controlesDeCuestionarios)
            EXPECT_FALSE(ve(n)) << n;
        for (int i = 1; i <= 12; ++i) {
            EXPECT_TRUE(ve("FV", i)) << i;
            EXPECT_FALSE(marcada("FV", i)) << i;
            EXPECT_EQ(control("FV", i)->colorFondo(), fondo(20)) << i;
            EXPECT_EQ(control("FV", i)->colorTexto(), letra(20)) << i;
        }
        for (int i = 1; i <= 4; ++i) {
            EXPECT_FALSE(ve("chkRel", i)) << i;
            EXPECT_FALSE(marcada("chkRel", i)) << i;
        }
        for (int i = 1; i <= 5; ++i) {
            EXPECT_FALSE(ve("chkVar", i)) << i;
            EXPECT_FALSE(ve("lblRel", i)) << i;
        }
        for (int k = 0; k < 14; ++k) {
            // Labels 0, 5 and 9 use background entry 15 as their text colour; the rest use text
            // entry 20.
            const bool caja = k == 0 || k == 5 || k == 9;
            EXPECT_TRUE(ve("lblFig1", k)) << k;
            EXPECT_EQ(control("lblFig1", k)->colorFondo(), fondo(20)) << k;
            EXPECT_EQ(control("lblFig1", k)->colorTexto(), caja ? fondo(15) : letra(20)) << k;
        }
        // All 30 diagram lines stay shown on the first page.
        for (int k = 0; k < 30; ++k)
            EXPECT_TRUE(ve("lnFig1", k)) << k;
    }
};

TEST_F(Enunciado, LaCargaEscondeElMenuYDejaLaPrimeraPagina) {
    registro->mostrar(QStringLiteral("FrmPrinc"));
    registro->hacerInvisible(QStringLiteral("frmDfPb1"));
    // Making the statement screen invisible hides the menu already, before the screen itself is
    // shown.
    EXPECT_FALSE(visible(ventana(QStringLiteral("FrmPrinc"))));
    registro->mostrar(QStringLiteral("frmDfPb1"));
    pantalla = static_cast<frmDfPb1*>(ventana(QStringLiteral("frmDfPb1")));
    ASSERT_NE(pantalla, nullptr);
    EXPECT_TRUE(maximizada(pantalla));
    EXPECT_EQ(pantalla->windowTitle(), QStringLiteral("ZANVEL 1.0 (Planteamiento Problema 1)"));
    esperarPaginaInicial(true);

    for (const char* n : {"cmdatr", "cmdExit", "cmdAdel", "frmHerr", "lblProb"})
        EXPECT_TRUE(ve(n)) << n;
    for (const char* n : {"cmdSuma", "cmdOK", "cmdStop", "cmdStop1"})
        EXPECT_FALSE(ve(n)) << n;
    EXPECT_EQ(texto(w("FV", 3)), QStringLiteral("(3)  Qx(i) = Qx(i+1) "));
    EXPECT_EQ(texto(w("FV", 11)), QStringLiteral("(11)  W(1)y(1) + W(2)y(2) + W(3)y(3) = Q"));
    EXPECT_EQ(texto(w("chkRel", 2)), QStringLiteral("(2) W(i,in) = W (i,out) "));
    EXPECT_EQ(texto(w("chkVar", 1)), QStringLiteral("Q = 1000 lb/ha"));
    EXPECT_EQ(texto(w("lblFig1", 2)), QStringLiteral("x(F)=.2"));

    // Design places on the design display, at 15 twips a pixel.
    struct Lugar {
        const char* nombre;
        QRect pixeles;
    };
    // Each rectangle is left, top, width and height in pixels, compared with the widget's
    // geometry.
    const Lugar lugares[] = {
        {"lblProb", {8, 40, 289, 265}},        {"FV(12)", {300, 256, 167, 15}},
        {"lblExp", {307, 314, 302, 100}},      {"lblError3", {272, 225, 361, 207}},
        {"lblFig1(9)", {176, 360, 33, 33}},    {"chkVar(5)", {516, 192, 120, 20}},
        {"cmdAdel", {95, 0, 37, 25}},
    };
    for (const Lugar& l : lugares)
        EXPECT_EQ(buscar(pantalla, QString::fromLatin1(l.nombre))->geometry(), l.pixeles) << l.nombre;
    // Line ends stay in design units, unlike widget geometry: lnFig1(29) runs from (3525, 5710) to
    // (3625, 5610).
    auto* flecha = static_cast<Linea*>(controlDe(pantalla, QStringLiteral("lnFig1(29)")));
    EXPECT_EQ(QRectF(QPointF(flecha->x1(), flecha->y1()), QPointF(flecha->x2(), flecha->y2())),
              QRectF(QPointF(3525, 5710), QPointF(3625, 5610)));
    EXPECT_EQ(flecha->color(), QColor(128, 0, 128));
}

// Back from each page the student can stand on.
struct CasoAtras {
    // The page llegarA reaches before Back is pressed.
    int pagina;
    // The page expected after Back when it does not reset.
    int despues;
    // Whether Back returns to a fully reset first page.
    bool reinicia;
};

class Atras : public Enunciado, public ::testing::WithParamInterface<CasoAtras> {};

TEST_P(Atras, VuelveAlInicioDeLaPregunta) {
    const CasoAtras c = GetParam();
    abrir();
    llegarA(c.pagina);
    ASSERT_EQ(pantalla->pagina, c.pagina);
    atras();
    // Back from these pages never asks to leave; only Back on page 0 asks.
    EXPECT_TRUE(dialogos.preguntas.empty());
    EXPECT_TRUE(visible(pantalla));
    if (c.reinicia) {
        esperarPaginaInicial(false);
        return;
    }
    // The independent-equations question again, its boxes unticked and neutral.
    EXPECT_EQ(pantalla->pagina, c.despues);
    EXPECT_EQ(t("lblExp2"), esperado::preguntaEcuaciones);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(ve("chkRel", i));
        EXPECT_FALSE(marcada("chkRel", i));
        EXPECT_EQ(control("chkRel", i)->colorTexto(), fondo(10));
    }
    for (const char* n : {"lblError", "lblError3", "lblExp", "shpMca2"})
        EXPECT_FALSE(ve(n)) << n;
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(ve("chkVar", i));
    EXPECT_FALSE(ve("lblRel", 5));
}

// Pages 1, 2 and 4 reset to page 0, while 5, 6 and 7 return to page 4 with the equations question.
INSTANTIATE_TEST_SUITE_P(Paginas, Atras,
                         ::testing::Values(CasoAtras{1, 0, true}, CasoAtras{2, 0, true},
                                           CasoAtras{4, 0, true}, CasoAtras{5, 4, false},
                                           CasoAtras{6, 4, false}, CasoAtras{7, 4, false}),
                         [](const auto& i) { return "Pagina" + std::to_string(i.param.pagina); });

// After page 6 the diagram keeps its colours through Back until a reset.
TEST_F(Enunciado, ElDiagramaConservaSusColoresHastaElReinicio) {
    abrir();
    llegarA(7);
    atras();
    // The diagram keeps its page-7 colour on page 4, though the equation boxes were reset.
    EXPECT_EQ(control("lblFig1", 1)->colorFondo(), fondo(4));
    marcar("chkRel", {3, 4});
    adelante();
    EXPECT_EQ(pantalla->pagina, 6);
    EXPECT_EQ(control("lblFig1", 13)->colorFondo(), fondo(9));
    dialogos.escribir(QStringLiteral("2"));
    adelante();
    EXPECT_EQ(pantalla->pagina, 7);
    // Two boxes so far: one from llegarA(7) and one from this second pass.
    EXPECT_EQ(dialogos.entradas.size(), 2u);

    atras();  // page 4
    // Back from page 4 resets, which makes the diagram neutral again.
    atras();  // reset
    esperarPaginaInicial(false);
}

TEST_F(Enunciado, AtrasEnLaPrimeraPaginaReiniciaYPregunta) {
    abrir();
    marcar("FV", {1, 2});
    // Answering No keeps the screen open but still resets it, which drops ticks 1 and 2.
    dialogos.no();
    atras();
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 1?"));
    EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
    EXPECT_TRUE(visible(pantalla));
    esperarPaginaInicial(false);

    marcar("FV", {3});
    // Answering Yes hides the screen and shows the menu, and the screen is reset again for the
    // next visit.
    dialogos.si();
    atras();
    EXPECT_FALSE(visible(pantalla));
    EXPECT_TRUE(visible(ventana(QStringLiteral("FrmPrinc"))));
    esperarPaginaInicial(false);
}

TEST_F(Enunciado, SalirConNoNoCambiaNadaYConSiVuelveAlMenu) {
    abrir();
    llegarA(4);
    marcar("chkRel", {1, 3});
    dialogos.no();
    // Exit answered No leaves the page and the ticks as they were, unlike Back on page 0.
    clic(w("cmdExit"));
    EXPECT_TRUE(visible(pantalla));
    EXPECT_EQ(pantalla->pagina, 4);
    EXPECT_TRUE(marcada("chkRel", 1));
    EXPECT_TRUE(marcada("chkRel", 3));

    dialogos.si();
    clic(w("cmdExit"));
    // Both Exit presses asked; only the second, answered Yes, leaves.
    ASSERT_EQ(dialogos.preguntas.size(), 2u);
    EXPECT_EQ(dialogos.preguntas[1].texto, QStringLiteral("¿Desea salir del Problema No. 1?"));
    EXPECT_FALSE(visible(pantalla));
    EXPECT_TRUE(visible(ventana(QStringLiteral("FrmPrinc"))));
    esperarPaginaInicial(false);

    // "Resolver Ejemplo 1" shows it again as it was left.
    registro->mostrar(QStringLiteral("frmDfPb1"));
    registro->ocultar(QStringLiteral("FrmPrinc"));
    esperarPaginaInicial(false);
}

TEST_F(Enunciado, ElBotonDerechoEnElFondoEsAdelante) {
    abrir();
    const QPoint fondoLibre(20, 460);  // below the feed labels of the diagram
    // Left and middle clicks on the background, and right clicks on a box or a button, neither
    // move the page nor beep.
    presionarEn(pantalla, fondoLibre, Qt::LeftButton);
    presionarEn(pantalla, fondoLibre, Qt::MiddleButton);
    presionar(w("FV", 1), Qt::RightButton);
    presionar(w("cmdAdel"), Qt::RightButton);
    EXPECT_EQ(pantalla->pagina, 0);
    EXPECT_EQ(dialogos.beeps, 0);

    // A right click on free background acts as Adelante; with nothing ticked it leads to page 1.
    presionarEn(pantalla, fondoLibre, Qt::RightButton);
    EXPECT_EQ(pantalla->pagina, 1);

    marcar("FV", {2, 4, 6, 7, 12});
    presionarEn(pantalla, fondoLibre, Qt::RightButton);
    EXPECT_EQ(pantalla->pagina, 2);
    // From page 2, one right click reaches page 4, as Adelante does.
    presionarEn(pantalla, fondoLibre, Qt::RightButton);
    EXPECT_EQ(pantalla->pagina, 4);
}

// The panel timer colours the panel whose frame and border name a look.
TEST_F(Enunciado, LosAspectosDeLosPaneles) {
    abrir();
    auto* exp = static_cast<Etiqueta*>(w("lblExp"));
    auto* exp2 = static_cast<Etiqueta*>(w("lblExp2"));
    auto* marco2 = static_cast<Figura*>(w("shpMca2"));
    // Before the first timer tick, lblExp keeps its initial colour; the tick applies the italic
    // question look.
    EXPECT_EQ(exp->colorTexto(), QColor(0, 128, 128));
    disparar(pantalla, QStringLiteral("tmrTimer"));
    EXPECT_EQ(exp->colorTexto(), fondo(15));
    EXPECT_TRUE(exp->cursiva());

    marcar("FV", {2, 4, 6, 7, 12});
    adelante();  // the answer in a framed panel with border
    disparar(pantalla, QStringLiteral("tmrTimer"));
    EXPECT_FALSE(exp2->cursiva());
    EXPECT_EQ(exp2->colorTexto(), fondo(14));
    EXPECT_EQ(marco2->colorBorde(), fondo(13));

    adelante();  // the question of the second quiz
    disparar(pantalla, QStringLiteral("tmrTimer"));
    EXPECT_TRUE(exp2->cursiva());
    EXPECT_EQ(exp2->colorTexto(), fondo(15));
    adelante();  // nothing ticked
    adelante();  // nothing again: the explanation in a framed panel without border
    // Two empty tries on the equations quiz bring the explanation panel in its borderless look.
    disparar(pantalla, QStringLiteral("tmrTimer"));
    EXPECT_FALSE(exp2->cursiva());
    EXPECT_EQ(exp2->colorTexto(), fondo(11));
    EXPECT_EQ(marco2->colorBorde(), fondo(16));
}

TEST_F(Enunciado, PasaALaEtapaUnoYVuelveEnLaPaginaSiete) {
    abrir();
    llegarA(7);
    adelante();
    QWidget* etapa1 = ventana(QStringLiteral("frmEtapa1"));
    ASSERT_NE(etapa1, nullptr);
    EXPECT_TRUE(visible(etapa1));
    EXPECT_FALSE(visible(pantalla));
    // The statement keeps page 7 while it is hidden.
    EXPECT_EQ(pantalla->pagina, 7);
    EXPECT_FALSE(w("lblError3")->isHidden());
    EXPECT_EQ(control("lblFig1", 0)->colorFondo(), fondo(14));

    // Back on the first page of the stage-1 screen shows the statement as it was left.
    registro->mostrar(QStringLiteral("frmDfPb1"));
    registro->ocultar(QStringLiteral("frmEtapa1"));
    EXPECT_EQ(pantalla->pagina, 7);
    EXPECT_TRUE(ve("lblError3"));
    EXPECT_EQ(t("lblError3"), esperado::explicacionGrados);
    adelante();
    EXPECT_TRUE(visible(etapa1));
    EXPECT_FALSE(visible(pantalla));
    // Going forward again reuses the stage-1 screen already loaded, so it is loaded only once.
    EXPECT_EQ(registro->cargas(QStringLiteral("frmEtapa1")), 1);
    registro->ocultar(QStringLiteral("frmEtapa1"));
}

// Without a next screen to go to, the student is not left without a window.
TEST_F(Enunciado, SinLaEtapaUnoLaPantallaSigueALaVista) {
    // A registry with no frmEtapa1 and no menu; the screen is shown directly, without the menu
    // sequence.
    registro = std::make_unique<RegistroPantallas>();
    plataforma::ponerRegistro(registro.get());
    registro->registrar(QStringLiteral("frmDfPb1"), [] { return new frmDfPb1; });
    registro->mostrar(QStringLiteral("frmDfPb1"));
    pantalla = static_cast<frmDfPb1*>(ventana(QStringLiteral("frmDfPb1")));
    llegarA(7);
    // Adelante on page 7 has no stage-1 screen to show, so the statement must stay visible.
    adelante();
    EXPECT_TRUE(visible(pantalla));
    EXPECT_EQ(pantalla->pagina, 7);
}

}  // namespace

namespace {

// The position among the parent's children. Qt paints later siblings above earlier ones, so a
// higher index lies on top.
int capa(const QWidget* w) { return w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)); }

// What the student must read is never covered: the marks and the notice lie
// above the panels and lists they share their place with, the ticks of the
// answered boxes stay dark on their white squares, and the diagram's labels
// show their whole text.
TEST_F(Enunciado, NadaTapaLoQueElAlumnoDebeLeer) {
    abrir();
    for (const char* marca : {"lblTrue", "lblFalse", "lblExc"})
        for (const char* debajo : {"lblError", "lblError2", "lblError3", "lblExp", "lblExp2", "lblRel(5)",
                                   "chkVar(1)"})
            EXPECT_GT(capa(w(marca)), capa(buscar(pantalla, QString::fromLatin1(debajo))))
                << marca << " / " << debajo;

    marcar("FV", {2, 4, 6, 7, 12});
    adelante();
    // After the right answer, the true boxes are recoloured, yet their indicator must still be
    // black on white.
    const QPalette p = w("FV", 2)->palette();
    EXPECT_EQ(p.color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(p.color(QPalette::Text), QColor(Qt::black));

    for (int k = 0; k < 14; ++k) {
        auto* e = static_cast<QLabel*>(w("lblFig1", k));
        // Each diagram label must fit its text within its width in its current font.
        EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), e->width()) << k;
    }
}

}  // namespace
