// The global analysis: the 40 rows of the three stage blocks, the picks of the
// optimal path in any order, the flow sheet they fill, and how the picks live
// through Back, Exit and the alternatives window. Expected texts are the
// stored optimum tables written out by hand in their display formats.
#include "frm_opt.h"
#include "plataforma.h"
#include "prueba.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>

namespace {

const QString opt = QStringLiteral("FrmOpt");
const QString cols[4] = {QStringLiteral("lblxi1"), QStringLiteral("lblxi"), QStringLiteral("lblWi"),
                         QStringLiteral("lblFi")};
const QString instruccion =
    QStringLiteral("\r\nSelecciona los valores óptimos de solvente para cada Etapa.");
const QString exito = QStringLiteral(
    "* * ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** * *\r\n \r\n"
    "La cantidad de solvente óptima para cada etapa se muestra en la figura.");

// The alternatives window of the whole train as the global analysis sees it:
// its one Exit brings this screen back maximised and hides the window.
class AlternativasPrueba : public Pantalla {
public:
    AlternativasPrueba()
        : Pantalla(QStringLiteral("frmResGlo"),
                   {.barra = barras::soloSalida(2925, {0, -120, 9700, 550}), .prueba = std::nullopt}) {}
    void salida() override {
        hacerVisiblePantalla(QStringLiteral("FrmOpt"));
        maximizarPantalla(QStringLiteral("FrmOpt"));
        ocultarPantalla();
    }
};

QString celda(int c, int k) { return QStringLiteral("%1(%2)").arg(cols[c]).arg(k); }

class AnalisisGlobal : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        abrir();
    }
    void abrir() {
        registro->registrar(opt, [] { return new FrmOpt; });
        registro->registrar(QStringLiteral("frmResGlo"), [] { return new AlternativasPrueba; });
        for (const char* id : {"FrmPrinc", "frmEt3B"})
            registro->registrar(QLatin1String(id), [id] { return new Ventana(QLatin1String(id)); });
        registro->mostrar(opt);
        v = static_cast<FrmOpt*>(ventana(opt));
    }
    void TearDown() override {
        for (const char* id : {"FrmOpt", "FrmPrinc", "frmEt3B", "frmResGlo"})
            if (registro->existe(QLatin1String(id)))
                registro->ocultar(QLatin1String(id));
        PruebaVentanas::TearDown();
    }

    QWidget* w(const QString& nombre) const { return buscar(v, nombre); }
    QString t(const QString& nombre) const { return texto(w(nombre)); }
    Control* c(const QString& nombre) const { return controlDe(v, nombre); }
    void elegir(int k, int columna = 0) { clic(w(celda(columna, k))); }
    // Everything a pick may change, to check that a wrong pick changes none of it.
    QStringList estado() const {
        QStringList s{t(QStringLiteral("lblExp(1)")), QString::number(v->aciertos)};
        for (int k = 0; k < FrmOpt::filas; ++k)
            for (int col = 0; col < 4; ++col)
                s << c(celda(col, k))->colorFondo().name() + c(celda(col, k))->colorTexto().name();
        for (int i = 0; i < 14; ++i) {
            const QString n = QStringLiteral("lblFig1(%1)").arg(i);
            s << t(n) + c(n)->colorFondo().name() + c(n)->colorTexto().name();
        }
        return s;
    }

    FrmOpt* v = nullptr;
};

TEST_F(AnalisisGlobal, FilasConLasTablasDeOptimosEnSusFormatos) {
    struct Caso {
        int k;
        const char* textos[4];
    };
    const Caso casos[] = {
        {0, {"x(2)", "x*(1)", "W*(1)", "P1[x(2)]*"}},
        {37, {"x(3)", "x*(2)", "W*(2)", "P2[x(3)]*"}},
        {38, {"x(F)", "x*(3)", "W*(3)", "P3[x(F)]*"}},
        {1, {"0.03", "0.026", "63", "1"}},      // stage 1, x(2) = 0.03: P1 0.839 shows 1
        {4, {"0.06", "0.036", "247", "12"}},
        {15, {"0.17", "0.060", "520", "84"}},   // 0.17 and 0.18 share x*(1) = 0.06
        {16, {"0.18", "0.060", "567", "92"}},
        {18, {"0.20", "0.064", "575", "107"}},
        {19, {"0.20", "0.090", "242", "126"}},  // stage 2 from the bottom up
        {24, {"0.15", "0.076", "228", "83"}},
        {29, {"0.10", "0.060", "189", "42"}},
        {32, {"0.07", "0.048", "149", "21"}},
        {33, {"0.06", "0.042", "149", "15"}},
        {36, {"0.03", "0.026", "63", "1"}},     // P2 1.092 shows 1
        {39, {"0.20", "0.100", "569", "106"}},
    };
    for (const Caso& caso : casos)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(t(celda(col, caso.k)), QString::fromUtf8(caso.textos[col]))
                << celda(col, caso.k).toStdString();

    for (int k = 0; k < FrmOpt::filas; ++k)
        for (int col = 0; col < 4; ++col)
            EXPECT_TRUE(visible(w(celda(col, k)))) << celda(col, k).toStdString();
}

TEST_F(AnalisisGlobal, CadaEntradaALaMismaAlturaEnLasDosPrimerasEtapas) {
    // Input j/100 stands at 2040, 2280, 2520 for j = 3, 4, 5 and at 2775 + 240 (j - 6) beyond.
    const std::array<double, 18> arriba{2040, 2280, 2520, 2775, 3015, 3255, 3495, 3735, 3975,
                                        4215, 4455, 4695, 4935, 5175, 5415, 5655, 5895, 6135};
    for (int k = 1; k <= 18; ++k) {
        EXPECT_EQ(c(celda(0, k))->arriba(), arriba[k - 1]) << k;
        EXPECT_EQ(c(celda(0, 37 - k))->arriba(), arriba[k - 1]) << k;
        EXPECT_EQ(t(celda(0, k)), t(celda(0, 37 - k))) << k;
    }
    EXPECT_EQ(c(celda(3, 37))->izquierda(), 5505);
    EXPECT_EQ(c(celda(3, 38))->izquierda(), 8640);
    EXPECT_EQ(c(celda(3, 39))->izquierda(), 8625);
    EXPECT_EQ(c(celda(0, 39))->arriba(), 2500);
}

TEST_F(AnalisisGlobal, CargaPanelTextosYBarra) {
    EXPECT_EQ(v->windowTitle(), QStringLiteral("ZANVEL (Análisis Global del Sistema  Ejemplo 1)"));
    EXPECT_TRUE(maximizada(v));
    EXPECT_TRUE(visible(w(QStringLiteral("cmdatr"))));
    EXPECT_TRUE(visible(w(QStringLiteral("cmdExit"))));
    EXPECT_FALSE(visible(w(QStringLiteral("cmdAdel"))));
    EXPECT_EQ(t(QStringLiteral("cmdSuma")), QStringLiteral("&Resumen de Alternativas de solución"));
    EXPECT_EQ(t(QStringLiteral("lblExc(2)")), QStringLiteral("ETAPA 1"));
    EXPECT_EQ(t(QStringLiteral("lblExc(1)")), QStringLiteral("ETAPA 2"));
    EXPECT_EQ(t(QStringLiteral("lblExc(0)")), QStringLiteral("ETAPA 3"));
    EXPECT_EQ(t(QStringLiteral("lblFig1(10)")), QStringLiteral("W(3)"));
    EXPECT_EQ(t(QStringLiteral("lblFig1(1)")), QStringLiteral("W(1)"));
    EXPECT_EQ(t(QStringLiteral("lblExp(2)")),
              QStringLiteral("Función Objetivo Etapa 1\r\n       P1[x(2)]=Max{Q[x(2)-x(1)]-W(1)L}\r\n \r\n"
                             "Función Objetivo Etapa 2\r\nP2[x(3)]=\r\n    Max{Q[x(3)-x(2)]-W(2)L+P1[x(2)]}\r\n \r\n"
                             "Función Objetivo Etapa 3\r\nP3[x(F)]=\r\n    Max{Q[x(F)-x(3)]-W(3)L+P2[x(3)]}\r\n \r\n"
                             "Al sumar las 3 Funciones Objetivos para cada Etapa individualobtendremos la "
                             "Función Objetivo Global:\r\nmax{Q[x(F)-x(1)]-L[W(1)+W(2)+W(3)]}"));

    EXPECT_EQ(temporizador(v, QStringLiteral("tmrTrue"))->intervalo(), 1500);
    EXPECT_EQ(temporizador(v, QStringLiteral("tmrTimer"))->intervalo(), 1500);

    // The question look: frame hidden, border on; the panel timer turns the text blue and italic.
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), instruccion);
    EXPECT_FALSE(visible(w(QStringLiteral("shpMca"))));
    disparar(v, QStringLiteral("tmrTimer"));
    EXPECT_EQ(c(QStringLiteral("lblExp(1)"))->colorTexto(), QColor(0, 0, 255));
    EXPECT_TRUE(c(QStringLiteral("lblExp(1)"))->cursiva());

    // The arrows: feed into stage 3, and solvent into stage 3 (shaft, then the head's strokes).
    auto* feed = static_cast<Linea*>(w(QStringLiteral("lnFig1(1)")));
    EXPECT_EQ(QLineF(feed->x1(), feed->y1(), feed->x2(), feed->y2()), QLineF(6385, 1220, 6485, 1320));
    auto* solvente = static_cast<Linea*>(w(QStringLiteral("lnFig1(14)")));
    EXPECT_EQ(QLineF(solvente->x1(), solvente->y1(), solvente->x2(), solvente->y2()),
              QLineF(6820, 990, 6720, 1090));
    EXPECT_NE(w(QStringLiteral("lnFig1(29)")), nullptr);
}

// The three right rows picked in every order, each by a different cell of its row.
class OrdenDeEleccion : public AnalisisGlobal, public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(OrdenDeEleccion, LasTresFilasCorrectasCompletanElAnalisis) {
    const std::array<int, 3> orden = GetParam();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t(QStringLiteral("lblExp(1)")), instruccion);
        elegir(orden[i], (orden[i] + i) % 4);
        EXPECT_TRUE(visible(w(QStringLiteral("lblTrue"))));
        EXPECT_EQ(v->aciertos, i + 1);
        disparar(v, QStringLiteral("tmrTrue"));
        EXPECT_FALSE(visible(w(QStringLiteral("lblTrue"))));
    }
    EXPECT_EQ(dialogos.beeps, 0);
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), exito);
    EXPECT_TRUE(visible(w(QStringLiteral("shpMca"))));
    disparar(v, QStringLiteral("tmrTimer"));
    EXPECT_EQ(static_cast<Figura*>(w(QStringLiteral("shpMca")))->colorBorde(), QColor(0, 255, 0));
    EXPECT_EQ(c(QStringLiteral("lblExp(1)"))->colorTexto(), QColor(255, 0, 0));
    EXPECT_FALSE(c(QStringLiteral("lblExp(1)"))->cursiva());

    EXPECT_EQ(t(QStringLiteral("lblFig1(10)")), QStringLiteral("W*(3) = 569"));
    EXPECT_EQ(t(QStringLiteral("lblFig1(6)")), QStringLiteral("W*(2) = 189"));
    EXPECT_EQ(t(QStringLiteral("lblFig1(1)")), QStringLiteral("W*(1) = 247"));
    for (const char* caja : {"lblFig1(0)", "lblFig1(5)", "lblFig1(9)"}) {
        EXPECT_EQ(c(QLatin1String(caja))->colorFondo(), QColor(255, 0, 0)) << caja;
        EXPECT_EQ(c(QLatin1String(caja))->colorTexto(), QColor(255, 255, 0)) << caja;
    }
    // The right-row look, column by column: white on blue, yellow on maroon, white on teal, white on purple.
    const QColor fondos[4] = {{0, 0, 255}, {128, 0, 0}, {0, 128, 128}, {128, 0, 128}};
    const QColor textos[4] = {{255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}};
    for (int k : orden)
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(c(celda(col, k))->colorFondo(), fondos[col]) << k << " " << col;
            EXPECT_EQ(c(celda(col, k))->colorTexto(), textos[col]) << k << " " << col;
            EXPECT_TRUE(c(celda(col, k))->negrita());
        }
    EXPECT_EQ(c(celda(0, 28))->colorFondo(), QColor(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Ordenes, OrdenDeEleccion,
                         ::testing::Values(std::array<int, 3>{39, 29, 4}, std::array<int, 3>{4, 29, 39},
                                           std::array<int, 3>{29, 39, 4}, std::array<int, 3>{4, 39, 29}));

TEST_F(AnalisisGlobal, UnaFilaElegidaVariasVecesCuentaUnaVez) {
    for (int col = 0; col < 3; ++col) {
        elegir(4, col);
        EXPECT_TRUE(visible(w(QStringLiteral("lblTrue"))));
        EXPECT_EQ(v->estadoMarca, 1);
        disparar(v, QStringLiteral("tmrTrue"));
    }
    EXPECT_EQ(v->aciertos, 1);
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), instruccion);
    elegir(29);
    elegir(29, 3);
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), instruccion);
    elegir(39);
    EXPECT_EQ(v->aciertos, 3);
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), exito);
}

TEST_F(AnalisisGlobal, FilaEquivocadaCruzYUnPitido) {
    // Header rows, the neighbours of the right rows, the stage-2 row level with row 4.
    const int equivocadas[][2] = {{0, 0}, {37, 1}, {38, 3}, {3, 2}, {5, 0}, {28, 3}, {30, 1}, {33, 0}, {1, 2}};
    int beeps = 0;
    for (const auto& [k, col] : equivocadas) {
        const QStringList antes = estado();
        elegir(k, col);
        EXPECT_TRUE(visible(w(QStringLiteral("lblFalse")))) << k;
        EXPECT_EQ(v->estadoMarca, 2);
        EXPECT_EQ(dialogos.beeps, ++beeps) << k;
        EXPECT_EQ(estado(), antes) << k;
        disparar(v, QStringLiteral("tmrTrue"));
        EXPECT_FALSE(visible(w(QStringLiteral("lblFalse")))) << k;
        EXPECT_EQ(v->estadoMarca, 0);
    }
    // A wrong row after the three right ones leaves the success text alone.
    for (int k : {4, 29, 39})
        elegir(k);
    elegir(30);
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), exito);
}

TEST_F(AnalisisGlobal, LasEleccionesSobrevivenAtrasYSalida) {
    for (int k : {4, 29, 39})
        elegir(k);
    const auto coloresFila29 = [&] { return c(celda(2, 29))->colorFondo(); };

    // Back: frmEt3B shown, this screen hidden, picks kept, the panel back on the instruction.
    clic(w(QStringLiteral("cmdatr")));
    EXPECT_TRUE(visible(ventana(QStringLiteral("frmEt3B"))));
    EXPECT_TRUE(v->isHidden());
    registro->mostrar(opt);
    registro->ocultar(QStringLiteral("frmEt3B"));
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), instruccion);
    EXPECT_FALSE(visible(w(QStringLiteral("shpMca"))));
    EXPECT_EQ(coloresFila29(), QColor(0, 128, 128));
    EXPECT_EQ(t(QStringLiteral("lblFig1(6)")), QStringLiteral("W*(2) = 189"));
    EXPECT_EQ(v->aciertos, 3);
    EXPECT_EQ(t(celda(2, 29)), QStringLiteral("189"));
    // A right row now praises again.
    elegir(29, 1);
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), exito);

    // Exit answered No: nothing changes, mark and panel included.
    dialogos.no();
    clic(w(QStringLiteral("cmdExit")));
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 1?"));
    EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
    EXPECT_TRUE(visible(v));
    EXPECT_TRUE(visible(w(QStringLiteral("lblTrue"))));
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), exito);

    // Yes: the menu shown, this screen reset and hidden; coming back finds the picks.
    dialogos.si();
    clic(w(QStringLiteral("cmdExit")));
    EXPECT_TRUE(visible(ventana(QStringLiteral("FrmPrinc"))));
    EXPECT_TRUE(v->isHidden());
    registro->mostrar(opt);
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), instruccion);
    EXPECT_EQ(coloresFila29(), QColor(0, 128, 128));
    EXPECT_EQ(t(QStringLiteral("lblFig1(10)")), QStringLiteral("W*(3) = 569"));
    elegir(4, 3);
    EXPECT_EQ(t(QStringLiteral("lblExp(1)")), exito);

    // The title bar's close button asks the same question.
    dialogos.no();
    cerrarPorTitulo(v);
    EXPECT_EQ(dialogos.preguntas.size(), 3u);
    EXPECT_TRUE(visible(v));
}

TEST_F(AnalisisGlobal, ResumenMinimizaYVuelveComoEstaba) {
    elegir(39);
    elegir(4);
    elegir(29);
    disparar(v, QStringLiteral("tmrTimer"));
    const QStringList antes = estado();

    clic(w(QStringLiteral("cmdSuma")));
    EXPECT_TRUE(visible(ventana(QStringLiteral("frmResGlo"))));
    EXPECT_TRUE(minimizada(v));

    // The Exit of the alternatives window: this screen shown and maximised, that one hidden.
    clic(buscar(ventana(QStringLiteral("frmResGlo")), QStringLiteral("cmdExit")));
    EXPECT_TRUE(ventana(QStringLiteral("frmResGlo"))->isHidden());
    EXPECT_TRUE(visible(v));
    EXPECT_TRUE(maximizada(v));
    EXPECT_FALSE(minimizada(v));
    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(visible(w(QStringLiteral("shpMca"))));
}

// The fonts of this screen scale by the width ratio and its heights by the
// height ratio: on a wide display a cell's line is taller than the cell. Every
// text, the three right picks shown too, is whole on the displays of the
// classroom; on the 4:3 ones every text keeps its font.
TEST_F(AnalisisGlobal, TextosEnterosEnCadaDisplay) {
    struct Caso {
        int ancho, alto;
        bool ancha;
    };
    for (const Caso d : {Caso{800, 600, false}, Caso{1024, 768, false}, Caso{1366, 768, true},
                         Caso{1920, 1080, true}}) {
        SCOPED_TRACE(testing::Message() << d.ancho << " x " << d.alto);
        registro->ocultar(opt);
        registro = std::make_unique<RegistroPantallas>([this] { ++terminaciones; });
        plataforma::ponerRegistro(registro.get());
        display(d.ancho * 15.0, d.alto * 15.0);
        abrir();
        for (int k : {4, 29, 39})
            elegir(k);
        // A 4:3 display keeps every font; on a wide one only the objective
        // functions and the marks are drawn a little smaller.
        const QStringList menores = d.ancha ? QStringList{QStringLiteral("lblExp(2)"), QStringLiteral("lblTrue"),
                                                          QStringLiteral("lblFalse")}
                                            : QStringList{};
        const int vistas = esperarTextosEnteros(v, menores);
        EXPECT_GT(vistas, 170);
        // Every line of the objective functions, the global one last.
        const Etiqueta* exp2 = static_cast<const Etiqueta*>(w(QStringLiteral("lblExp(2)")));
        EXPECT_TRUE(exp2->trazado().entera);
        EXPECT_TRUE(t(QStringLiteral("lblExp(2)")).endsWith(QStringLiteral("max{Q[x(F)-x(1)]-L[W(1)+W(2)+W(3)]}")));
        // A data cell's line, taller than the cell on a wide display, is centred on it.
        const Etiqueta* cel = static_cast<const Etiqueta*>(w(celda(0, 1)));
        const qreal alto = QFontMetricsF(cel->trazado().fuente).height();
        if (d.ancha) {
            EXPECT_GT(alto, cel->contentsRect().height());
            EXPECT_NEAR(cel->trazado().origen.y() + alto / 2, QRectF(cel->contentsRect()).center().y(), 1);
        }
    }
}

class AnalisisGlobalAncho : public AnalisisGlobal {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        display(19200, 15360);  // width ratio 2, height ratio 2.1333...
        abrir();
    }
};

TEST_F(AnalisisGlobalAncho, LetraPorLaRazonDeAnchos) {
    EXPECT_EQ(c(celda(1, 29))->puntos(), 18.0);             // 9 points, not 19.2
    EXPECT_EQ(c(QStringLiteral("lblFig1(0)"))->puntos(), 40.5);  // 20.25
    EXPECT_EQ(c(QStringLiteral("cmdSuma"))->puntos(), 24.0);     // 12
    EXPECT_EQ(c(QStringLiteral("lblTrue"))->puntos(), 64.5);     // 32.25
    EXPECT_EQ(c(celda(0, 39))->izquierda(), 12750);
    EXPECT_DOUBLE_EQ(c(celda(0, 39))->arriba(), 2500 * 15360 / 7200.0);
    EXPECT_DOUBLE_EQ(c(celda(0, 39))->alto(), 240 * 15360 / 7200.0);
}

}  // namespace
