/*
 * These methods give the Camino fixture a way to walk the program's screens step by step, holding
 * for every window an expected state (not created, hidden, in view or minimised), an expected load
 * count and a running total of beeps. After each step, tras applies that step's changes, compares
 * every window with them, then fires the timers of the windows out of view and checks that nothing
 * came into view, beeped or asked a question. The helpers en, derecho and marcar act on single
 * controls. abrirEjemplo, enunciadoBien, etapaBien, etapaMal, solucionAdelante and filasOptimas
 * are longer routes built from those helpers. The routes must run in program order: SetUp, then
 * abrirEjemplo(1), then enunciadoBien, which leaves frmEtapa1 in view for the stage routes.
 */
#include "camino.h"

#include "pantalla.h"
#include "pantallas.h"
#include "solucion_etapa.h"

namespace {

// Every window of the program.
const char* const todas[] = {
    "FrmPrinc", "frmExpEj1", "frmExpEj2", "frmAcerca", "frmDfPb1", "frmDfPb2",
    "frmEtapa1", "frmRes_1", "frmEt1B", "frmEtapa2", "frmRes_2", "frmEt2B",
    "frmEtapa3", "frmRes_3", "frmEt3B", "FrmOpt", "frmResGlo",
    "frmPlant2", "frmPrDn2I", "frmTotal", "frmPrDnM1", "frmPrDnM2",
};

// The table is indexed directly, so e must lie in 0..3. tras compares these names, not the raw
// values, so a mismatch prints readable states.
const char* nombreEstado(int e) {
    static const char* const n[] = {"not created", "hidden", "in view", "minimised"};
    return n[e];
}

}  // namespace

// Every window starts as not created with no loads. tras asserts that each id it is given is one
// of these.
void Camino::SetUp() {
    PruebaVentanas::SetUp();
    registrarPantallas(*registro);
    for (const char* id : todas) {
        esperado[QString::fromLatin1(id)] = N;
        cargasEsperadas[QString::fromLatin1(id)] = 0;
    }
}

// Changes apply in the order given, and pitidos adds to a running total. For example, closing
// frmDfPb2 (N) and later putting it in view (V) makes its expected loads 2.
void Camino::tras(const char* paso, Cambios cambios, int pitidos) {
    SCOPED_TRACE(paso);
    for (const auto& [id, estado] : cambios) {
        const QString clave = QString::fromLatin1(id);
        ASSERT_TRUE(esperado.count(clave)) << id;
        // Only a move out of "not created" counts as a load. Returning to N never lowers the
        // count.
        if (esperado[clave] == N && estado != N)
            ++cargasEsperadas[clave];
        esperado[clave] = estado;
    }
    pitidosEsperados += pitidos;

    for (const auto& [id, estado] : esperado) {
        const QWidget* w = registro->ventana(id);
        Estado real = N;
        if (w)
            real = !w->isVisible() ? O : minimizada(w) ? M : V;
        EXPECT_EQ(nombreEstado(real), std::string(nombreEstado(estado))) << id.toStdString();
        // Only windows that open maximised must be maximised when in view. Side windows are
        // exempt.
        if (real == V && estado == V && qobject_cast<const Ventana*>(w)->abreMaximizada()) {
            EXPECT_TRUE(maximizada(w)) << id.toStdString() << " in view but not maximised";
        }
        EXPECT_EQ(registro->cargas(id), cargasEsperadas[id]) << "loads of " << id.toStdString();
    }
    // Time passes for the windows out of view: their timers tick on, and no
    // tick of theirs shows a window, asks a question or beeps.
    for (const auto& [id, estado] : esperado)
        if (QWidget* w = registro->ventana(id); w && (estado == O || estado == M))
            for (Temporizador* t : w->findChildren<Temporizador*>())
                t->disparar();
    // After the ticks, each window must be in view and not minimised exactly when it was expected
    // in view.
    for (const auto& [id, estado] : esperado) {
        const QWidget* w = registro->ventana(id);
        EXPECT_EQ(w && w->isVisible() && !minimizada(w), estado == V) << id.toStdString() << " after hidden ticks";
    }
    // Answers queued with si, no or escribir must all have been used by the questions of this
    // step.
    EXPECT_EQ(dialogos.beeps, pitidosEsperados) << "beeps";
    EXPECT_TRUE(dialogos.siNo.empty()) << "a Yes/No answer was not asked for";
    EXPECT_TRUE(dialogos.textos.empty()) << "a typed answer was not asked for";
}

// A missing control records a failure but does not stop the test. The caller gets null.
QWidget* Camino::en(const char* id, const QString& control) const {
    QWidget* c = buscar(v(id), control);
    EXPECT_NE(c, nullptr) << id << ": " << control.toStdString();
    return c;
}

// Scans an 8-pixel grid from (10,10), row by row, for the first point where the background label
// is the topmost child. Then it right-presses there, so that no other control takes the press.
void Camino::derecho(const char* id) {
    QWidget* w = v(id);
    QWidget* area = buscar(w, QStringLiteral("lblPrueba"));
    if (!area)  // so the formulation of example 2 spells it
        area = buscar(w, QStringLiteral("lblprueba"));
    ASSERT_TRUE(w && area) << id;
    // The first point of a coarse grid where the background area is on top.
    for (int y = 10; y < w->height(); y += 8)
        for (int x = 10; x < w->width(); x += 8)
            if (w->childAt(x, y) == area) {
                presionarEn(w, QPoint(x, y), Qt::RightButton);
                return;
            }
    ADD_FAILURE() << id << ": no background to press on";
}

// Presses 6 pixels in from the left edge, halfway down. The press must flip the checked state, so
// an option that is already checked and cannot be unchecked would be reported as a failure.
void Camino::marcar(const char* id, const QString& control) {
    QWidget* c = en(id, control);
    if (!c)
        return;
    const bool antes = static_cast<QAbstractButton*>(c)->isChecked();
    presionar(c, Qt::LeftButton, QPoint(6, c->height() / 2));
    EXPECT_NE(static_cast<QAbstractButton*>(c)->isChecked(), antes) << id << ": " << control.toStdString();
}

// Returns -1 when the window is not a Pantalla, after the failure is recorded.
double Camino::pagina(const char* id) const {
    auto* p = qobject_cast<Pantalla*>(v(id));
    EXPECT_NE(p, nullptr) << id;
    return p ? p->pagina : -1;
}

// Gives null for any other window; callers dereference the result.
SolucionEtapa* Camino::solucion(const char* id) const { return qobject_cast<SolucionEtapa*>(v(id)); }

// Returns the lblPunto with the smallest y, the highest on screen. Ties keep the lower number
// because of the strict comparison: y values 100, 80, 80 give 2.
int Camino::puntoMasAlto(const char* id) const {
    int mejor = 0;
    for (int k = 1; k <= 20; ++k) {
        QWidget* p = en(id, nombre("lblPunto", k));
        EXPECT_TRUE(visible(p)) << id << " point " << k;
        if (!mejor || p->y() < en(id, nombre("lblPunto", mejor))->y())
            mejor = k;
    }
    return mejor;
}

// Expects a fresh fixture, because tras counts loads from zero. Statement 1 starts on page 0 and
// statement 2 on page 1.
void Camino::abrirEjemplo(int n) {
    const QByteArray enunciado = QStringLiteral("frmDfPb%1").arg(n).toLatin1();
    registro->mostrar(QStringLiteral("FrmPrinc"));
    tras("start-up", {{"FrmPrinc", V}, {"frmDfPb1", O}, {"frmDfPb2", O}});
    clicEn("FrmPrinc", QStringLiteral("cmdEje%1(0)").arg(n));
    tras("Resolver Ejemplo", {{"FrmPrinc", O}, {enunciado.constData(), V}});
    EXPECT_EQ(pagina(enunciado.constData()), n == 1 ? 0 : 1);
}

// Walks statement 1 through pages 0, 2, 4, 6 and 7. The right-press moves from page 2 to page 4.
void Camino::enunciadoBien() {
    for (int i : {2, 4, 6, 7, 12})
        marcar("frmDfPb1", nombre("FV", i));
    adelante("frmDfPb1");
    tras("true expressions right", {});
    EXPECT_EQ(pagina("frmDfPb1"), 2);
    EXPECT_TRUE(seVe("frmDfPb1", QStringLiteral("lblTrue")));

    derecho("frmDfPb1");
    tras("on to the equations quiz", {});
    EXPECT_EQ(pagina("frmDfPb1"), 4);
    for (int i : {3, 4})
        marcar("frmDfPb1", nombre("chkRel", i));
    adelante("frmDfPb1");
    tras("independent equations right", {});
    EXPECT_EQ(pagina("frmDfPb1"), 6);

    // The answer is queued before the press that asks for it.
    dialogos.escribir(QStringLiteral("2"));
    adelante("frmDfPb1");
    tras("two degrees of freedom", {});
    EXPECT_EQ(pagina("frmDfPb1"), 7);
    EXPECT_TRUE(seVe("frmDfPb1", QStringLiteral("lblTrue")));

    adelante("frmDfPb1");
    tras("on to stage 1", {{"frmDfPb1", O}, {"frmEtapa1", V}});
}

namespace {
// The right options of each stage, the partly right limits, and a wrong
// option of each question (neither right nor partly right).
constexpr int funCorrecta[] = {2, 4, 5}, limCorrecta[] = {2, 3, 1};
constexpr int funMal = 1, limMal = 4;

// k keeps the byte arrays alive, so the constData pointers taken from it stay valid for the whole
// route.
struct Nombres {
    QByteArray etapa, res, sol;
};
Nombres nombresDe(int n) {
    return {QStringLiteral("frmEtapa%1").arg(n).toLatin1(), QStringLiteral("frmRes_%1").arg(n).toLatin1(),
            QStringLiteral("frmEt%1B").arg(n).toLatin1()};
}
}  // namespace

// Stage n uses element n-1 of each table, so stage 3's right answers are optFun5 and optLim1. The
// stage-order answer is n itself.
void Camino::etapaBien(int n, bool pregunta) {
    const Nombres k = nombresDe(n);
    const char* e = k.etapa.constData();

    // The stage-order question comes at the panel timer's first tick, once.
    if (pregunta)
        dialogos.escribir(QString::number(n));
    disparar(v(e), QStringLiteral("tmrTimer"));
    tras(pregunta ? "stage-order question" : "no stage-order question again", {});
    if (pregunta) {
        EXPECT_TRUE(seVe(e, QStringLiteral("lblTrue")));
        EXPECT_FALSE(seVe(e, QStringLiteral("lblFalse")));
    }
    // Still on page 0 means the stage did not move on by itself, which frmEtapa2 does after its
    // question.
    if (pagina(e) == 0) {
        EXPECT_TRUE(n != 2 || !pregunta) << "frmEtapa2 moves on by itself";
        derecho(e);
        tras("objective-function question", {});
    }
    EXPECT_EQ(pagina(e), 1);

    marcar(e, nombre("optFun", funCorrecta[n - 1]));
    adelante(e);
    // The stage stays minimised while its alternatives window is in view. Exit there brings the
    // stage back.
    tras("objective function right: its alternatives", {{e, M}, {k.res.constData(), V}});
    EXPECT_EQ(pagina(e), 3);
    salir(k.res.constData());
    tras("back from the alternatives", {{e, V}, {k.res.constData(), O}});

    adelante(e);
    EXPECT_EQ(pagina(e), 4);
    marcar(e, nombre("optLim", limCorrecta[n - 1]));
    adelante(e);
    tras("variable limits right", {});
    EXPECT_EQ(pagina(e), 6);
    adelante(e);
    tras("equation summary", {});
    EXPECT_EQ(pagina(e), 7);
    derecho(e);
    tras("on to the stage's solution", {{e, O}, {k.sol.constData(), V}});
    EXPECT_EQ(pagina(e), 7);
}

void Camino::etapaMal(int n) {
    const Nombres k = nombresDe(n);
    const char* e = k.etapa.constData();

    // Stage-order question: a wrong number, then a word.
    dialogos.escribir(QString::number(n + 1));
    dialogos.escribir(QStringLiteral("la primera"));
    disparar(v(e), QStringLiteral("tmrTimer"));
    tras("stage-order question wrong twice", {}, 2);
    EXPECT_TRUE(seVe(e, QStringLiteral("lblFalse")));
    EXPECT_TRUE(textoDe(e, QStringLiteral("lblExc")).startsWith(QStringLiteral("Según el Método")));
    // tmrTrue and tmr3 clear the false mark. The explanation stays until timerPag clears it.
    disparar(v(e), QStringLiteral("tmrTrue"));
    disparar(v(e), QStringLiteral("tmr3"));
    EXPECT_FALSE(seVe(e, QStringLiteral("lblFalse")));
    EXPECT_TRUE(seVe(e, QStringLiteral("lblExc")));  // the answer stays until timerPag
    disparar(v(e), QStringLiteral("timerPag"));
    EXPECT_FALSE(seVe(e, QStringLiteral("lblExc")));
    // Stage 2 leaves page 0 by itself.
    if (n != 2) {
        EXPECT_EQ(pagina(e), 0);
        adelante(e);
    }
    EXPECT_EQ(pagina(e), 1);

    // Objective function: nothing picked, then a wrong option.
    adelante(e);
    tras("objective function: nothing picked", {}, 2);
    EXPECT_EQ(pagina(e), 2);
    marcar(e, nombre("optFun", funMal));
    adelante(e);
    tras("objective function wrong again: its alternatives", {{e, M}, {k.res.constData(), V}}, 2);
    // After the second wrong answer, the right option is found checked when the stage comes back.
    EXPECT_TRUE(marcada(e, nombre("optFun", funCorrecta[n - 1])));
    salir(k.res.constData());
    tras("back from the alternatives", {{e, V}, {k.res.constData(), O}});

    // Variable limits: a wrong option twice.
    adelante(e);
    marcar(e, nombre("optLim", limMal));
    adelante(e);
    tras("variable limits wrong", {}, 2);
    // The first wrong limit stays on page 5. The second goes on to page 6 with the right option
    // checked.
    EXPECT_EQ(pagina(e), 5);
    marcar(e, nombre("optLim", limMal));
    adelante(e);
    tras("variable limits wrong again", {}, 2);
    EXPECT_EQ(pagina(e), 6);
    EXPECT_TRUE(marcada(e, nombre("optLim", limCorrecta[n - 1])));
    adelante(e);
    adelante(e);
    tras("on to the stage's solution", {{e, O}, {k.sol.constData(), V}});
}

// A solution still in phase 2 needs one press to show every optimum. In phase 3, the queued Yes
// answers the question on leaving. Stage 1 leads to frmEtapa2, stage 2 to frmEtapa3 and stage 3 to
// FrmOpt.
void Camino::solucionAdelante(int n) {
    const Nombres k = nombresDe(n);
    const char* s = k.sol.constData();
    if (solucion(s)->faseSolucion == 2) {
        adelante(s);
        tras("every optimum of the stage", {});
    }
    EXPECT_EQ(solucion(s)->faseSolucion, 3);
    dialogos.si();
    adelante(s);
    const char* siguiente = n == 3 ? "FrmOpt" : n == 1 ? "frmEtapa2" : "frmEtapa3";
    tras("on to the next screen", {{s, O}, {siguiente, V}});
    // Left reset: the result columns blank again.
    EXPECT_EQ(textoDe(s, QStringLiteral("lblWi(4)")), QStringLiteral(" "));
}

// Clicks rows 39, 29 and 4, in that order. It then expects the three optimal values and the word
// CORRECTO in the explanation.
void Camino::filasOptimas() {
    for (int fila : {39, 29, 4})
        clicEn("FrmOpt", nombre("lblWi", fila));
    tras("the three optimal rows", {});
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(10)")), QStringLiteral("W*(3) = 569"));
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(6)")), QStringLiteral("W*(2) = 189"));
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(1)")), QStringLiteral("W*(1) = 247"));
    EXPECT_TRUE(textoDe("FrmOpt", QStringLiteral("lblExp(1)")).contains(QStringLiteral("CORRECTO")));
}
