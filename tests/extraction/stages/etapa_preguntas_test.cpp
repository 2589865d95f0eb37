// Every outcome of the objective-function and the variable-limits questions
// on the three screens: notice, mark, beeps, option colours, panel and page.
#include "etapa_prueba.h"

namespace {

// Banners shared with the pages test: the 52-character one for the notice and the 70-character one
// at the head of the panel.
const QString banner52 = QStringLiteral("* ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** *");
const QString banner70 =
    QStringLiteral("* ** ** ** ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** ** ** ** *");
// Notice after a wrong first try, shown behind SL.
const QString loSiento = QStringLiteral("ERROR: Lo siento.Vuelve a intentarlo");

// What the student picks at a try.
enum Eleccion { Nada, Bien, Mal, Parcial };

// An option's fill and ink after each judgement. Options left white keep navy ink for optFun and
// teal ink for optLim.
const QColor blanco(255, 255, 255), marino(0, 0, 128), verde(0, 255, 0), negro(0, 0, 0),
    azul(0, 0, 255), granate(128, 0, 0), rojo(255, 0, 0), verdeAzulado(0, 128, 128);

}  // namespace

// Adds helpers that turn a kind of pick into the option to click on the current question.
class PruebaPreguntas : public PruebaEtapas {
protected:
    // The option a pick stands for on this stage (a wrong one: the first that is neither).
    QString opcion(const char* arreglo, Eleccion e, int correcta, int parcial = 0) {
        // Example: with correcta 3, parcial 1 and Mal, k = 1 equals parcial and is skipped, so
        // optX(2) is chosen. With parcial 0, Mal chooses 1 unless 1 is the right option.
        int k = correcta;
        if (e == Parcial)
            k = parcial;
        if (e == Mal)
            for (k = 1; k == correcta || k == parcial; ++k) {
            }
        return QStringLiteral("%1(%2)").arg(QLatin1String(arreglo)).arg(k);
    }
    // Nada clicks nothing, so Forward judges with no option marked.
    void marcar(QWidget* w, const char* arreglo, Eleccion e, int correcta, int parcial = 0) {
        if (e != Nada)
            elegir(w, opcion(arreglo, e, correcta, parcial));
    }
};

// Runs every outcome of the objective-function question, starting each case from page 1 in a fresh
// registry.
TEST_F(PruebaPreguntas, FuncionObjetivo) {
    const QString explicacion =
        banner70 + SL +
        QStringLiteral("Debido al objetivo global de este problema, para la Etapa 1 se debe buscar "
                       "la máxima ganancia, recordando que:") +
        SL + QStringLiteral("{Ganancia = (Valor del Producto) - (Costos de Producción)}");
    const QString nota = QStringLiteral(
        "NOTA: Para continuar hacer click en [Adelante], o click derecho sobre la pantalla para "
        "continuar.");
    struct Caso {
        const char* nombre;
        std::vector<Eleccion> intentos;
        QString aviso;  // after the last try, behind saltoLinea
        bool tick;
        int pitidos;
        QString panel;  // empty: the panel keeps the question
    };
    // Each wrong or empty try costs two beeps. Success on a second try joins the explanation to
    // its note with SL instead of LV, and two failures leave the question in the panel.
    const Caso casos[] = {
        {"bien al primero", {Bien}, banner52, true, 0, explicacion + LV + nota},
        {"mal y luego bien", {Mal, Bien}, banner52, true, 2, explicacion + SL + nota},
        {"nada y luego bien", {Nada, Bien}, banner52, true, 2, explicacion + SL + nota},
        {"mal dos veces", {Mal, Mal}, QStringLiteral("ERROR"), false, 4, {}},
        {"nada dos veces", {Nada, Nada}, QStringLiteral("ERROR"), false, 4, {}},
    };
    for (int n = 1; n <= 3; ++n)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << "etapa " << n << ": " << c.nombre);
            nuevoRegistro();
            auto* w = llevarA(n, 1);
            const QString pregunta = textoDe(w, "lblExp");
            // Beeps are counted from here, so steps taken to reach the page don't count.
            dialogos.beeps = 0;
            const int bien = funCorrecta[n - 1];
            for (std::size_t i = 0; i < c.intentos.size(); ++i) {
                marcar(w, "optFun", c.intentos[i], bien);
                adelante(w);
                if (i + 1 < c.intentos.size()) {  // after a wrong first try
                    // A failed first try moves to page 2 and sets estadoAviso to 1. It clears
                    // every mark and recolours every option, and keeps the question text.
                    EXPECT_EQ(w->pagina, 2);
                    EXPECT_EQ(textoDe(w, "lblExc"), SL + loSiento);
                    EXPECT_TRUE(seVe(w, "lblFalse"));
                    EXPECT_EQ(w->estadoAviso, 1);
                    EXPECT_EQ(dialogos.beeps, 2);
                    EXPECT_EQ(textoDe(w, "lblExp"), pregunta);
                    for (int k = 1; k <= 5; ++k) {
                        const QString o = QStringLiteral("optFun(%1)").arg(k);
                        EXPECT_FALSE(marcada(w, o));
                        EXPECT_EQ(fondo(w, o), blanco);
                        EXPECT_EQ(tinta(w, o), marino);
                    }
                    EXPECT_TRUE(visible(w));
                }
            }
            // Every outcome ends on page 3.
            EXPECT_EQ(w->pagina, 3);
            EXPECT_EQ(textoDe(w, "lblExc"), SL + c.aviso);
            EXPECT_EQ(buscar(w, "lblTrue")->isHidden(), !c.tick);
            EXPECT_EQ(buscar(w, "lblFalse")->isHidden(), c.tick);
            // estadoMarca is 1 with the tick and 2 with the cross.
            EXPECT_EQ(w->estadoMarca, c.tick ? 1 : 2);
            EXPECT_EQ(dialogos.beeps, c.pitidos);
            EXPECT_EQ(textoDe(w, "lblExp"), c.panel.isEmpty() ? pregunta : c.panel);
            EXPECT_EQ(buscar(w, "shpMca")->isHidden(), c.panel.isEmpty());
            // The right option ends marked and green even after two failures.
            for (int k = 1; k <= 5; ++k) {
                const QString o = QStringLiteral("optFun(%1)").arg(k);
                EXPECT_EQ(marcada(w, o), k == bien) << k;
                EXPECT_EQ(fondo(w, o), k == bien ? verde : blanco) << k;
                EXPECT_EQ(tinta(w, o), k == bien ? negro : marino) << k;
            }
            // The alternatives window over the minimised screen.
            EXPECT_TRUE(minimizada(w));
            EXPECT_TRUE(visible(ventana(QStringLiteral("frmRes_%1").arg(n))));
            // Settled: Forward now opens the limits question, whatever is picked.
            volverDeAlternativas(n);
            // On this page Forward no longer judges, so any pick moves on to page 4 without
            // another beep.
            elegir(w, "optFun(1)");
            adelante(w);
            EXPECT_EQ(w->pagina, 4);
            EXPECT_EQ(dialogos.beeps, c.pitidos);
        }
}

// Same outcome table for the limits question. A partial pick counts as right but gets its own
// explanation.
TEST_F(PruebaPreguntas, LimitesDeLaVariable) {
    const QString recuerda = QStringLiteral(
        "0.0 es la fracción mínima del componente. Recuerda que la etapa anterior tiene una mayor "
        "concentración que la siguiente.");
    const QString parcial = QStringLiteral(
        "La alimentación es de 0.2 y es el valor máximo de la concentración, y el mínimo 0.0. Pero "
        "la siguiente opción es mejor, ya que 0.0 es la fracción mínima del componente. Y se cumple "
        "la restricción: la etapa anterior debe tener mayor concentración que la siguiente.");
    const QString nota = QStringLiteral("NOTA: Hacer click en [Adelante] o click derecho para continuar.");
    const QString seleccionados =
        QStringLiteral("Los límites para la variable a optimizar son los seleccionados.");
    struct Caso {
        const char* nombre;
        std::vector<Eleccion> intentos;
        QString aviso;
        bool tick;
        int pitidos;
        QString panel;
        // marco requires shpMca shown, and borde requires lblExp to have a border. Both are true
        // except that borde is false after two failures.
        bool marco, borde;
    };
    // After a retry, the seleccionados line goes in before the note. Two failures drop the banner
    // from the panel.
    const Caso casos[] = {
        {"bien al primero", {Bien}, banner52, true, 0, banner70 + SL + recuerda + SL + nota, true, true},
        {"parcial al primero", {Parcial}, banner52, true, 0, banner70 + SL + parcial + SL + nota, true, true},
        {"mal y luego bien", {Mal, Bien}, banner52, true, 2,
         banner70 + SL + recuerda + SL + seleccionados + SL + nota, true, true},
        {"nada y luego parcial", {Nada, Parcial}, banner52, true, 2,
         banner70 + SL + parcial + SL + seleccionados + SL + nota, true, true},
        {"mal dos veces", {Mal, Mal}, QStringLiteral("ERROR"), false, 4,
         recuerda + SL + seleccionados + SL + nota, true, false},
        {"nada dos veces", {Nada, Nada}, QStringLiteral("ERROR"), false, 4,
         recuerda + SL + seleccionados + SL + nota, true, false},
    };
    for (int n = 1; n <= 3; ++n)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << "etapa " << n << ": " << c.nombre);
            nuevoRegistro();
            auto* w = llevarA(n, 4);
            const QString pregunta = textoDe(w, "lblExp");
            dialogos.beeps = 0;
            // limParcial gives the partially right option of each stage.
            const int bien = limCorrecta[n - 1], medio = limParcial[n - 1];
            for (std::size_t i = 0; i < c.intentos.size(); ++i) {
                marcar(w, "optLim", c.intentos[i], bien, medio);
                adelante(w);
                if (i + 1 < c.intentos.size()) {
                    // A failed first try moves to page 5 and keeps the question text.
                    EXPECT_EQ(w->pagina, 5);
                    EXPECT_EQ(textoDe(w, "lblExc"), SL + loSiento);
                    EXPECT_TRUE(seVe(w, "lblFalse"));
                    EXPECT_EQ(dialogos.beeps, 2);
                    EXPECT_EQ(textoDe(w, "lblExp"), pregunta);
                    for (int k = 1; k <= 4; ++k)
                        EXPECT_FALSE(marcada(w, QStringLiteral("optLim(%1)").arg(k)));
                }
            }
            // Every outcome ends on page 6.
            EXPECT_EQ(w->pagina, 6);
            EXPECT_EQ(textoDe(w, "lblExc"), SL + c.aviso);
            EXPECT_EQ(buscar(w, "lblTrue")->isHidden(), !c.tick);
            EXPECT_EQ(buscar(w, "lblFalse")->isHidden(), c.tick);
            EXPECT_EQ(dialogos.beeps, c.pitidos);
            EXPECT_EQ(textoDe(w, "lblExp"), c.panel);
            EXPECT_EQ(!buscar(w, "shpMca")->isHidden(), c.marco);
            EXPECT_EQ(static_cast<Etiqueta*>(en(w, "lblExp"))->borde(), c.borde);
            for (int k = 1; k <= 4; ++k) {
                const QString o = QStringLiteral("optLim(%1)").arg(k);
                EXPECT_EQ(marcada(w, o), k == bien) << k;
                // The right option ends blue with white ink, whatever was picked.
                EXPECT_EQ(fondo(w, o), k == bien ? azul : blanco) << k;
                EXPECT_EQ(tinta(w, o), k == bien ? blanco : verdeAzulado) << k;
            }
            // The panel timer gives the look at its next tick.
            disparar(w, "tmrTimer");
            // With a border the panel's ink turns red; without one it turns (128, 0, 128).
            EXPECT_EQ(tinta(w, "lblExp"), c.borde ? rojo : QColor(128, 0, 128));
            // Settled: Forward opens the summary, nothing is judged again.
            elegir(w, opcion("optLim", Mal, bien, medio));
            adelante(w);
            EXPECT_EQ(w->pagina, 7);
            EXPECT_EQ(dialogos.beeps, c.pitidos);
        }
}

TEST_F(PruebaPreguntas, LimitesBienAlPrimeroResaltaLaEtapa) {
    // Two wrong answers to the stage-order question leave frmEtapa1's
    // streams in their design colours; a right first try at the limits
    // gives them the stage highlight. frmEtapa3 never touches them here.
    struct Caso {
        int etapa;
        const char* flujo;  // x(n), the stream that leaves the stage
        QColor antes, despues;
    };
    const Caso casos[] = {
        {1, "lblFig1(11)", blanco, azul},
        {3, "lblFig1(3)", azul, azul},  // frmEtapa3 took it with its question
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etapa);
        nuevoRegistro();
        auto* w = abrir(c.etapa);
        dialogos.escribir("9");
        // Per the comment above, the stage-order question gets two wrong answers before the limits
        // page is reached.
        responderOrden(w, "9");
        adelante(w);
        hastaPagina3(w);
        adelante(w);
        // Checked on page 4, before the limits are judged.
        EXPECT_EQ(fondo(w, c.flujo), c.antes);
        elegir(w, QStringLiteral("optLim(%1)").arg(limCorrecta[c.etapa - 1]));
        adelante(w);
        EXPECT_EQ(fondo(w, c.flujo), c.despues);
    }
    // The second try never highlights.
    nuevoRegistro();
    auto* w = abrir(1);
    dialogos.escribir("9");
    responderOrden(w, "9");
    adelante(w);
    hastaPagina3(w);
    adelante(w);
    // A second Forward with nothing picked fails the first try and moves to page 5.
    adelante(w);
    elegir(w, "optLim(2)");
    adelante(w);
    // The stream keeps white after the second-try answer.
    EXPECT_EQ(fondo(w, "lblFig1(11)"), blanco);
}

// After a right objective-function answer the explanation, its 70-character
// banner and its closing note, and the notice line are whole on every
// display, 800 x 600 included; so is every other text the student can see
// (what lies under the toolbar frame aside).
TEST_F(PruebaPreguntas, ExplicacionEnteraEnCadaDisplay) {
    // Four displays, three stages, and both a first and a second try.
    for (QSize px : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)})
        for (int n = 1; n <= 3; ++n)
            for (bool segunda : {false, true}) {
                SCOPED_TRACE(testing::Message() << px.width() << " x " << px.height() << ", etapa " << n
                                                << (segunda ? ", second try" : ", first try"));
                nuevoRegistro();
                // Pixel sizes are multiplied by 15 to give the units display takes, as with 1024 ×
                // 15 = 15360 in the scaling test.
                display(px.width() * 15.0, px.height() * 15.0);
                // Starting on page 2 makes the right pick a second try, whose panel joins the note
                // with SL.
                EtapaOptimizacion* w = llevarA(n, segunda ? 2 : 1);
                elegir(w, QStringLiteral("optFun(%1)").arg(funCorrecta[n - 1]));
                adelante(w);
                volverDeAlternativas(n);
                ASSERT_TRUE(textoDe(w, "lblExp").startsWith(banner70));
                ASSERT_TRUE(textoDe(w, "lblExp").endsWith(QStringLiteral("sobre la pantalla para continuar.")));
                const QRect barra = en(w, "frmHerr")->geometry();
                for (const Etiqueta* e : w->findChildren<Etiqueta*>()) {
                    // Hidden labels, empty labels and labels lying wholly inside the toolbar frame
                    // are skipped.
                    if (!e->isVisible() || e->text().isEmpty() || barra.contains(e->geometry()))
                        continue;
                    EXPECT_TRUE(e->trazado().entera) << e->objectName().toStdString();
                }
                const auto* exp = static_cast<const Etiqueta*>(en(w, "lblExp"));
                EXPECT_TRUE(exp->trazado().entera);
                // The ink of lblExp may reach at most one pixel below its content rectangle.
                EXPECT_LE(exp->trazado().tinta.bottom(), exp->contentsRect().bottom() + 1);
            }
}
