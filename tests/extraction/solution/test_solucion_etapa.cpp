// Set-up, reset, phases and hand-over of the stage solution screens.
#include "solucion_prueba.h"

namespace {

// S is the CRLF break that the screens' texts use. V puts a line holding one space between two
// breaks to separate blocks. sangria indents each stage objective under its title.
const QString S = QStringLiteral("\r\n");
const QString V = S + QStringLiteral(" ") + S;
const QString sangria = QStringLiteral("       ");

// Builds the expected lblMsg text: the global objective, the balance and solvent equations of the
// stage's extractor, its y polynomial, and every stage objective up to this one. Stage 1 writes
// the polynomial with brackets around x(1). Stage 3 uses single breaks where stages 1 and 2 use V.
// Any stage other than 1 or 2 gets the stage 3 text.
QString ecuaciones(int etapa) {
    const QString global = QStringLiteral("Función Objetivo Global:") + S + QStringLiteral("max{Q[x(F)-x(1)]-L[W(1)+W(2)+W(3)]}");
    const QString p1 = QStringLiteral("Función Objetivo Etapa 1") + S + sangria + QStringLiteral("P1[x(2)]=Max{Q[x(2)-x(1)]-W(1)L}");
    const QString p2 = QStringLiteral("Función Objetivo Etapa 2") + S + sangria +
                       QStringLiteral("P2[x(3)]=Max{Q[x(3)-x(2)]-W(2)L+P1[x(2)]}");
    switch (etapa) {
    case 1:
        return global + V + QStringLiteral("Ecuaciones a usar:") + S + QStringLiteral("Qx(2)=Qx(1)+W(1)y(1)") + S +
               QStringLiteral("====>") + S + QStringLiteral("W(1)={Q[x(2)-x(1)]}/y(1)") + V +
               QStringLiteral("y(1)=606.8[x(1)]^4+199.3[x(1)]^3+") + S + QStringLiteral("10.2[x(1)]^2+2.1[x(1)]-.002") + V + p1;
    case 2:
        return global + V + QStringLiteral("Ecuaciones a usar:") + S + QStringLiteral("Qx(3)=Qx(2)+W(2)y(2)") + S +
               QStringLiteral("====>") + S + QStringLiteral("W(2)={Q[x(3)-x(2)]}/y(2)") + V +
               QStringLiteral("y(2)=606.8x(2)^4+199.3x(2)^3+") + S + QStringLiteral("10.2x(2)^2+2.1x(2)-.002") + V + p1 + V + p2;
    default:
        return global + S + QStringLiteral("Ecuaciones a usar:") + S + QStringLiteral("Qx(F)=Qx(3)+W(3)y(3)") + S +
               QStringLiteral("====>") + S + QStringLiteral("W(3)={Q[x(F)-x(3)]}/y(3)") + V +
               QStringLiteral("y(3)=606.8x(3)^4+199.3x(3)^3+") + S + QStringLiteral("10.2x(3)^2+2.1x(3)-.002") + V + p1 + S +
               p2 + S + QStringLiteral("Función Objetivo Etapa 3") + S + sangria +
               QStringLiteral("P3[x(F)]=Max{Q[x(F)-x(3)]-W(3)L+P2[x(3)]}");
    }
}

// caption is the window title and caja is the name of the box label that blinks. panel and nota
// are the texts of lblExp(1) and lblExp(2), cabeceras are the four column headers, and tituloTabla
// is lblTit(0).
struct Inicial {
    int etapa;
    const char* caption;
    const char* caja;
    const char* panel;
    const char* nota;
    const char* cabeceras[4];
    const char* tituloTabla;
};

// Stage 3 analyses only x(F)=0.2, so its note and panel speak of that one value.
const Inicial iniciales[] = {
    {1, "ZANVEL 1.0 (Solución Etapa 1  Ejemplo 1)", "lblFig1(9)",
     "Búsqueda de la cantidad óptima de solvente para el Extractor 1 **W(1)(lb/h)**\r\n"
     "NOTA:Hacer click sobre al valor de x(2) en purpura que te interese analizar.Si haces click en el titulo 'x(2)', "
     "aparecerán los valores óptimos automáticamente.",
     "Para la búsqueda se fijan valores de x(2) de 0.0 a 0.2 en intervalos de 0.01,probando con valores de x(1) en "
     "el mismo rango.",
     {"x(2)", "x*(1)", "W*(1)", "P1[x(2)]*"}, "Cantidades Óptimás de Solvente para el Extractor 1"},
    {2, "ZANVEL 1.0 (Solución Etapa 2  Ejemplo 1)", "lblFig1(5)",
     "Búsqueda de la cantidad óptima de solvente para el Extractor 2 **W(2)(lb/h)**\r\n"
     "NOTA:Hacer click sobre al valor de x(3) en purpura que te interese analizar.Si haces click en el titulo 'x(3)', "
     "aparecerán los valores óptimos automáticamente.",
     "Para la búsqueda se fijan valores de x(3) de 0.0 a 0.2 en intervalos de 0.01,probando con valores de x(2) en "
     "el mismo rango.",
     {"x(3)", "x*(2)", "W*(2)", "P2[x(3)]*"}, "Cantidades Óptimás de Solvente para el Extractor 2"},
    {3, "ZANVEL 1.0 (Solución Etapa 2  Ejemplo 1)", "lblFig1(0)",
     "Búsqueda de la cantidad óptima de solvente para el Extractor 3 **W(3)(lb/h)**\r\n"
     "NOTA:Hacer click sobre x(F)=0.2 para analizar los resultados.Si haces click en el titulo 'x(F)', "
     "aparecerán los valores óptimos automáticamente.",
     "Para la búsqueda se prueban valores de x(3) de 0.0 a 0.2 en intervalos de 0.01,para x(F)=0.2.",
     {"x(F)", "x*(3)", "W*(3)", "P3[x(4)]*"}, "Cantidades Óptimás de Solvente para el Extractor 3"},
};

// What the set-up and the reset leave on the screen.
void comprobarInicial(SolucionEtapa* s, const Inicial& c) {
    SCOPED_TRACE(s->objectName().toStdString());
    EXPECT_EQ(s->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(texto(buscar(s, QStringLiteral("lblMsg"))), ecuaciones(c.etapa));
    EXPECT_TRUE(visible(buscar(s, QStringLiteral("lblMsg"))));
    EXPECT_EQ(texto(buscar(s, QStringLiteral("lblExp(1)"))), QString::fromUtf8(c.panel));
    EXPECT_EQ(texto(buscar(s, QStringLiteral("lblExp(2)"))), QString::fromUtf8(c.nota));
    EXPECT_TRUE(visible(buscar(s, QStringLiteral("lblExp(1)"))));
    EXPECT_FALSE(visible(buscar(s, QStringLiteral("shpMca"))));
    EXPECT_FALSE(visible(buscar(s, QStringLiteral("lblExc"))));
    // lblExp(1) starts framed, and the header fill keeps that frame.
    EXPECT_TRUE(qobject_cast<Etiqueta*>(buscar(s, QStringLiteral("lblExp(1)")))->borde());
    EXPECT_EQ(texto(buscar(s, QStringLiteral("lblTit(0)"))), QString::fromUtf8(c.tituloTabla));
    const char* columnas[4] = {"lblxi1", "lblxi", "lblWi", "lblFi"};
    for (int col = 0; col < 4; ++col) {
        QWidget* cab = buscar(s, QStringLiteral("%1(0)").arg(QLatin1String(columnas[col])));
        EXPECT_EQ(texto(cab), QString::fromUtf8(c.cabeceras[col]));
        EXPECT_TRUE(visible(cab));
    }
    // Rows 4 to 21 hold the inputs. For stages 1 and 2 row k shows (k−1)/100 with two digits, so
    // row 4 shows 0.03 and row 21 shows 0.20. Stage 3 shows 0.2 on every row. Result cells hold a
    // single space, and stage 3 shows a lblxi cell only on row 4.
    for (int k = 4; k <= 21; ++k) {
        SCOPED_TRACE(k);
        const QString entrada = c.etapa == 3 ? QStringLiteral("0.2") : QStringLiteral("0.%1").arg(k - 1, 2, 10, QChar('0'));
        EXPECT_EQ(texto(buscar(s, QStringLiteral("lblxi1(%1)").arg(k))), entrada);
        for (int col = 1; col < 4; ++col)
            EXPECT_EQ(texto(buscar(s, QStringLiteral("%1(%2)").arg(QLatin1String(columnas[col])).arg(k))),
                      QStringLiteral(" "));
        EXPECT_EQ(visible(buscar(s, QStringLiteral("lblxi(%1)").arg(k))), c.etapa != 3 || k == 4);
    }
    // The box starts maroon with yellow text, estadoParpadeo 1 and no mark; cmdSuma is hidden and
    // Forward is shown.
    auto* caja = qobject_cast<Etiqueta*>(buscar(s, QString::fromLatin1(c.caja)));
    EXPECT_EQ(caja->colorFondo(), QColor(128, 0, 0));
    EXPECT_EQ(caja->colorTexto(), QColor(255, 255, 0));
    EXPECT_EQ(s->estadoParpadeo, 1);
    EXPECT_EQ(s->estadoMarca, 0);
    EXPECT_FALSE(visible(buscar(s, QStringLiteral("lblTrue"))));
    EXPECT_FALSE(visible(buscar(s, QStringLiteral("cmdSuma"))));
    EXPECT_TRUE(visible(buscar(s, QStringLiteral("cmdAdel"))));
}

class Solucion : public PruebaSolucion {};

// Opening maximises the screen in phase 2. The header fill takes it to phase 3, and Back resets it
// to phase 1 with the same look as at load, which comprobarInicial checks both times.
TEST_F(Solucion, CargaYReinicioDejanLaPantallaInicial) {
    for (const Inicial& c : iniciales) {
        SolucionEtapa* s = abrir(c.etapa);
        ASSERT_TRUE(s);
        EXPECT_TRUE(maximizada(s));
        EXPECT_EQ(s->faseSolucion, 2);
        comprobarInicial(s, c);

        // Fill everything, then Back resets the screen to the same look.
        clic(buscar(s, QStringLiteral("lblxi1(0)")));
        ASSERT_EQ(s->faseSolucion, 3);
        clic(buscar(s, QStringLiteral("cmdatr")));
        EXPECT_EQ(s->faseSolucion, 1);
        comprobarInicial(s, c);
        registro->ocultar(nombre(c.etapa));
    }
}

// A right press on the background leaves phase, dialogs and table as they were.
TEST_F(Solucion, ElFondoNoTieneAccionDelBotonDerecho) {
    SolucionEtapa* s = abrir(1);
    presionarEn(s, QPoint(300, 460), Qt::RightButton);
    EXPECT_EQ(s->faseSolucion, 2);
    EXPECT_TRUE(dialogos.preguntas.empty());
    EXPECT_EQ(texto(buscar(s, QStringLiteral("lblxi(4)"))), QStringLiteral(" "));
}

// ---- Phases --------------------------------------------------------------------

TEST_F(Solucion, AdelanteEnCadaFase) {
    // Forward does nothing in phase 1. In phase 2 it fills the table and goes to 3 without asking.
    // In phase 3 it asks whether to move on.
    SolucionEtapa* s = abrir(1);
    clic(buscar(s, QStringLiteral("cmdatr")));  // reset: phase 1
    ASSERT_EQ(s->faseSolucion, 1);
    clic(buscar(s, QStringLiteral("cmdAdel")));
    EXPECT_EQ(s->faseSolucion, 1);
    EXPECT_EQ(texto(buscar(s, QStringLiteral("lblxi(4)"))), QStringLiteral(" "));
    EXPECT_TRUE(dialogos.preguntas.empty());

    // The phase is set directly to 2 so that Forward's fill can be tested without the graph.
    s->faseSolucion = 2;
    clic(buscar(s, QStringLiteral("cmdAdel")));  // fills the table
    EXPECT_EQ(s->faseSolucion, 3);
    EXPECT_EQ(texto(buscar(s, QStringLiteral("lblxi(4)"))), QStringLiteral("0.026"));
    EXPECT_TRUE(dialogos.preguntas.empty());

    // dialogos.no and dialogos.si queue the answer to the next question. No keeps the screen,
    // phase and table.
    dialogos.no();
    clic(buscar(s, QStringLiteral("cmdAdel")));
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto,
              QStringLiteral("Si deseas analizar la siguiente Etapa elige SI \r\nSi deseas seguir en esta Etapa elige NO"));
    EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
    EXPECT_EQ(s->faseSolucion, 3);
    EXPECT_TRUE(visible(s));
    EXPECT_EQ(texto(buscar(s, QStringLiteral("lblxi(4)"))), QStringLiteral("0.026"));

    // Yes shows the next stage screen, hides this one and blanks its table, but the phase stays 3.
    dialogos.si();
    clic(buscar(s, QStringLiteral("cmdAdel")));
    ASSERT_EQ(dialogos.preguntas.size(), 2u);
    EXPECT_TRUE(visible(ventana(QStringLiteral("frmEtapa2"))));
    EXPECT_FALSE(visible(s));
    EXPECT_EQ(texto(buscar(s, QStringLiteral("lblxi(4)"))), QStringLiteral(" "));  // reset
    EXPECT_EQ(s->faseSolucion, 3);

    // Shown again (Back on the first page of frmEtapa2): Forward asks at once.
    registro->mostrar(nombre(1));
    // Because the phase is still 3, this Forward asks instead of filling.
    dialogos.no();
    clic(buscar(s, QStringLiteral("cmdAdel")));
    EXPECT_EQ(dialogos.preguntas.size(), 3u);
}

TEST_F(Solucion, AdelanteEnFase3LlevaALaSiguientePantalla) {
    struct Caso {
        int etapa;
        const char* siguiente;
        const char* primeraLinea;
        int faseTras;
    };
    const Caso casos[] = {
        {1, "frmEtapa2", "Si deseas analizar la siguiente Etapa elige SI ", 3},
        {2, "frmEtapa3", "Si deseas analizar la siguiente Etapa elige SI ", 3},
        // The stage-3 reset draws its stored graph, which sets phase 2.
        {3, "FrmOpt", "Si deseas analizar el sistema en forma global elige SI ", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etapa);
        dialogos.preguntas.clear();
        SolucionEtapa* s = abrir(c.etapa);
        // The first Forward fills the table, moving phase 2 to 3. The Yes is queued before the
        // second Forward, which asks exactly once.
        clic(buscar(s, QStringLiteral("cmdAdel")));
        dialogos.si();
        clic(buscar(s, QStringLiteral("cmdAdel")));
        ASSERT_EQ(dialogos.preguntas.size(), 1u);
        EXPECT_EQ(dialogos.preguntas[0].texto, QString::fromUtf8(c.primeraLinea) +
                                                   QStringLiteral("\r\nSi deseas seguir en esta Etapa elige NO"));
        EXPECT_TRUE(visible(ventana(QString::fromLatin1(c.siguiente))));
        EXPECT_FALSE(visible(s));
        EXPECT_EQ(s->faseSolucion, c.faseTras);
        // The next screen is hidden so the following case finds only its own target shown.
        registro->ocultar(QString::fromLatin1(c.siguiente));
    }
}

TEST_F(Solucion, AtrasReiniciaYLuegoVuelveALaPantallaAnterior) {
    // Each stage's Back leads to the screen named beside it.
    const std::pair<int, const char*> casos[] = {{1, "frmEtapa1"}, {2, "frmEt1B"}, {3, "frmEt2B"}};
    for (auto [etapa, anterior] : casos) {
        SCOPED_TRACE(etapa);
        SolucionEtapa* s = abrir(etapa);
        // The header click leaves phase 3. The first Back resets to phase 1 and keeps the screen
        // shown.
        clic(buscar(s, QStringLiteral("lblxi1(0)")));  // phase 3
        clic(buscar(s, QStringLiteral("cmdatr")));
        EXPECT_EQ(s->faseSolucion, 1);
        EXPECT_TRUE(visible(s));
        EXPECT_EQ(texto(buscar(s, QStringLiteral("lblxi(4)"))), QStringLiteral(" "));

        // A second Back at phase 1 shows the previous screen and sets phase 2, so a later Forward
        // fills instead of asking.
        clic(buscar(s, QStringLiteral("cmdatr")));
        EXPECT_EQ(s->faseSolucion, 2);
        EXPECT_FALSE(visible(s));
        EXPECT_TRUE(visible(ventana(QString::fromLatin1(anterior))));
        registro->ocultar(QString::fromLatin1(anterior));

        // Shown again, the first Forward fills the table.
        registro->mostrar(nombre(etapa));
        clic(buscar(s, QStringLiteral("cmdAdel")));
        EXPECT_EQ(s->faseSolucion, 3);
        EXPECT_TRUE(dialogos.preguntas.empty());
        registro->ocultar(nombre(etapa));
    }
}

TEST_F(Solucion, SalirPreguntaYVuelveAlMenu) {
    SolucionEtapa* s2 = abrir(2);
    // Stage 2 row 11 is input 0.10; its direct x is 0.060.
    clic(buscar(s2, QStringLiteral("lblxi1(11)")));
    SolucionEtapa* s1 = abrir(1);
    // Stage 1 row 5 is input 0.04; its direct x is 0.030.
    clic(buscar(s1, QStringLiteral("lblxi1(5)")));

    dialogos.no();
    // Exit asks with the problem number. No leaves the row, the screen and phase 2 unchanged.
    clic(buscar(s1, QStringLiteral("cmdExit")));
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0].texto, QStringLiteral("¿Desea salir del Problema No. 1?"));
    EXPECT_EQ(dialogos.preguntas[0].titulo, QStringLiteral("SALIR"));
    EXPECT_TRUE(visible(s1));
    EXPECT_EQ(texto(buscar(s1, QStringLiteral("lblxi(5)"))), QStringLiteral("0.030"));
    EXPECT_EQ(s1->faseSolucion, 2);

    dialogos.si();
    // Yes hides the screen, shows FrmPrinc and blanks its table, with the phase at 2.
    clic(buscar(s1, QStringLiteral("cmdExit")));
    EXPECT_FALSE(visible(s1));
    EXPECT_TRUE(visible(ventana(QStringLiteral("FrmPrinc"))));
    EXPECT_EQ(texto(buscar(s1, QStringLiteral("lblxi(5)"))), QStringLiteral(" "));
    EXPECT_EQ(s1->faseSolucion, 2);
    // The other solution screen keeps what the student did there.
    EXPECT_EQ(texto(buscar(s2, QStringLiteral("lblxi(11)"))), QStringLiteral("0.060"));
}

TEST_F(Solucion, MovimientoSobreElFondoSoloConLaGraficaSinMarca) {
    SolucionEtapa* s = abrir(2);
    Etiqueta* tit = etiqueta(s, QStringLiteral("lblTit(0)"));
    const QString titulo = tit->texto();
    // estadoMarca is set directly. Values 0, 1 and 2 leave the title untouched on a background
    // move.
    for (int estado : {0, 1, 2}) {
        s->estadoMarca = estado;
        moverSobre(s, QPoint(300, 470));
        EXPECT_EQ(tit->texto(), titulo);
    }
    // Only estadoMarca 5 lets a background move reset lblTit(0): it gets the stage prefix and
    // white text, undoing the readout's yellow.
    s->estadoMarca = 5;
    tit->ponerColorTexto(QColor(255, 255, 0));
    moverSobre(s, QPoint(300, 470));
    EXPECT_EQ(tit->texto(), QStringLiteral("Etapa No.2 "));
    EXPECT_EQ(tit->colorTexto(), QColor(255, 255, 255));
}

}  // namespace
