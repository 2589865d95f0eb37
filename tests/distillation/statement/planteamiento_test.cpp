// The formulation of example 2: its first page, the two counting questions
// with their boxes, page 11, the hand-over to the programme screen, Back,
// Exit and the right button.
#include "ejemplo2_prueba.h"

#include <optional>

namespace {

class Planteamiento : public PruebaEjemplo2 {
protected:
    void esperarPagina1(const QColor& letraExp, const QColor& letraDonde) {
        EXPECT_EQ(planteamiento()->pagina, 1);
        EXPECT_EQ(texto(p("txtEc")), esperado2::ecuaciones);
        EXPECT_EQ(texto(p("lblExp")), esperado2::objetivo);
        EXPECT_EQ(texto(p("lblDonde")), esperado2::leyenda);
        for (const char* n : {"txtEc", "lblExp", "lblDonde", "imgFObj", "cmdatr", "cmdExit", "cmdAdel"})
            EXPECT_TRUE(ve(p(n))) << n;
        EXPECT_EQ(etiqueta(p("txtEc"))->colorTexto(), QColor(128, 0, 128));
        EXPECT_EQ(etiqueta(p("lblExp"))->colorTexto(), letraExp);
        EXPECT_EQ(etiqueta(p("lblDonde"))->colorTexto(), letraDonde);
    }
};

TEST_F(Planteamiento, PrimeraPagina) {
    frmPlant2* s = abrirPlanteamiento();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(maximizada(s));
    EXPECT_EQ(s->windowTitle(), QStringLiteral("ZANVEL 1.0 (Planteamiento Ejemplo 2)"));
    esperarPagina1(QColor(0, 0, 128), QColor(128, 64, 64));
    for (const char* n : {"lblExp", "txtEc", "lblDonde"})
        EXPECT_EQ(controlDe(s, QString::fromLatin1(n))->puntos(), 11.25) << n;
    EXPECT_TRUE(etiqueta(p("lblDonde"))->opaca());
    EXPECT_FALSE(etiqueta(p("lblExp"))->opaca());
    // The picture of the objective function at its own size, 211 x 55 pixels.
    auto* img = qobject_cast<Imagen*>(p("imgFObj"));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->tamanoPropio(), QSizeF(3165, 825));
    EXPECT_EQ(img->geometry(), QRect(416, 232, 211, 55));
    EXPECT_EQ(p("cmdAdel")->geometry(), QRect(88, 0, 37, 25));
}

// On a 5:4 display the picture grows by the smaller ratio, 2 (the width's),
// without distortion, in the middle of its box, which scales like every control.
TEST_F(Planteamiento, ElDibujoCreceSinDeformarse) {
    display(19200, 15360);
    abrirPlanteamiento();
    auto* img = qobject_cast<Imagen*>(p("imgFObj"));
    EXPECT_FALSE(img->estirar());
    EXPECT_DOUBLE_EQ(img->izquierda(), 12480);
    EXPECT_DOUBLE_EQ(img->ancho(), 6330);
    EXPECT_DOUBLE_EQ(img->alto(), 1760);
    EXPECT_EQ(dibujoEnVentana(planteamiento(), img), enPixeles({12480, 3480 * 15360 / 7200.0 + (1760 - 1650) / 2.0, 6330, 1650}));
    EXPECT_EQ(img->dibujo().size(), QSizeF(422, 110));
    EXPECT_DOUBLE_EQ(controlDe(planteamiento(), QStringLiteral("txtEc"))->puntos().value(), 24);
    // The right-button area keeps its design size, but covers the whole window.
    EXPECT_DOUBLE_EQ(controlDe(planteamiento(), QStringLiteral("lblprueba"))->ancho(), 16005);
}

// Each way of answering the two questions: the boxes that open, in order,
// and the same page 11 after all of them.
struct Respuestas {
    const char* nombre;
    std::vector<std::optional<QString>> escritas;  // nullopt: Cancel
    std::vector<const QString*> cajas;            // the prompt of each box, in order
    QString etapas, secuencias;                    // what the screen keeps of each
};

class Preguntas : public Planteamiento, public ::testing::WithParamInterface<Respuestas> {};

TEST_P(Preguntas, CajasYPagina11) {
    const Respuestas& r = GetParam();
    abrirPlanteamiento();
    for (const auto& t : r.escritas) {
        if (t)
            dialogos.escribir(*t);
        else
            dialogos.cancelar();
    }
    // While the boxes are open the first page is gone: only the toolbar and the empty legend remain.
    bool primeraPaginaFuera = true;
    dialogos.mientrasAbierta = [&] {
        primeraPaginaFuera = primeraPaginaFuera && !ve(p("imgFObj")) && !ve(p("txtEc")) &&
                             texto(p("lblExp")) == QStringLiteral(" ") &&
                             texto(p("lblDonde")) == QStringLiteral(" ") && ve(p("lblDonde"));
    };
    clic(p("cmdAdel"));
    dialogos.mientrasAbierta = nullptr;
    EXPECT_TRUE(primeraPaginaFuera);

    ASSERT_EQ(dialogos.entradas.size(), r.cajas.size());
    for (std::size_t i = 0; i < r.cajas.size(); ++i) {
        const QString& prompt = *r.cajas[i];
        const bool reintento =
            prompt == esperado2::reintentoEtapas || prompt == esperado2::reintentoSecuencias;
        EXPECT_EQ(dialogos.entradas[i].texto, prompt) << i;
        EXPECT_EQ(dialogos.entradas[i].titulo, reintento ? QStringLiteral("Error") : QStringLiteral("Pregunta")) << i;
        EXPECT_FALSE(dialogos.entradas[i].lugar.has_value()) << i;
    }
    EXPECT_TRUE(dialogos.textos.empty());
    EXPECT_EQ(planteamiento()->respEtapas, r.etapas);
    EXPECT_EQ(planteamiento()->respSecuencias, r.secuencias);

    // Page 11, whatever was typed: no mark, no beep, no notice.
    EXPECT_EQ(planteamiento()->pagina, 11);
    EXPECT_EQ(dialogos.beeps, 0);
    EXPECT_EQ(texto(p("txtEc")), esperado2::conteos);
    EXPECT_EQ(texto(p("lblExp")), esperado2::posibilidades);
    EXPECT_EQ(texto(p("lblDonde")), esperado2::leyendaComponentes);
    EXPECT_EQ(etiqueta(p("txtEc"))->colorTexto(), QColor(0, 0, 255));
    EXPECT_EQ(etiqueta(p("lblExp"))->colorTexto(), QColor(128, 0, 0));
    EXPECT_EQ(etiqueta(p("lblDonde"))->colorTexto(), QColor(128, 0, 128));
    for (const char* n : {"txtEc", "lblExp", "lblDonde"})
        EXPECT_TRUE(ve(p(n))) << n;
    EXPECT_FALSE(ve(p("imgFObj")));
    EXPECT_TRUE(visible(planteamiento()));
}

using esperado2::preguntaEtapas;
using esperado2::preguntaSecuencias;
using esperado2::reintentoEtapas;
using esperado2::reintentoSecuencias;
const QString pe = preguntaEtapas, re = reintentoEtapas, ps = preguntaSecuencias, rs = reintentoSecuencias;

INSTANTIATE_TEST_SUITE_P(
    Respuestas, Preguntas,
    ::testing::Values(
        Respuestas{"bien", {"4", "14"}, {&pe, &ps}, "4", "14"},
        Respuestas{"cincoLuegoSiete", {"5", "7", "14"}, {&pe, &re, &ps}, "7", "14"},
        Respuestas{"conCeroYBlancos", {"04", " 14 "}, {&pe, &ps}, "04", " 14 "},
        Respuestas{"conComa", {"4,0", "14.0"}, {&pe, &ps}, "4,0", "14.0"},
        Respuestas{"palabras", {"cuatro", "4", "catorce", "quince"}, {&pe, &re, &ps, &rs}, "4", "quince"},
        Respuestas{"vacias", {"", "", " ", ""}, {&pe, &re, &ps, &rs}, "", ""},
        Respuestas{"canceladas", {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                   {&pe, &re, &ps, &rs}, "", ""},
        Respuestas{"segundaMal", {"4", "13", "14"}, {&pe, &ps, &rs}, "4", "14"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Forward on page 11 opens the programme screen and hides this one, which
// stays on page 11: shown again, its Forward opens the programme at once.
TEST_F(Planteamiento, AlProgramaYDeVuelta) {
    abrirPlanteamiento();
    dialogos.escribir(QStringLiteral("4"));
    dialogos.escribir(QStringLiteral("14"));
    clic(p("cmdAdel"));
    QWidget* programa = nullptr;
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        clic(p("cmdAdel"));
        programa = ventana(QStringLiteral("frmPrDn2I"));
        ASSERT_NE(programa, nullptr);
        EXPECT_TRUE(visible(programa));
        EXPECT_TRUE(maximizada(programa));
        EXPECT_FALSE(visible(planteamiento()));
        EXPECT_EQ(planteamiento()->pagina, 11);
        EXPECT_EQ(texto(p("txtEc")), esperado2::conteos);
        // The programme's Back on its start screen shows this screen as it was left.
        registro->hacerVisible(QStringLiteral("frmPlant2"));
        registro->ocultar(QStringLiteral("frmPrDn2I"));
        EXPECT_TRUE(visible(planteamiento()));
        EXPECT_EQ(planteamiento()->pagina, 11);
    }
    EXPECT_EQ(dialogos.entradas.size(), 2u);
    EXPECT_EQ(registro->cargas(QStringLiteral("frmPrDn2I")), 1);

    // A programme screen that the student minimised comes back maximised.
    registro->minimizar(QStringLiteral("frmPrDn2I"));
    clic(p("cmdAdel"));
    EXPECT_TRUE(visible(programa));
    EXPECT_FALSE(minimizada(programa));
    EXPECT_TRUE(maximizada(programa));
}

TEST_F(Planteamiento, AtrasEnLasPaginas1y11) {
    abrirPlanteamiento();
    dialogos.escribir(QStringLiteral("4"));
    dialogos.escribir(QStringLiteral("14"));
    clic(p("cmdAdel"));
    ASSERT_EQ(planteamiento()->pagina, 11);

    // Page 11: back to page 1, the two texts keeping the colours page 11 gave them.
    clic(p("cmdatr"));
    EXPECT_TRUE(visible(planteamiento()));
    esperarPagina1(QColor(128, 0, 0), QColor(128, 0, 128));

    // Page 1: nothing asked, the statement shown as it was left, this screen hidden.
    clic(p("cmdatr"));
    EXPECT_TRUE(dialogos.preguntas.empty());
    EXPECT_FALSE(visible(planteamiento()));
    EXPECT_TRUE(visible(enunciado()));
    EXPECT_EQ(enunciado()->pagina, 5);
    EXPECT_EQ(planteamiento()->pagina, 1);

    // From a closed statement, Back creates it anew on its first page.
    clic(e("cmdAdel"));
    ASSERT_TRUE(visible(planteamiento()));
    registro->cerrar(QStringLiteral("frmDfPb2"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clic(p("cmdatr"));
    ASSERT_NE(enunciado(), nullptr);
    EXPECT_TRUE(visible(enunciado()));
    EXPECT_EQ(enunciado()->pagina, 1);
    EXPECT_EQ(registro->cargas(QStringLiteral("frmDfPb2")), 2);
    EXPECT_FALSE(visible(planteamiento()));
}

// Exit: No changes nothing; Yes resets this screen, shows the menu and hides
// every screen of example 2, creating hidden those not yet created.
TEST_F(Planteamiento, SalirDelEjemplo2) {
    abrirPlanteamiento();
    dialogos.escribir(QStringLiteral("4"));
    dialogos.escribir(QStringLiteral("14"));
    clic(p("cmdAdel"));

    dialogos.no();
    clic(p("cmdExit"));
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 2?"));
    EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
    EXPECT_TRUE(visible(planteamiento()));
    EXPECT_EQ(planteamiento()->pagina, 11);
    EXPECT_EQ(texto(p("txtEc")), esperado2::conteos);

    dialogos.si();
    cerrarPorTitulo(planteamiento());  // the title bar is Exit
    EXPECT_EQ(dialogos.preguntas.size(), 2u);
    EXPECT_TRUE(visible(menu()));
    for (const char* id : {"frmDfPb2", "frmPlant2", "frmPrDn2I", "frmTotal", "frmPrDnM1", "frmPrDnM2"}) {
        ASSERT_TRUE(registro->existe(QString::fromLatin1(id))) << id;
        EXPECT_FALSE(visible(ventana(QString::fromLatin1(id)))) << id;
        EXPECT_EQ(registro->cargas(QString::fromLatin1(id)), 1) << id;
    }
    // Only this screen was reset: the statement keeps its page.
    EXPECT_EQ(planteamiento()->pagina, 1);
    EXPECT_EQ(texto(p("txtEc")), esperado2::ecuaciones);
    EXPECT_EQ(enunciado()->pagina, 5);
}

// The right button on the bare background is Forward on both pages; on the
// texts and the picture it does nothing, and the left button does nothing.
TEST_F(Planteamiento, BotonDerecho) {
    abrirPlanteamiento();
    QWidget* v = planteamiento();
    const QPoint fondo(20, 460);  // below the equations, left of the legend
    ASSERT_EQ(v->childAt(fondo), p("lblprueba"));
    auto sobreCadaTexto = [&](std::initializer_list<const char*> nombres) {
        for (const char* n : nombres) {
            QWidget* c = p(n);
            ASSERT_TRUE(visible(c)) << n;
            for (QPoint en : {c->rect().center(), QPoint(2, 2), c->rect().bottomRight() - QPoint(2, 2)})
                presionarEn(v, c->mapTo(v, en), Qt::RightButton);
            EXPECT_TRUE(dialogos.entradas.empty()) << n;
            EXPECT_TRUE(visible(v)) << n;
        }
    };
    sobreCadaTexto({"lblExp", "txtEc", "imgFObj", "lblDonde"});
    presionarEn(v, fondo, Qt::LeftButton);
    EXPECT_TRUE(dialogos.entradas.empty());
    EXPECT_EQ(planteamiento()->pagina, 1);

    dialogos.escribir(QStringLiteral("4"));
    dialogos.escribir(QStringLiteral("14"));
    presionarEn(v, fondo, Qt::RightButton);  // the questions, as by Forward
    EXPECT_EQ(dialogos.entradas.size(), 2u);
    ASSERT_EQ(planteamiento()->pagina, 11);
    dialogos.entradas.clear();
    sobreCadaTexto({"lblExp", "txtEc", "lblDonde"});
    EXPECT_EQ(planteamiento()->pagina, 11);
    presionarEn(v, fondo, Qt::RightButton);
    EXPECT_TRUE(visible(ventana(QStringLiteral("frmPrDn2I"))));
    EXPECT_FALSE(visible(planteamiento()));
}

}  // namespace
