// The solution-alternatives windows, driven as a student meets them: the
// calling screen makes one visible and minimises itself; the student reads it
// and leaves through Exit.
#include "alternativas.h"
#include "botones.h"
#include "etiqueta.h"
#include "prueba.h"
#include "trazos.h"

#include <set>

namespace {

const QString ventanas[4] = {"frmRes_1", "frmRes_2", "frmRes_3", "frmResGlo"};
const QString llamadores[4] = {"frmEtapa1", "frmEtapa2", "frmEtapa3", "FrmOpt"};

// Builds the name of one element of a control array, so nombre("lbltxt", 25) gives "lbltxt(25)";
// every lookup below relies on this exact "name(index)" form.
QString nombre(const char* arreglo, int k) { return QStringLiteral("%1(%2)").arg(arreglo).arg(k); }

// A calling screen: a window with something on it that must come back unchanged.
class Llamador : public Ventana {
public:
    // The label is placed and given a text at construction so that
    // SalirDevuelveAlLlamadorMaximizadoYSinCambios can overwrite it while the caller is minimised
    // and then check that the same, unreloaded caller comes back.
    explicit Llamador(const QString& id) : Ventana(id) {
        marca = new Etiqueta(this, QStringLiteral("lblMsg"), QStringLiteral("página 3"));
        marca->colocar(100, 600, 3000, 255);
    }
    Etiqueta* marca;
};

class Alternativas_ : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        const Alternativas cuales[4] = {Alternativas::Etapa1, Alternativas::Etapa2,
                                        Alternativas::Etapa3, Alternativas::Global};
        for (int i = 0; i < 4; ++i) {
            // The lambda captures by value the design that matches ventanas[i], so each window is
            // built with its own Alternativas value when the registry first loads it, not when it
            // is registered here.
            registro->registrar(ventanas[i], [c = cuales[i]] { return new frmRes(c); });
            registro->registrar(llamadores[i], [id = llamadores[i]] { return new Llamador(id); });
        }
    }
    void TearDown() override {
        // Every window and caller is hidden before the base teardown, so no window is left visible
        // when the next test starts.
        for (const QString& id : ventanas)
            registro->ocultar(id);
        for (const QString& id : llamadores)
            registro->ocultar(id);
        PruebaVentanas::TearDown();
    }

    // What the calling screen does: shows the window, then minimises itself.
    QWidget* abrir(int i) {
        // The same order a calling screen uses: the caller is shown first, then the alternatives
        // window is made visible, and only then does the caller minimise itself, so the window is
        // already up when the caller steps back.
        registro->mostrar(llamadores[i]);
        registro->hacerVisible(ventanas[i]);
        registro->minimizar(llamadores[i]);
        return ventana(ventanas[i]);
    }
    Control* control(int i, const QString& nombreControl) {
        // Looks up a control by name inside the already loaded window i; it returns the window's
        // Control wrapper, which carries the design coordinates rather than the widget geometry.
        return controlDe(ventana(ventanas[i]), nombreControl);
    }
};

// Expected text of lbltxt(k) for k from 0 to 24: the explanation, an empty label, the three option
// names, the four column headers, three rows of four formulas, the three comments and the global
// objective.
const QString esperados[25] = {
    QStringLiteral("Se debe observar que la Función Objetivo Global puede ser fragmentada en diferentes "
                   "formas para analizar cada etapa en forma individual. A continuación se incluyen tres "
                   "alternativas que se pueden elegir, la representación esquemática del Ejemplo 1,servirá "
                   "de guía para comprender el enfoque de las diferentes funciones objetivo.\r\n \r\n"
                   "FUNCIÓN OBJETIVO GLOBAL"),
    QString(),
    QStringLiteral("1ra. Opción."),
    QStringLiteral("2da. Opción."),
    QStringLiteral("3ra. Opción."),
    QStringLiteral("Etapa 1"),
    QStringLiteral("Etapa 2"),
    QStringLiteral("Etapa 3"),
    QStringLiteral("Suma"),
    QStringLiteral("P1(x2)=Max{Q[x2-x1]-LW1}"),
    QStringLiteral("P2(x3)=Max{Q[x3-x2]-LW2+P1(x2)}"),
    QStringLiteral("P3(xF)=Max{Q[xF-x3]-LW3+P2(x3)}"),
    QStringLiteral("Q[xF-x1]-L[W1+W2+W3]"),
    QStringLiteral("P1(x2)=Max{Q[-x(1)]-LW1}"),
    QStringLiteral("P2(x3)=Max{P1(x2)-LW2}"),
    QStringLiteral("P3(xF)=Max{Q[xF]+P2(x3)-LW3}"),
    QStringLiteral("Q[xF-x1]-L[W1+W2+W3]"),
    QStringLiteral("P1(x2)=Max{Q[xF-x1]-LW1}"),
    QStringLiteral("P2(x3)=Max{P1(x2)-LW2}"),
    QStringLiteral("P3(xF)=Max{P2(x3)-LW3}"),
    QStringLiteral("Q[xF-x1]-L[W1+W2+W3]"),
    QStringLiteral("Es la usada en ZANVEL 1.0 para el Ejemplo 1. Se observa que la función objetivo de cada "
                   "etapa tiene significado físico del modulo analizado."),
    QStringLiteral("Esta forma de segmentar la función objetivo global, da como resultado que las funciones "
                   "individuales de cada módulo sean positivas."),
    QStringLiteral("Esta opción disminuye en buena medida el número de cálculos a realizar."),
    QStringLiteral("Max{Q[xF-x1]-L[W1+W2+W3]}"),
};

const QString titulos[4] = {
    QStringLiteral("ZANVEL 1.0 (Alternativas de Solución para la Etapa 1 del Ejemplo 1)"),
    QStringLiteral("ZANVEL 1.0 (Alternativas de Solución para la Etapa 2 del Ejemplo 1)"),
    QStringLiteral("ZANVEL 1.0 (Alternativas de Solución para la Etapa 3 del Ejemplo 1)"),
    QStringLiteral("ZANVEL 1.0 (Alternativas de Solución para Ejemplo 1)"),
};

// The table labels each window shows: the explanation, the global objective,
// the header row and the comments everywhere, then the rows of its design.
std::set<int> tablaVisible(int i) {
    // Every window shows the first column (5, 9, 13, 17) and the shared texts; std::set sorts the
    // unordered initialiser, and only membership is used.
    std::set<int> v{0, 1, 2, 3, 4, 21, 22, 23, 24, 5, 9, 13, 17};
    // Each further window adds one more column. Traced for i = 2: 13 base labels, plus 6, plus 3,
    // gives 22 visible labels, and only 12, 16 and 20 stay hidden; i = 3 shows all 25.
    if (i >= 1)
        v.insert({6, 7, 8, 10, 14, 18});
    if (i >= 2)
        v.insert({11, 15, 19});
    if (i >= 3)
        v.insert({12, 16, 20});
    return v;
}

TEST_F(Alternativas_, CadaVentanaMuestraSusTextosYSoloLasFilasDeSuDiseno) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(ventanas[i].toStdString());
        QWidget* v = abrir(i);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->windowTitle(), titulos[i]);
        const std::set<int> vis = tablaVisible(i);
        for (int k = 0; k < 25; ++k) {
            // An ASSERT inside this loop returns from the whole test body, so a missing label also
            // leaves the later windows unchecked.
            QWidget* l = buscar(v, nombre("lbltxt", k));
            ASSERT_TRUE(l) << k;
            // Hidden labels hold their texts too.
            EXPECT_EQ(texto(l), esperados[k]) << k;
            EXPECT_EQ(visible(l), vis.count(k) == 1) << k;
        }
        // The first two windows put the exit hint on lbltxt(25); the last two put it on lbltxt(26)
        // and keep lbltxt(25) hidden.
        const int aviso = i < 2 ? 25 : 26;
        EXPECT_TRUE(visible(buscar(v, nombre("lbltxt", aviso))));
        EXPECT_EQ(texto(buscar(v, nombre("lbltxt", aviso))), QStringLiteral("Para salir dar click en el botón"));
        if (aviso == 26) {
            EXPECT_FALSE(visible(buscar(v, QStringLiteral("lbltxt(25)"))));
        }
        // No label past the hint's index exists, so each window has exactly 26 or 27 lbltxt
        // labels.
        EXPECT_FALSE(buscar(v, nombre("lbltxt", aviso == 25 ? 26 : 27)));

        // A single button, the Exit; no other button of a screen's toolbar.
        EXPECT_TRUE(visible(buscar(v, QStringLiteral("cmdExit"))));
        // findChildren searches all descendants, so this also counts buttons nested in the toolbar
        // frame: cmdExit must be the only one.
        EXPECT_EQ(v->findChildren<QAbstractButton*>().size(), 1);

        // Each of the four windows has the same fourteen figure captions, in lblFig1 index order.
        const QString figura[14] = {"3", "W(3)", "x(F)=.2", "x(3)", "y(3)", "2", "W(2)",
                                    "x(2)", "y(2)", "1", "W(1)", "x(1)", "y(1)", "Q"};
        for (int k = 0; k < 14; ++k) {
            EXPECT_EQ(texto(buscar(v, nombre("lblFig1", k))), figura[k]) << k;
            EXPECT_TRUE(visible(buscar(v, nombre("lblFig1", k)))) << k;
        }
        for (int k = 0; k < 30; ++k)
            EXPECT_TRUE(visible(buscar(v, nombre("lnFig1", k)))) << k;

        // No label shows the designer's placeholder.
        for (auto* l : v->findChildren<Etiqueta*>())
            if (l->isVisible()) {
                // Only visible labels are checked; hidden ones may keep the placeholder.
                EXPECT_NE(l->texto(), QStringLiteral("Label1")) << l->objectName().toStdString();
            }
    }
}

TEST_F(Alternativas_, ElDiagramaColoreaLaEtapaEstudiada) {
    struct Par {
        QColor fondo, texto;
    };
    // Design look: boxes 0, 5 and 9 take cajaDiseno, and every other figure label takes
    // corrienteDiseno. cajaPropia and solvente hold the same colours, but they are kept apart so
    // each entry below says which role it plays.
    const Par cajaDiseno{Qt::white, QColor(0, 0, 255)};
    const Par corrienteDiseno{Qt::white, QColor(0, 0, 128)};
    const Par cajaPropia{QColor(128, 0, 0), QColor(255, 255, 0)};
    const Par solvente{QColor(128, 0, 0), QColor(255, 255, 0)};
    const Par entrada{QColor(0, 0, 128), Qt::white};
    const Par refinado{QColor(0, 0, 255), Qt::white};
    const Par extracto{QColor(64, 0, 0), Qt::white};
    const Par alimentacion{QColor(0, 128, 0), Qt::white};
    const Par cajaGlobal{QColor(255, 0, 0), Qt::white};
    const Par refinadoGlobal{QColor(0, 0, 128), Qt::white};

    // Every window starts from the design look and colours only these labels.
    const std::vector<std::pair<int, Par>> coloreadas[4] = {
        {{9, cajaPropia}, {10, solvente}, {7, entrada}, {11, refinado}, {12, extracto}},
        {{5, cajaPropia}, {6, solvente}, {3, entrada}, {7, refinado}, {8, extracto}},
        {{0, cajaPropia}, {1, solvente}, {13, entrada}, {3, refinado}, {4, extracto}, {2, alimentacion}},
        {{1, solvente}, {6, solvente}, {10, solvente},
         {3, refinadoGlobal}, {7, refinadoGlobal}, {11, refinadoGlobal},
         {4, extracto}, {8, extracto}, {12, extracto},
         {13, alimentacion}, {2, alimentacion},
         {0, cajaGlobal}, {5, cajaGlobal}, {9, cajaGlobal}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(ventanas[i].toStdString());
        QWidget* v = abrir(i);
        for (int k = 0; k < 14; ++k) {
            // The expected pair starts from the design look and is replaced by the last matching
            // entry of coloreadas; no index repeats within a window, so at most one entry applies.
            Par esperado = (k == 0 || k == 5 || k == 9) ? cajaDiseno : corrienteDiseno;
            for (const auto& [indice, par] : coloreadas[i])
                if (indice == k)
                    esperado = par;
            auto* l = qobject_cast<Etiqueta*>(buscar(v, nombre("lblFig1", k)));
            ASSERT_TRUE(l);
            EXPECT_TRUE(l->opaca()) << k;
            EXPECT_EQ(l->colorFondo(), esperado.fondo) << k;
            EXPECT_EQ(l->colorTexto(), esperado.texto) << k;
        }
        for (int k = 0; k < 30; ++k)
            EXPECT_EQ(qobject_cast<Linea*>(buscar(v, nombre("lnFig1", k)))->color(), QColor(128, 0, 128));
    }
}

TEST_F(Alternativas_, SalirDevuelveAlLlamadorMaximizadoYSinCambios) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(ventanas[i].toStdString());
        // Two passes per window: the second checks that reopening reuses the window hidden by the
        // first Exit instead of loading it again.
        for (int vez = 0; vez < 2; ++vez) {
            QWidget* v = abrir(i);
            QWidget* llamador = ventana(llamadores[i]);
            EXPECT_TRUE(visible(v));
            EXPECT_TRUE(maximizada(v));
            EXPECT_TRUE(minimizada(llamador));

            // Written while the caller is minimised; after Exit the same text must be read back,
            // which fails if the caller was rebuilt or reset.
            static_cast<Llamador*>(llamador)->marca->ponerTexto(QStringLiteral("estado %1").arg(vez));
            clic(buscar(v, QStringLiteral("cmdExit")));

            EXPECT_FALSE(v->isVisible());
            // The registry still knows the window after Exit, so it was hidden, not closed.
            EXPECT_TRUE(registro->existe(ventanas[i]));  // hidden, not closed
            EXPECT_TRUE(visible(llamador));
            EXPECT_TRUE(maximizada(llamador));
            EXPECT_FALSE(minimizada(llamador));
            EXPECT_EQ(texto(buscar(llamador, QStringLiteral("lblMsg"))), QStringLiteral("estado %1").arg(vez));
            // The other callers are neither created nor shown.
            for (int j = 0; j < 4; ++j)
                if (j != i) {
                    // SetUp only registers factories, so the callers of the other windows must
                    // never be loaded.
                    EXPECT_FALSE(registro->existe(llamadores[j])) << j;
                }
            // The same window, loaded once.
            EXPECT_EQ(registro->cargas(ventanas[i]), 1);
        }
        // The caller is hidden and closed before the next window so that, when later windows run
        // the check above, this caller no longer exists.
        registro->ocultar(llamadores[i]);
        registro->cerrar(llamadores[i]);
    }
}

TEST_F(Alternativas_, CerrarPorLaBarraDeTituloEsSalir) {
    // The title bar's close reaches the window as a request it may refuse.
    struct Accesible : frmRes {
        using frmRes::frmRes;
        using frmRes::alCerrarPorTitulo;
    };
    Accesible* res = nullptr;
    // Registering frmRes_3 again replaces the SetUp factory, so abrir(2) builds the subclass that
    // exposes the protected handler; res is set through the reference capture when the registry
    // loads it.
    registro->registrar(QStringLiteral("frmRes_3"), [&res] { return res = new Accesible(Alternativas::Etapa3); });
    QWidget* v = abrir(2);
    // Confirms that the replacement factory, not the one from SetUp, built the window.
    ASSERT_EQ(v, res);
    // False means the close request is refused; the window hides itself and hands back to
    // frmEtapa3 as Exit does, and stays loaded.
    EXPECT_FALSE(res->alCerrarPorTitulo());
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(ventana(QStringLiteral("frmRes_3")), v);  // still alive
    EXPECT_TRUE(maximizada(ventana(QStringLiteral("frmEtapa3"))));
    EXPECT_TRUE(visible(ventana(QStringLiteral("frmEtapa3"))));
}

TEST_F(Alternativas_, LosTemporizadoresNoTienenEfecto) {
    // The global window is used because it colours the most labels, so any timer that changed a
    // colour or visibility would show up in the fingerprint.
    QWidget* v = abrir(3);
    std::vector<QString> antes;
    for (auto* l : v->findChildren<Etiqueta*>())
        antes.push_back(l->texto() + (l->isVisible() ? "+" : "-") + l->colorFondo().name());
    for (const char* t : {"timerPag", "tmrTimer", "tmrTrue", "tmr3"})
        disparar(v, t, 3);
    std::vector<QString> despues;
    for (auto* l : v->findChildren<Etiqueta*>())
        despues.push_back(l->texto() + (l->isVisible() ? "+" : "-") + l->colorFondo().name());
    EXPECT_EQ(antes, despues);
    EXPECT_TRUE(visible(v));
}

// Places and sizes that differ from window to window, at design size.
TEST_F(Alternativas_, DisenoPropioDeCadaVentana) {
    struct Caso {
        int ventana;
        const char* control;
        double izq, arriba, ancho, alto;
    };
    // Design units, taken before any display change. The toolbar frame starts at -120 and its
    // width differs per window; cmdExit keeps left 720 and height 375 everywhere but changes
    // width.
    const Caso casos[] = {
        {0, "frmHerr", -120, -120, 11385, 550},
        {1, "frmHerr", 0, -120, 11505, 550},
        {2, "frmHerr", -120, -120, 11985, 550},
        {0, "cmdExit", 720, 0, 3285, 375},
        {1, "cmdExit", 720, 0, 2805, 375},
        {2, "cmdExit", 720, 0, 3165, 375},
        {3, "cmdExit", 720, 0, 2925, 375},
        {0, "lbltxt(25)", 840, 480, 3015, 255},
        {1, "lbltxt(25)", 600, 480, 3015, 255},
        {2, "lbltxt(26)", 840, 480, 3015, 255},
        {3, "lbltxt(26)", 720, 480, 3015, 255},
        {3, "lbltxt(25)", 3000, 120, 5055, 255},
        {0, "lbltxt(20)", 6900, 4905, 2655, 255},
        {1, "lbltxt(4)", 6900, 2910, 2650, 255},
        {0, "lblFig1(0)", 735, 1590, 495, 525},
        {1, "lblFig1(0)", 735, 1710, 495, 495},
        {2, "lblFig1(13)", 120, 1590, 555, 255},
        {3, "lblFig1(6)", 1680, 960, 495, 255},
        {3, "lblFig1(11)", 3120, 1680, 450, 255},
        {2, "lblFig1(11)", 3165, 1560, 450, 255},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(ventanas[c.ventana].toStdString() + " " + c.control);
        abrir(c.ventana);
        Control* k = control(c.ventana, c.control);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->izquierda(), c.izq);
        EXPECT_EQ(k->arriba(), c.arriba);
        EXPECT_EQ(k->ancho(), c.ancho);
        EXPECT_EQ(k->alto(), c.alto);
    }
    struct CasoLinea {
        int ventana, indice;
        double x1, y1, x2, y2;
    };
    const CasoLinea lineas[] = {
        {0, 12, 1935, 1095, 1935, 1595},
        {1, 12, 1935, 1215, 1935, 1715},
        {3, 12, 1920, 1200, 1920, 1700},
        {2, 29, 3540, 2020, 3640, 1920},
        {3, 1, 240, 1950, 740, 1950},
    };
    for (const CasoLinea& c : lineas) {
        SCOPED_TRACE(ventanas[c.ventana].toStdString() + " lnFig1 " + std::to_string(c.indice));
        auto* l = dynamic_cast<Linea*>(control(c.ventana, nombre("lnFig1", c.indice)));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->x1(), c.x1);
        EXPECT_EQ(l->y1(), c.y1);
        EXPECT_EQ(l->x2(), c.x2);
        EXPECT_EQ(l->y2(), c.y2);
    }
}

// On a display 1.6 times the design one, everything grows by 1.6 but the exit
// hint of frmRes_3 and frmResGlo, which keeps its design place, size and font
// and so reaches into the grown band: it stays in front, to be read.
TEST_F(Alternativas_, EscaladoA16ConElAvisoSinEscalarEnLasDosUltimas) {
    // The display is 1.6 times 9600 by 7200 in both directions. Traced: the lbltxt(25) hint at
    // left 840 goes to 1344, top 480 to 768, width 3015 to 4824, height 255 to 408 and font size
    // 12 to 19.2.
    display(15360, 11520);
    struct Caso {
        int ventana;
        const char* aviso;
        double izq, arriba, ancho, alto, puntos;
    };
    const Caso casos[] = {
        {0, "lbltxt(25)", 1344, 768, 4824, 408, 19.2},
        {1, "lbltxt(25)", 960, 768, 4824, 408, 19.2},
        {2, "lbltxt(26)", 840, 480, 3015, 255, 12},
        {3, "lbltxt(26)", 720, 480, 3015, 255, 12},
    };
    // Design Exit widths times 1.6, for example 3285 times 1.6 gives 5256 and 2925 times 1.6 gives
    // 4680.
    const double anchoSalir[4] = {5256, 4488, 5064, 4680};
    for (const Caso& c : casos) {
        SCOPED_TRACE(ventanas[c.ventana].toStdString());
        QWidget* v = abrir(c.ventana);
        Control* aviso = control(c.ventana, c.aviso);
        ASSERT_TRUE(aviso);
        // Nothing lies over the hint, band and Exit button included.
        QWidget* w = buscar(v, QString::fromLatin1(c.aviso));
        // childAt returns the topmost child at that point, so getting the hint back proves that
        // neither the grown toolbar band nor the Exit button covers its centre.
        EXPECT_EQ(v->childAt(w->geometry().center()), w);
        EXPECT_DOUBLE_EQ(aviso->izquierda(), c.izq);
        EXPECT_DOUBLE_EQ(aviso->arriba(), c.arriba);
        EXPECT_DOUBLE_EQ(aviso->ancho(), c.ancho);
        EXPECT_DOUBLE_EQ(aviso->alto(), c.alto);
        EXPECT_DOUBLE_EQ(*aviso->puntos(), c.puntos);

        Control* salir = control(c.ventana, "cmdExit");
        EXPECT_DOUBLE_EQ(salir->izquierda(), 1152);
        EXPECT_DOUBLE_EQ(salir->alto(), 600);
        EXPECT_DOUBLE_EQ(salir->ancho(), anchoSalir[c.ventana]);
        EXPECT_DOUBLE_EQ(*control(c.ventana, "lblFig1(9)")->puntos(), 32.4);
        EXPECT_DOUBLE_EQ(*control(c.ventana, "lbltxt(0)")->puntos(), 15.6);
        // Toolbar top -120 times 1.6 gives -192, and height 550 times 1.6 gives 880.
        EXPECT_DOUBLE_EQ(control(c.ventana, "frmHerr")->arriba(), -192);
        EXPECT_DOUBLE_EQ(control(c.ventana, "frmHerr")->alto(), 880);
    }
    // The spare label stays wholly behind the toolbar band.
    Control* herr = control(3, "frmHerr");
    Control* oculta = control(3, "lbltxt(25)");
    // The hidden lbltxt(25) of frmResGlo, designed at 3000, 120, 5055 by 255, scales to 4800, 192,
    // 8088 by 408, and must fit inside the scaled band.
    EXPECT_TRUE(QRectF(herr->izquierda(), herr->arriba(), herr->ancho(), herr->alto())
                    .contains(QRectF(oculta->izquierda(), oculta->arriba(), oculta->ancho(), oculta->alto())));
}

TEST_F(Alternativas_, AnchoYAltoDistintosYSinSegundoEscalado) {
    // The X axis scales by 2 and the Y axis by about 2.133. Traced: left 4200 goes to 8400, width
    // 5055 to 10110, top 480 to 1024, and the font follows the height ratio, 9.75 to 20.8.
    display(19200, 15360);  // width ratio 2, height ratio 15360 / 7200
    QWidget* v = abrir(3);
    Control* explicacion = control(3, "lbltxt(0)");
    EXPECT_DOUBLE_EQ(explicacion->izquierda(), 8400);
    EXPECT_DOUBLE_EQ(explicacion->ancho(), 10110);
    EXPECT_DOUBLE_EQ(explicacion->arriba(), 1024);
    EXPECT_DOUBLE_EQ(*explicacion->puntos(), 20.8);
    auto* w2 = dynamic_cast<Linea*>(control(3, "lnFig1(12)"));
    // Line end points scale per axis: x 1920 doubles to 3840, and y1 1200 times 15360 / 7200 gives
    // 2560.
    EXPECT_DOUBLE_EQ(w2->x1(), 3840);
    EXPECT_DOUBLE_EQ(w2->x2(), 3840);
    EXPECT_DOUBLE_EQ(w2->y1(), 2560);
    EXPECT_DOUBLE_EQ(w2->y2(), 1700 * 15360.0 / 7200);

    // Leaving and coming back on another display changes nothing.
    clic(buscar(v, QStringLiteral("cmdExit")));
    // explicacion still points at the control from the first opening; it stays valid because Exit
    // only hid the window.
    display(9600, 7200);
    abrir(3);
    // Sizes computed at the first load are kept: reopening on the design display neither rescales
    // nor restores the design width 5055.
    EXPECT_DOUBLE_EQ(explicacion->ancho(), 10110);
    EXPECT_DOUBLE_EQ(*explicacion->puntos(), 20.8);
}

}  // namespace
