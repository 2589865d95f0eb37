// The three quizzes of the statement of example 1, answered as a student would.
#include "enunciado_prueba.h"
#include "paleta.h"

#include <vector>

namespace {

// Module-wide tables handed to Colores before each lookup, so paletaFondo and paletaTexto do not
// depend on either having run first.
TablaColores fondo, letra;
QColor paletaFondo(int k) {
    Colores(fondo, letra);
    return fondo[k];
}
QColor paletaTexto(int k) {
    Colores(fondo, letra);
    return letra[k];
}

// The result mark a case expects. Tick means lblTrue shown and estadoMarca 1, and Cruz means
// lblFalse shown and estadoMarca 2. Ninguna, used only by the equations cases, means neither mark
// is on view.
enum class Marca { Ninguna, Tick, Cruz };

// ---- The true-expressions quiz ---------------------------------------------------

struct CasoExpresiones {
    // Used by PrintTo and as the test-name suffix, so each must be unique and made of letters
    // only.
    const char* nombre;
    bool segundoIntento;  // after a first try with nothing ticked
    // Indices of the FV boxes ticked before Adelante; the true set is 2, 4, 6, 7 and 12.
    std::vector<int> marcadas;
    // True only when the ticks are exactly the true set; together with segundoIntento it decides
    // whether page 1 or page 2 follows.
    bool correcta;
    QString error1, error2;  // empty: that box hidden
    // Counted from just before the ticking, so any beeps of the optional empty first try are left
    // out.
    int pitidos;
    Marca marca;
    QString aviso;
    // Expected pantalla->estadoAviso: 0 after a right answer and 1 after a wrong one in every case
    // below.
    int estadoAviso;
    QString explicacion;  // lblExp2; empty: hidden, lblExp holds the retry prompt
};

// The common opening of every error box text; the expected strings append their per-expression
// lines to it.
const QString& E = esperado::errores;

// Cases ending in Primero answer on page 0, and those ending in Segundo first press Adelante with
// nothing ticked, which leaves the screen on page 1. For example, NadaPrimero expects two beeps
// and the retry page, while NadaSegundo expects one beep, then page 2 with explanation A.
const CasoExpresiones casosExpresiones[] = {
    {"NadaPrimero", false, {}, false, E + "\r\n \r\n\r\nNo selecciono ninguna.", {}, 2, Marca::Cruz,
     "ERROR: Vuelve a intentarlo", 1, {}},
    {"LasCincoPrimero", false, {2, 4, 6, 7, 12}, true, {}, {}, 0, Marca::Tick, "CORRECTO:  Muy Bien", 0,
     esperado::explicacionA},
    {"CincoYNuevePrimero", false, {2, 4, 6, 7, 9, 12}, false, {},
     E + "(9)  Relación de Equilibrio no valida\r\n", 2, Marca::Cruz, "ERROR: Vuelve a intentarlo", 1, {}},
    {"CuatroDeCincoPrimero", false, {2, 4, 6, 12}, false, {}, {}, 2, Marca::Cruz,
     "ERROR: Vuelve a intentarlo", 1, {}},
    {"FalsasPrimero", false, {1, 3, 5, 8, 10, 11}, false,
     E + "(1)  No respeta el Balance de Materia.\r\n(3)  Soluto no Soluble en el Solvente.\r\n"
         "(5)  No congruente con el Balance de Soluto.\r\n(8)  No congruente con el Balance de Soluto.\r\n",
     E + "(10) Solvente de entrada contiene Soluto.\r\n(11)  No congruente con el Balance de Soluto.\r\n",
     2, Marca::Cruz, "ERROR: Vuelve a intentarlo", 1, {}},
    {"NadaSegundo", true, {}, false, {}, {}, 1, Marca::Cruz, "ERROR", 1, esperado::explicacionA},
    {"LasCincoSegundo", true, {2, 4, 6, 7, 12}, true, {}, {}, 0, Marca::Tick, esperado::correcto, 0,
     esperado::explicacionB},
    {"OnceSegundo", true, {2, 11}, false, {}, E + "(11) No congruente con el Balance de Soluto.\r\n", 1,
     Marca::Cruz, "ERROR", 1, esperado::explicacionA},
    {"CuatroDeCincoSegundo", true, {2, 4, 6, 7}, false, {}, {}, 1, Marca::Cruz, "ERROR", 1,
     esperado::explicacionA},
};

// Makes gtest print only the case name for a failing instance instead of dumping the struct's
// bytes.
void PrintTo(const CasoExpresiones& c, std::ostream* os) { *os << c.nombre; }

class Expresiones : public PruebaEnunciado, public ::testing::WithParamInterface<CasoExpresiones> {};

TEST_P(Expresiones, MarcasListasAvisoYPagina) {
    const CasoExpresiones& c = GetParam();
    abrir();
    // The empty first try leads to page 1, and esperar then clears its cross and notice, so the
    // checks below see only the second try.
    if (c.segundoIntento) {
        adelante();
        esperar();
    }
    // Taken after the optional first try, so its beeps are not counted against the case.
    const int pitidosAntes = dialogos.beeps;
    for (int i : c.marcadas)
        marcar("FV", {i});
    adelante();

    EXPECT_EQ(dialogos.beeps - pitidosAntes, c.pitidos);
    EXPECT_EQ(ve("lblTrue"), c.marca == Marca::Tick);
    EXPECT_EQ(ve("lblFalse"), c.marca == Marca::Cruz);
    // No case uses Ninguna here, so every answer sets state 1 or 2.
    EXPECT_EQ(pantalla->estadoMarca, c.marca == Marca::Tick ? 1 : 2);
    EXPECT_TRUE(ve("lblExc"));
    EXPECT_EQ(t("lblExc"), c.aviso);
    EXPECT_EQ(pantalla->estadoAviso, c.estadoAviso);
    // An empty expected text means the box must stay hidden; its text is compared only when it is
    // expected to show.
    EXPECT_EQ(ve("lblError"), !c.error1.isEmpty());
    if (!c.error1.isEmpty()) {
        EXPECT_EQ(t("lblError"), c.error1);
    }
    EXPECT_EQ(ve("lblError2"), !c.error2.isEmpty());
    if (!c.error2.isEmpty()) {
        EXPECT_EQ(t("lblError2"), c.error2);
    }

    // Only a wrong first try leads to the retry page 1. A right answer, or any second try, moves
    // on to page 2 with the answer shown.
    const bool otraVez = !c.segundoIntento && !c.correcta;
    EXPECT_EQ(pantalla->pagina, otraVez ? 1 : 2);
    if (otraVez) {
        // The student ticks again from nothing, under the retry prompt.
        for (int i = 1; i <= 12; ++i)
            EXPECT_FALSE(marcada("FV", i)) << i;
        EXPECT_TRUE(ve("lblExp"));
        EXPECT_EQ(t("lblExp"), esperado::reintento);
        EXPECT_FALSE(ve("lblExp2"));
        return;
    }
    // The answer: the five true expressions ticked and in red, the others not.
    for (int i = 1; i <= 12; ++i) {
        // The answer page ticks the true set whatever was picked. For example, OnceSegundo ticks 2
        // and 11 yet expects 2, 4, 6, 7 and 12 ticked and 11 unticked.
        const bool verdadera = i == 2 || i == 4 || i == 6 || i == 7 || i == 12;
        EXPECT_EQ(marcada("FV", i), verdadera) << i;
        if (verdadera) {
            // Only the true boxes are recoloured, so the colour check is made on them alone.
            EXPECT_EQ(control("FV", i)->colorFondo(), paletaFondo(14)) << i;
            EXPECT_EQ(control("FV", i)->colorTexto(), paletaTexto(14)) << i;
        }
    }
    EXPECT_FALSE(ve("lblExp"));
    EXPECT_FALSE(ve("shpMca"));
    EXPECT_TRUE(ve("lblExp2"));
    EXPECT_TRUE(ve("shpMca2"));
    EXPECT_EQ(t("lblExp2"), c.explicacion);
}

// Names each instance after nombre, e.g. Casos/Expresiones.MarcasListasAvisoYPagina/NadaPrimero.
INSTANTIATE_TEST_SUITE_P(Casos, Expresiones, ::testing::ValuesIn(casosExpresiones),
                         [](const auto& i) { return std::string(i.param.nombre); });

// A right answer leaves its notice until page 2, which lets it go at the next tick.
TEST_F(PruebaEnunciado, ElAvisoDeAciertoSigueHastaLaPaginaDos) {
    abrir();
    llegarA(2);
    // esperar fires both timers, yet only the tick goes; the notice of the right answer stays on
    // page 2.
    esperar();
    EXPECT_TRUE(ve("lblExc"));
    EXPECT_FALSE(ve("lblTrue"));
    adelante();
    EXPECT_TRUE(ve("lblExc"));
    // The notice survives the Adelante itself and goes only once tmr3 fires.
    disparar(pantalla, QStringLiteral("tmr3"));
    EXPECT_FALSE(ve("lblExc"));
}

// Page 2 clears the first quiz and, in the same step, asks the second.
TEST_F(PruebaEnunciado, LaPaginaDosPreguntaElSegundoCuestionario) {
    abrir();
    llegarA(1);
    // On the retry page, ticking 9 still fails, so this Adelante reaches page 2 with lblError2
    // listing expression 9.
    marcar("FV", {9});
    adelante();
    ASSERT_TRUE(ve("lblError2"));
    adelante();
    // One Adelante takes the screen from page 2 straight to page 4.
    EXPECT_EQ(pantalla->pagina, 4);
    EXPECT_FALSE(ve("lblError"));
    EXPECT_FALSE(ve("lblError2"));
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(ve("FV", i)) << i;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(ve("chkRel", i));
        EXPECT_FALSE(marcada("chkRel", i));
        EXPECT_TRUE(w("chkRel", i)->isEnabled());
        EXPECT_TRUE(ve("lblRel", i));
        // The text colour is checked against entry 10 of the background table, not the text table.
        EXPECT_EQ(control("chkRel", i)->colorFondo(), paletaFondo(20));
        EXPECT_EQ(control("chkRel", i)->colorTexto(), paletaFondo(10));
    }
    // Only four equation rows show here; the fifth label appears on page 7.
    EXPECT_FALSE(ve("lblRel", 5));
    EXPECT_FALSE(ve("lblExp"));
    EXPECT_FALSE(ve("shpMca"));
    EXPECT_TRUE(ve("lblExp2"));
    EXPECT_FALSE(ve("shpMca2"));
    EXPECT_EQ(t("lblExp2"), esperado::preguntaEcuaciones);
}

// ---- The independent-equations quiz ------------------------------------------------

struct CasoEcuaciones {
    const char* nombre;
    std::vector<int> primero;   // ticked on page 4
    std::vector<int> segundo;   // ticked on page 5 (only when the first try was wrong)
    // Whether the first try is meant to fail, so that page 5 gets a second Adelante with segundo
    // ticked.
    bool segundaVez;
    bool correcta;
    QString error;              // lblError; empty: hidden
    // For first-try cases, the total beeps since opening; for second tries, only those of the
    // page-5 Adelante.
    int pitidos;
    Marca marca;
    // Expected text of lblExc after the checked Adelante.
    QString aviso;
};

// EI opens the equations error box, and e1 and e2 each name one wrong equation; e1 ends in a line
// break so that e1 + e2 puts them on separate lines.
const QString& EI = esperado::inicioErrorEcuaciones;
const QString e1 = esperado::errorEcuacion1 + "\r\n";
const QString& e2 = esperado::errorEcuacion2;

// Only exactly 3 and 4 is right. Error lines come only from ticked 1 and 2: Dos ticks 2, 3 and 4
// and gets just e2, while Ninguna and SoloTres are wrong but leave the box hidden.
const CasoEcuaciones casosEcuaciones[] = {
    {"TresYCuatro", {3, 4}, {}, false, true, {}, 0, Marca::Ninguna, esperado::correcto},
    {"Una", {1}, {}, false, false, EI + e1, 1, Marca::Cruz, "ERROR: Vuelve a intentarlo"},
    {"Dos", {2, 3, 4}, {}, false, false, EI + e2, 1, Marca::Cruz, "ERROR: Vuelve a intentarlo"},
    {"UnaYDos", {1, 2}, {}, false, false, EI + e1 + e2 + "\r\nNo selecciono ninguno", 1, Marca::Cruz,
     "ERROR: Vuelve a intentarlo"},
    {"Ninguna", {}, {}, false, false, {}, 1, Marca::Cruz, "ERROR: Vuelve a intentarlo"},
    {"SoloTres", {3}, {}, false, false, {}, 1, Marca::Cruz, "ERROR: Vuelve a intentarlo"},
    // Second tries: the error box of page 4 carries over where page 5 does not touch it.
    {"UnaLuegoBien", {1}, {3, 4}, true, true, EI + e1, 0, Marca::Ninguna, esperado::correcto},
    {"UnaLuegoSoloTres", {1}, {3}, true, false, EI, 0, Marca::Ninguna, "ERROR"},
    {"NingunaLuegoUnaYDos", {}, {1, 2}, true, false, EI + e1 + e2 + "\r\nNo selecciono ninguno", 0,
     Marca::Ninguna, "ERROR"},
    {"NingunaLuegoNinguna", {}, {}, true, false, {}, 0, Marca::Ninguna, "ERROR"},
    {"DosLuegoUna", {2}, {1}, true, false, EI + e1, 0, Marca::Ninguna, "ERROR"},
};

void PrintTo(const CasoEcuaciones& c, std::ostream* os) { *os << c.nombre; }

class Ecuaciones : public PruebaEnunciado, public ::testing::WithParamInterface<CasoEcuaciones> {};

TEST_P(Ecuaciones, MarcasCajaDeErrorYPagina) {
    const CasoEcuaciones& c = GetParam();
    abrir();
    llegarA(4);
    // Clears the tick and notice left by the first quiz's right answer, so they are not mistaken
    // for this quiz's marks.
    esperar();
    for (int i : c.primero)
        marcar("chkRel", {i});
    // The page-4 try; for first-try cases it is also the Adelante whose result is checked.
    adelante();
    if (c.segundaVez) {
        ASSERT_EQ(pantalla->pagina, 5);
        for (int i = 1; i <= 4; ++i)
            EXPECT_FALSE(marcada("chkRel", i));
        EXPECT_EQ(t("lblExp2"), esperado::reintentoEcuaciones);
        EXPECT_FALSE(ve("shpMca2"));
        // Clears the first try's cross and notice, so a second try expecting Marca::Ninguna really
        // shows no cross.
        esperar();
        for (int i : c.segundo)
            marcar("chkRel", {i});
    }
    const int pitidosAntes = dialogos.beeps;
    if (c.segundaVez)
        adelante();

    // First-try cases count from the start, since the right answers on the way to page 4 are
    // expected to beep none.
    const int pitidos = c.segundaVez ? dialogos.beeps - pitidosAntes : dialogos.beeps;
    EXPECT_EQ(pitidos, c.pitidos);
    EXPECT_EQ(ve("lblFalse"), c.marca == Marca::Cruz);
    EXPECT_FALSE(ve("lblTrue"));
    EXPECT_EQ(t("lblExc"), c.aviso);
    EXPECT_TRUE(ve("lblExc"));
    // Unlike the first quiz, the notice state is 1 even after a right answer.
    EXPECT_EQ(pantalla->estadoAviso, 1);
    EXPECT_EQ(ve("lblError"), !c.error.isEmpty());
    if (!c.error.isEmpty()) {
        EXPECT_EQ(t("lblError"), c.error);
    }

    const bool otraVez = !c.segundaVez && !c.correcta;
    // A wrong first try goes to page 5 for a retry; a right answer or any second try goes to page
    // 6.
    EXPECT_EQ(pantalla->pagina, otraVez ? 5 : 6);
    if (otraVez) {
        for (int i = 1; i <= 4; ++i)
            EXPECT_FALSE(marcada("chkRel", i)) << i;
        EXPECT_TRUE(ve("chkRel", 4));
        EXPECT_EQ(t("lblExp2"), esperado::reintentoEcuaciones);
        EXPECT_FALSE(ve("shpMca2"));
        return;
    }
    // The answer: equations 3 and 4 ticked and in green; 1 and 2 unticked.
    EXPECT_FALSE(marcada("chkRel", 1));
    EXPECT_FALSE(marcada("chkRel", 2));
    for (int i : {3, 4}) {
        EXPECT_TRUE(marcada("chkRel", i));
        EXPECT_EQ(control("chkRel", i)->colorFondo(), paletaFondo(13));
        EXPECT_EQ(control("chkRel", i)->colorTexto(), paletaTexto(13));
    }
    EXPECT_TRUE(ve("lblExp2"));
    EXPECT_TRUE(ve("shpMca2"));
    EXPECT_FALSE(ve("lblExp"));
    auto* panel = static_cast<Etiqueta*>(w("lblExp2"));
    // The explanation panel has a border only after a right answer, and its text also depends on
    // correcta.
    EXPECT_EQ(panel->borde(), c.correcta);
    EXPECT_EQ(t("lblExp2"), esperado::explicacionEcuaciones(c.correcta));
}

INSTANTIATE_TEST_SUITE_P(Casos, Ecuaciones, ::testing::ValuesIn(casosEcuaciones),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---- The degrees-of-freedom question -------------------------------------------------

struct CasoGrados {
    const char* nombre;
    std::vector<std::optional<QString>> respuestas;  // nullopt: Cancel
    // Whether the attempts end with a right answer within the two boxes the question allows.
    bool correcta;
};

// " 2 " and "2.0" are accepted as right, while an empty answer, a word or a Cancel each use up a
// try. Two wrong tries end the question.
const CasoGrados casosGrados[] = {
    {"Dos", {QStringLiteral("2")}, true},
    {"DosPuntoCero", {QStringLiteral("2.0")}, true},
    {"DosConBlancos", {QStringLiteral(" 2 ")}, true},
    {"TresLuegoDos", {QStringLiteral("3"), QStringLiteral("2")}, true},
    {"VacioLuegoDos", {QString(), QStringLiteral("2")}, true},
    {"CancelarDosVeces", {std::nullopt, std::nullopt}, false},
    {"PalabraLuegoTres", {QStringLiteral("dos"), QStringLiteral("3")}, false},
};

void PrintTo(const CasoGrados& c, std::ostream* os) { *os << c.nombre; }

class Grados : public PruebaEnunciado, public ::testing::WithParamInterface<CasoGrados> {};

TEST_P(Grados, MarcasAvisoExplicacionYPagina) {
    const CasoGrados& c = GetParam();
    abrir();
    llegarA(6);
    esperar();
    // Queued answers are used one per input box, in order; nullopt queues a Cancel.
    for (const auto& r : c.respuestas)
        r ? dialogos.escribir(*r) : dialogos.cancelar();
    // While the second box is open, the first try's cross and notice stay on view.
    bool cruzDuranteSegunda = false, avisoDuranteSegunda = false;
    int cajas = 0;
    // Runs while each input box is open. On the second box it lets time pass with esperar and
    // records whether the first try's cross and its notice are still on view.
    dialogos.mientrasAbierta = [&] {
        if (++cajas == 2) {
            esperar();
            cruzDuranteSegunda = ve("lblFalse");
            avisoDuranteSegunda = ve("lblExc") && t("lblExc") == "ERROR: Lo siento.Vuelve a intentarlo";
        }
    };
    adelante();

    const int intentos = static_cast<int>(c.respuestas.size());
    // Exactly one box per queued answer: a right answer closes the question, and so does a second
    // wrong one.
    ASSERT_EQ(dialogos.entradas.size(), c.respuestas.size());
    for (const auto& e : dialogos.entradas) {
        EXPECT_EQ(e.texto, "¿Cuántos grados de libertad hay para cada Etapa individual?");
        EXPECT_EQ(e.titulo, "Grados de Libertad");
        ASSERT_TRUE(e.lugar.has_value());
        // The position in design units on the default display; LaCajaDeGradosSeEscalaConLaPantalla
        // checks the scaled case.
        EXPECT_EQ(*e.lugar, QPointF(4320, 4200));
    }
    if (intentos == 2) {
        EXPECT_TRUE(cruzDuranteSegunda);
        EXPECT_TRUE(avisoDuranteSegunda);
    }
    // A right answer beeps once for each wrong try before it, so TresLuegoDos beeps once. Two
    // wrong tries beep twice.
    EXPECT_EQ(dialogos.beeps, c.correcta ? intentos - 1 : 2);
    EXPECT_EQ(ve("lblTrue"), c.correcta);
    EXPECT_EQ(ve("lblFalse"), !c.correcta);
    EXPECT_EQ(pantalla->estadoMarca, c.correcta ? 1 : 2);
    EXPECT_EQ(t("lblExc"), c.correcta ? esperado::correcto : QStringLiteral("ERROR"));
    EXPECT_EQ(pantalla->estadoAviso, 1);

    // Whatever the answer: the explanation, the parameters and the coloured diagram.
    EXPECT_EQ(pantalla->pagina, 7);
    EXPECT_TRUE(ve("lblError3"));
    EXPECT_EQ(t("lblError3"), esperado::explicacionGrados);
    for (const char* n : {"lblError", "lblExp", "lblExp2", "shpMca", "shpMca2"})
        EXPECT_FALSE(ve(n)) << n;
    EXPECT_TRUE(ve("lblRel", 5));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(ve("chkVar", i));
        // chkVar 2 and 4 take entry 15; the others keep the neutral background and the text colour
        // of background entry 11.
        const bool diseno = i == 2 || i == 4;
        EXPECT_EQ(control("chkVar", i)->colorFondo(), diseno ? paletaFondo(15) : paletaFondo(20)) << i;
        EXPECT_EQ(control("chkVar", i)->colorTexto(), diseno ? paletaTexto(15) : paletaFondo(11)) << i;
    }
    // Pairs of a lblFig1 index and the palette entry used for both its colours; e.g. labels 0, 5
    // and 9 all take entry 14.
    const std::pair<int, int> figura[] = {{1, 4},  {6, 4},  {10, 4}, {3, 5}, {7, 5}, {11, 5}, {4, 7},
                                          {8, 7},  {12, 7}, {2, 9},  {13, 9}, {0, 14}, {5, 14}, {9, 14}};
    for (auto [k, p] : figura) {
        EXPECT_EQ(control("lblFig1", k)->colorFondo(), paletaFondo(p)) << k;
        EXPECT_EQ(control("lblFig1", k)->colorTexto(), paletaTexto(p)) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Grados, ::testing::ValuesIn(casosGrados),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The box opens at the same place of the design on any display.
TEST_F(PruebaEnunciado, LaCajaDeGradosSeEscalaConLaPantalla) {
    display(12000, 9600);
    abrir();
    llegarA(6);
    // A single right answer, so exactly one box opens and its position can be read.
    dialogos.escribir(QStringLiteral("2"));
    adelante();
    ASSERT_EQ(dialogos.entradas.size(), 1u);
    ASSERT_TRUE(dialogos.entradas[0].lugar.has_value());
    EXPECT_DOUBLE_EQ(dialogos.entradas[0].lugar->x(), 5400);  // 4320 * 12000 / 9600
    EXPECT_DOUBLE_EQ(dialogos.entradas[0].lugar->y(), 5600);  // 4200 * 9600 / 7200
}

}  // namespace
