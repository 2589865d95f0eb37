// The variable-pressure screen as the suboptimisation screen opens it: its
// load straight onto step 1 with every cost, pressure and sequence cost in
// place, its reset, its leaving question, and the pressure cells that follow
// the cost cells at every tick of the mark timer.
#include "presion_variable_prueba.h"

#include "etiqueta.h"

namespace {

using namespace esperadoVariable;

const QString pregunta = QStringLiteral("¿Desea salir del Problema No. 2 a Presión Variable?");
const QColor blanco(255, 255, 255), verde(0, 128, 0), granate(128, 0, 0), amarillo(255, 255, 0),
    teal(0, 128, 128);

TEST_F(PruebaPresionVariable, LaCargaAbreElPaso1ConLosCostosYPresionesMasBaratos) {
    auto* w = abrir();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("ZANVEL 1.0 (Aplicación de Programación Dinámica a Presión Variable  Ejemplo 2)"));
    EXPECT_TRUE(maximizada(w));
    for (int c = 1; c <= 20; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(textoDe(w, cte(c)), QLatin1String(cortes[c - 1].costo));
        EXPECT_EQ(textoDe(w, pop(c)), QLatin1String(cortes[c - 1].presion));
    }
    // The sequence costs are in their cells from the start, hidden until a step reveals them.
    for (int s = 1; s <= 16; ++s) {
        EXPECT_EQ(textoDe(w, sec(s)), QLatin1String(secuencias[s - 1])) << s;
        EXPECT_FALSE(seVe(w, sec(s))) << s;
    }
    EXPECT_EQ(w->secSubOptimoABC(), subOptimos[0]);
    EXPECT_EQ(w->secSubOptimoBCD(), subOptimos[1]);
    EXPECT_EQ(w->secSubOptimoCDE(), subOptimos[2]);
    EXPECT_EQ(w->secSubOptimoABCD(), subOptimos[3]);
    EXPECT_EQ(w->secSubOptimoBCDE(), subOptimos[4]);
    EXPECT_EQ(w->secOptimoGlobal(), optimo);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(w->secuenciaOptimaISep(k), trenISep[k - 1]);
        EXPECT_EQ(w->secuenciaOptimaCte(k), trenCte[k - 1]);
        EXPECT_EQ(w->secuenciaOptimaSec(k), trenSec[k - 1]);
    }

    // Step 1, with no start screen before it.
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(w->nivel, 1);
    EXPECT_EQ(w->secActual, 0);
    EXPECT_EQ(w->estadoParpadeo, 1);
    EXPECT_EQ(w->nivelObjetivo, 1);
    EXPECT_EQ(w->elementos, (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(w->errores, 0);
    const QString paso1 =
        QStringLiteral("Análisis de las Secuencias de 1 Columna.") + LV +
        QStringLiteral("Se presentan los costos de cada una de las columnas que separan 2 componentes, previamente "
                       "suboptimizadas con respecto a la presión. Selecciona aquellas que se consideren subóptimás.");
    EXPECT_EQ(w->textoPanel, paso1);
    EXPECT_EQ(textoDe(w, "lblExp"), paso1 + LV + QStringLiteral("NOTA:Haga click en la carita para detener el parpadeo."));
    for (const char* c : {"cmdatr", "cmdExit", "cmdAdel", "lblExp", "lbltit1(1)", "lbltit1(2)", "lbltit1(3)"})
        EXPECT_TRUE(seVe(w, c)) << c;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(seVe(w, cte(i)));
        EXPECT_TRUE(seVe(w, isep(i)));
    }
    for (int i = 5; i <= 20; ++i) {
        EXPECT_FALSE(seVe(w, cte(i)));
        EXPECT_FALSE(seVe(w, isep(i)));
    }
    for (const char* c : {"cmdSuma", "cmdOK", "cmdStop", "cmdTin", "cmdStop1", "shpMca", "lblExc", "lbltrue",
                          "lblfalse", "lblTit2(1)", "lblTit4(4)", "imgObj(1)", "imgCol1(0)", "imgCol1(5)"})
        EXPECT_FALSE(seVe(w, c)) << c;
    // The pressure cells wait for the mark timer.
    for (int i = 0; i <= 23; ++i)
        EXPECT_FALSE(seVe(w, pop(i))) << i;
}

TEST_F(PruebaPresionVariable, LasCabezasYNombresDeLaTabla) {
    auto* w = abrir();
    const std::pair<const char*, const char*> textos[] = {
        {"lbltit1(2)", "1 Columna"},  {"lbltit1(3)", "Col"},           {"lbltit1(1)", "$ Col"},
        {"lblPOp(0)", "Presión"},     {"lblTit2(1)", "Secuencias de 2 columnas"},
        {"lblTit2(2)", "Columna"},    {"lblPOp(21)", "Presión"},       {"lblTit2(3)", "$ Col"},
        {"lblTit2(4)", "$ Sec"},      {"lblTit3(1)", "Secuencias de 3 columnas"},
        {"lblTit3(4)", "$ Sec "},     {"lblPOp(22)", "Presión"},       {"lblTit4(1)", "Secuencias de 4 columnas"},
        {"lblTit4(4)", "$ Sec"},      {"lblPOp(23)", "Presión"},
    };
    for (const auto& [nombre, t] : textos)
        EXPECT_EQ(textoDe(w, nombre), QString::fromUtf8(t)) << nombre;
    EXPECT_EQ(fondo(w, "lblPOp(21)"), verde);
    EXPECT_EQ(tinta(w, "lblPOp(21)"), blanco);
    // Block 3 lists A/BCD, AB/CD, ABC/D, B/CDE, BC/DE, BCD/E in name cells 13, 11, 14, 15, 12, 16.
    const std::pair<int, const char*> nombres[] = {{1, "A/B"},     {5, "A/BC"},    {13, "A/BCD"}, {11, "AB/CD"},
                                                   {12, "BC/DE"},  {19, "A/BCDE"}, {17, "AB/CDE"}, {20, "ABCD/E"}};
    for (const auto& [i, t] : nombres)
        EXPECT_EQ(textoDe(w, isep(i)), QLatin1String(t)) << i;
}

TEST_F(PruebaPresionVariable, LasCeldasDePresionSiguenASusCostosYCabezas) {
    auto* w = abrir();
    disparar(w, "tmrTrue");
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(seVe(w, pop(i)));
        EXPECT_TRUE(static_cast<QLabel*>(en(w, pop(i)))->alignment() & Qt::AlignRight);
        EXPECT_EQ(fondo(w, pop(i)), blanco);
        EXPECT_EQ(tinta(w, pop(i)), verde);
    }
    for (int i = 5; i <= 20; ++i)
        EXPECT_FALSE(seVe(w, pop(i))) << i;
    // The head of block 1 follows its title; the other blocks' titles are hidden.
    EXPECT_TRUE(seVe(w, "lblPOp(0)"));
    for (const char* c : {"lblPOp(21)", "lblPOp(22)", "lblPOp(23)"})
        EXPECT_FALSE(seVe(w, c)) << c;

    // A cost cell on the teal of the optimal train turns its pressure cell dark red
    // with yellow text; back on white, the pressure cell is green on white again.
    w->lblCte(3).par(10);
    disparar(w, "tmrTrue");
    EXPECT_EQ(fondo(w, pop(3)), granate);
    EXPECT_EQ(tinta(w, pop(3)), amarillo);
    EXPECT_EQ(fondo(w, pop(2)), blanco);
    w->lblCte(3).par(19);
    disparar(w, "tmrTrue");
    EXPECT_EQ(fondo(w, pop(3)), blanco);
    EXPECT_EQ(tinta(w, pop(3)), verde);

    // A cost cell and a title hidden, a block title shown: the next tick follows them.
    w->lblCte(2).ocultar();
    w->lblCte(15).mostrar();
    w->titulo(3, 2)->show();
    w->titulo(1, 2)->hide();
    disparar(w, "tmrTrue");
    EXPECT_FALSE(seVe(w, pop(2)));
    EXPECT_TRUE(seVe(w, pop(15)));
    EXPECT_TRUE(seVe(w, "lblPOp(22)"));
    EXPECT_FALSE(seVe(w, "lblPOp(0)"));
}

TEST_F(PruebaPresionVariable, ConLaPantallaOcultaLasCeldasDePresionGuardanSuEstado) {
    auto* w = abrir();
    disparar(w, "tmrTrue");
    w->hide();
    // The timers tick on while the screen is out of view; the cells follow the
    // cost cells' own visibility, not the window's.
    disparar(w, "tmrTrue", 3);
    registro->mostrar("frmPrDnM2");
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(seVe(w, pop(i))) << i;
}

TEST_F(PruebaPresionVariable, ElReinicioVuelveAlPaso1SinBorrarLosErrores) {
    auto* w = abrir();
    disparar(w, "tmrTrue");
    w->pagina = 8.5;
    w->nivel = 2.5;
    w->errores = 3;
    w->lblSec(4).mostrar();
    w->Forma1();
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(w->nivel, 1);
    EXPECT_EQ(w->errores, 3);
    EXPECT_FALSE(seVe(w, sec(4)));
    EXPECT_EQ(textoDe(w, cte(20)), QStringLiteral("380103"));
    EXPECT_EQ(textoDe(w, pop(20)), QStringLiteral("6.8atm"));
    // The reset hides the pressure cells; the next tick shows those of step 1 again.
    EXPECT_FALSE(seVe(w, pop(1)));
    disparar(w, "tmrTrue");
    EXPECT_TRUE(seVe(w, pop(1)));
}

TEST_F(PruebaPresionVariable, LaSalidaPreguntaYVuelveALaPantallaIsobarica) {
    auto* w = abrir();
    registro->mostrar("frmPrDnM1");
    registro->mostrar("frmPrDnM2");
    w->pagina = 4.5;

    dialogos.no();
    clic(w->cmdExit);
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, pregunta);
    EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
    EXPECT_TRUE(visible(w));
    EXPECT_EQ(w->pagina, 4.5);

    dialogos.si();
    clic(w->cmdExit);
    EXPECT_FALSE(visible(w));
    EXPECT_FALSE(visible(ventana("frmPrDnM1")));
    EXPECT_TRUE(visible(ventana("frmPrDn2I")));
    EXPECT_TRUE(maximizada(ventana("frmPrDn2I")));
    // Reset on the way out: the next showing starts on step 1.
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(registro->cargas("frmPrDnM2"), 1);
}

TEST_F(PruebaPresionVariable, CerrarPorElTituloEsSalir) {
    auto* w = abrir();
    dialogos.no();
    cerrarPorTitulo(w);
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, pregunta);
    EXPECT_TRUE(visible(w));
    dialogos.si();
    cerrarPorTitulo(w);
    EXPECT_FALSE(visible(w));
    EXPECT_TRUE(visible(ventana("frmPrDn2I")));
}

}  // namespace
