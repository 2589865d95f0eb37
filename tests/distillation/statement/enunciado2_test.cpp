// The statement of example 2: its set-up, pages 2 to 5 with their labels and
// texts, Back and Exit, its closing and creation anew, and the right button.
#include "ejemplo2_prueba.h"

namespace {

class Enunciado2 : public PruebaEjemplo2 {
protected:
    void esperarPagina1() {
        EXPECT_EQ(enunciado()->pagina, 1);
        EXPECT_EQ(texto(e("lblExp")), esperado2::enunciado);
        EXPECT_TRUE(ve(e("lblExp")));
        EXPECT_EQ(etiqueta(e("lblExp"))->colorTexto(), QColor(128, 0, 128));
        EXPECT_EQ(qobject_cast<Figura*>(e("shpMca"))->colorBorde(), QColor(255, 0, 255));
        EXPECT_TRUE(ve(rejilla()));
        EXPECT_EQ(rejilla()->texto(10, 5), QStringLiteral("10151275.00"));
        EXPECT_TRUE(etiquetasVisibles().empty());
        for (const char* n : {"cmdatr", "cmdExit", "cmdAdel", "frmHerr"})
            EXPECT_TRUE(ve(e(n))) << n;
    }
};

TEST_F(Enunciado2, SeCreaOcultoEnLaPagina1) {
    registro->hacerInvisible(QStringLiteral("frmDfPb2"));
    ASSERT_NE(enunciado(), nullptr);
    EXPECT_FALSE(visible(enunciado()));
    EXPECT_FALSE(registro->existe(QStringLiteral("FrmPrinc")));  // the set-up leaves the menu alone
    registro->mostrar(QStringLiteral("frmDfPb2"));
    EXPECT_TRUE(maximizada(enunciado()));
    EXPECT_EQ(enunciado()->windowTitle(), QStringLiteral(" ZANVEL 1.0 (Planteamiento Ejemplo 2)"));
    esperarPagina1();

    // Design places on the design display, at 15 twips a pixel.
    struct Lugar {
        const char* nombre;
        QRect pixeles;
    };
    const Lugar lugares[] = {
        {"cmdatr", {8, 0, 37, 25}},        {"cmdExit", {45, 0, 51, 25}},
        {"cmdAdel", {95, 0, 37, 25}},      {"shpMca", {7, 33, 620, 160}},
        {"lblExp", {13, 40, 607, 147}},    {"chkSel(1)", {5, 248, 73, 24}},
        {"chkSel(17)", {441, 248, 87, 24}}, {"chkSel(23)", {168, 216, 87, 47}},
        {"chkSel(0)", {533, 304, 90, 47}},
    };
    for (const Lugar& l : lugares)
        EXPECT_EQ(e(l.nombre)->geometry(), l.pixeles) << l.nombre;
}

// Forward from page 1 to 5: each page its text, its colours and the labels of
// its level, those of the earlier levels staying on screen.
TEST_F(Enunciado2, PaginasDos_a_Cinco) {
    struct Caso {
        int pagina;
        const QString* texto;
        QColor letra, marco;
        std::vector<int> etiquetas;
    };
    std::vector<int> nivel1{1, 2, 3, 4}, nivel2, nivel3, nivel4;
    nivel2 = nivel1;
    for (int k : {5, 6, 7, 8, 9, 10, 23, 24, 25})
        nivel2.push_back(k);
    nivel3 = nivel2;
    for (int k : {11, 12, 13, 14, 15, 16, 21, 22})
        nivel3.push_back(k);
    nivel4 = nivel3;
    for (int k : {0, 17, 18, 19, 20})
        nivel4.push_back(k);
    for (auto* v : {&nivel2, &nivel3, &nivel4})
        std::sort(v->begin(), v->end());
    const QColor rojo(255, 0, 0), azul(0, 0, 255), verde(0, 128, 0);
    const Caso casos[] = {
        {2, &esperado2::pagina2, rojo, azul, nivel1},
        {3, &esperado2::pagina3, verde, rojo, nivel2},
        {4, &esperado2::pagina4, azul, verde, nivel3},
        {5, &esperado2::pagina5, verde, rojo, nivel4},
    };
    abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pagina);
        clic(e("cmdAdel"));
        EXPECT_EQ(enunciado()->pagina, c.pagina);
        EXPECT_EQ(texto(e("lblExp")), *c.texto);
        EXPECT_EQ(etiqueta(e("lblExp"))->colorTexto(), c.letra);
        EXPECT_EQ(qobject_cast<Figura*>(e("shpMca"))->colorBorde(), c.marco);
        EXPECT_EQ(etiquetasVisibles(), c.etiquetas);
        EXPECT_FALSE(ve(rejilla()));
    }

    // The captions, their colours and their fonts.
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(texto(chkSel(k)), QString::fromUtf8(esperado2::separaciones[k])) << k;
    EXPECT_EQ(texto(chkSel(23)), QStringLiteral("(ABC)\r\n ¿subóptimo?"));
    EXPECT_EQ(texto(chkSel(24)), QStringLiteral("(BCD)\r\n ¿subóptimo?"));
    EXPECT_EQ(texto(chkSel(25)), QStringLiteral("(CDE)\r\n ¿subóptimo?"));
    EXPECT_EQ(texto(chkSel(21)), QStringLiteral("(ABCD)\r\n¿subóptimo?"));
    EXPECT_EQ(texto(chkSel(22)), QStringLiteral("(BCDE)\r\n¿subóptimo?"));
    EXPECT_EQ(texto(chkSel(0)), QStringLiteral("(ABCDE)\r\n \r\n¿Óptimo Global?"));
    struct Color {
        int etiqueta, par;
    };
    for (const Color c : {Color{1, 0}, Color{4, 0}, Color{5, 1}, Color{6, 1}, Color{7, 4}, Color{8, 4},
                          Color{9, 2}, Color{10, 2}, Color{11, 5}, Color{13, 5}, Color{14, 3},
                          Color{16, 3}, Color{17, 11}, Color{20, 11}}) {
        Control* k = controlDe(enunciado(), QStringLiteral("chkSel(%1)").arg(c.etiqueta));
        EXPECT_EQ(k->colorFondo(), fondo(c.par)) << c.etiqueta;
        EXPECT_EQ(k->colorTexto(), letra(c.par)) << c.etiqueta;
        EXPECT_TRUE(k->negrita()) << c.etiqueta;
        EXPECT_EQ(k->puntos(), 8) << c.etiqueta;
    }
    for (int k : {0, 21, 22, 23, 24, 25}) {
        Control* m = controlDe(enunciado(), QStringLiteral("chkSel(%1)").arg(k));
        EXPECT_EQ(m->colorFondo(), QColor(255, 255, 255)) << k;
        EXPECT_EQ(m->colorTexto(), QColor(192, 0, 0)) << k;
        EXPECT_EQ(m->puntos(), k == 0 ? 8 : 9.75) << k;
    }
    for (int k = 0; k <= 25; ++k)
        EXPECT_TRUE(etiqueta(chkSel(k))->borde()) << k;
}

// Back from each page: the page before it; from page 2 the first page as at the set-up.
TEST_F(Enunciado2, AtrasDesdeCadaPagina) {
    struct Caso {
        int desde, hasta;
        std::vector<int> etiquetas;
    };
    const Caso casos[] = {
        {5, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25}},
        {4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 23, 24, 25}},
        {3, 2, {1, 2, 3, 4}},
    };
    abrir();
    llegarA(5);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        clic(e("cmdatr"));
        EXPECT_EQ(enunciado()->pagina, c.hasta);
        EXPECT_EQ(etiquetasVisibles(), c.etiquetas);
        // The grid comes back with page 1 only.
        EXPECT_FALSE(ve(rejilla()));
    }
    clic(e("cmdatr"));
    esperarPagina1();
    EXPECT_TRUE(dialogos.preguntas.empty());
    EXPECT_TRUE(visible(enunciado()));
}

// Back on page 1 asks the leaving question as Exit does on every page: No
// leaves the screen as it was, Yes shows the menu and closes the window.
TEST_F(Enunciado2, SalirYAtrasEnLaPagina1) {
    struct Caso {
        const char* boton;
        int pagina;
    };
    for (const Caso c : {Caso{"cmdatr", 1}, Caso{"cmdExit", 1}, Caso{"cmdExit", 4}}) {
        SCOPED_TRACE(std::string(c.boton) + " " + std::to_string(c.pagina));
        abrir();
        llegarA(c.pagina);
        const std::vector<int> antes = etiquetasVisibles();
        const QString panel = texto(e("lblExp"));
        const int cargas = registro->cargas(QStringLiteral("frmDfPb2"));

        dialogos.no();
        clic(e(c.boton));
        ASSERT_EQ(dialogos.preguntas.size(), 1u);
        EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 2?"));
        EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
        EXPECT_TRUE(visible(enunciado()));
        EXPECT_EQ(enunciado()->pagina, c.pagina);
        EXPECT_EQ(etiquetasVisibles(), antes);
        EXPECT_EQ(texto(e("lblExp")), panel);
        EXPECT_EQ(ve(rejilla()), c.pagina == 1);

        dialogos.si();
        clic(e(c.boton));
        EXPECT_EQ(dialogos.preguntas.size(), 2u);
        EXPECT_TRUE(visible(menu()));
        EXPECT_FALSE(registro->existe(QStringLiteral("frmDfPb2")));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* otra : {"frmPlant2", "frmPrDn2I", "frmTotal", "frmPrDnM1", "frmPrDnM2"})
            EXPECT_FALSE(registro->existe(QString::fromLatin1(otra))) << otra;

        // Created anew, with the whole set-up, the next time it is needed.
        registro->ocultar(QStringLiteral("FrmPrinc"));
        abrir();
        EXPECT_EQ(registro->cargas(QStringLiteral("frmDfPb2")), cargas + 1);
        esperarPagina1();
        registro->cerrar(QStringLiteral("frmDfPb2"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogos.preguntas.clear();
    }
}

// Closing through the title bar is Exit.
TEST_F(Enunciado2, BarraDeTituloComoSalir) {
    abrir();
    llegarA(2);
    dialogos.no();
    cerrarPorTitulo(enunciado());
    EXPECT_TRUE(visible(enunciado()));
    EXPECT_EQ(enunciado()->pagina, 2);
    dialogos.si();
    cerrarPorTitulo(enunciado());
    EXPECT_EQ(dialogos.preguntas.size(), 2u);
    EXPECT_FALSE(registro->existe(QStringLiteral("frmDfPb2")));
    EXPECT_TRUE(visible(menu()));
}

// Forward on page 5 opens the formulation and hides the statement, which
// keeps its page: the formulation's Back returns to page 5.
TEST_F(Enunciado2, DeLaPagina5AlPlanteamientoYDeVuelta) {
    abrir();
    llegarA(5);
    clic(e("cmdAdel"));
    ASSERT_NE(planteamiento(), nullptr);
    EXPECT_TRUE(visible(planteamiento()));
    EXPECT_FALSE(visible(enunciado()));
    EXPECT_EQ(enunciado()->pagina, 5);
    clic(p("cmdatr"));
    EXPECT_TRUE(visible(enunciado()));
    EXPECT_FALSE(visible(planteamiento()));
    EXPECT_EQ(enunciado()->pagina, 5);
    EXPECT_EQ(etiquetasVisibles().size(), 26u);
    EXPECT_EQ(texto(e("lblExp")), esperado2::pagina5);
}

// The right button on the background acts as Forward on every page, page 5
// included; on a label, the panel's text or the grid it does nothing, and the
// left button does nothing anywhere.
TEST_F(Enunciado2, BotonDerecho) {
    abrir();
    QWidget* v = enunciado();
    const QPoint fondoVacio(5, 450);  // below the labels, left of the grid
    ASSERT_EQ(v->childAt(fondoVacio), e("lblPrueba"));

    presionarEn(v, fondoVacio, Qt::LeftButton);
    EXPECT_EQ(enunciado()->pagina, 1);
    for (QWidget* sobre : {e("lblExp"), static_cast<QWidget*>(rejilla()->viewport())}) {
        const QPoint centro = sobre->mapTo(v, sobre->rect().center());
        presionarEn(v, centro, Qt::RightButton);
        EXPECT_EQ(enunciado()->pagina, 1) << sobre->objectName().toStdString();
    }
    for (int pag = 2; pag <= 5; ++pag) {
        presionarEn(v, fondoVacio, Qt::RightButton);
        EXPECT_EQ(enunciado()->pagina, pag);
    }
    for (int k : {1, 0, 23, 17}) {
        QWidget* l = chkSel(k);
        presionarEn(v, l->mapTo(v, l->rect().center()), Qt::RightButton);
        EXPECT_EQ(enunciado()->pagina, 5) << k;
        EXPECT_FALSE(registro->existe(QStringLiteral("frmPlant2"))) << k;
    }
    presionarEn(v, fondoVacio, Qt::RightButton);
    EXPECT_TRUE(visible(planteamiento()));
    EXPECT_FALSE(visible(enunciado()));
}

// On a display of another size every control, the labels' fonts and the grid scale.
TEST_F(Enunciado2, EscalaConElDisplay) {
    display(15360, 11520);
    abrir();
    for (int k = 0; k <= 20; ++k)
        EXPECT_DOUBLE_EQ(*controlDe(enunciado(), QStringLiteral("chkSel(%1)").arg(k))->puntos(), 12.8) << k;
    for (int k = 21; k <= 25; ++k)
        EXPECT_DOUBLE_EQ(*controlDe(enunciado(), QStringLiteral("chkSel(%1)").arg(k))->puntos(), 15.6) << k;
    EXPECT_DOUBLE_EQ(*controlDe(enunciado(), QStringLiteral("lblExp"))->puntos(), 15.6);
    Control* b = controlDe(enunciado(), QStringLiteral("cmdAdel"));
    EXPECT_DOUBLE_EQ(b->izquierda(), 2280);
    EXPECT_DOUBLE_EQ(b->ancho(), 888);
    Control* g = controlDe(enunciado(), QStringLiteral("grdDatos"));
    EXPECT_DOUBLE_EQ(g->izquierda(), 1152);
    EXPECT_DOUBLE_EQ(g->arriba(), 4992);
    EXPECT_DOUBLE_EQ(g->ancho(), 13080);
    EXPECT_DOUBLE_EQ(g->alto(), 5400);
    // The right-button area keeps its design size.
    Control* fondo = controlDe(enunciado(), QStringLiteral("lblPrueba"));
    EXPECT_DOUBLE_EQ(fondo->ancho(), 15000);
    EXPECT_DOUBLE_EQ(fondo->alto(), 12000);
}

}  // namespace
