// The stage-order question that each stage screen asks by input box at the
// panel timer's first tick; marks, notices and the blinking stage box.
#include "etapa_prueba.h"

namespace {

const QString banner52 = QStringLiteral("* ** ** ** ** ** ** * CORRECTO * ** ** ** ** ** ** *");
const QString primero = QStringLiteral(
    "Según el Método de Programación Dinámica ¿Qué Etapa se analizara primero (1,2, o 3)?");
const QString siguiente = QStringLiteral(
    "Según el Método de Programación Dinámica ¿Qué Etapa es la siguiente a suboptimizar. (1,2, o "
    "3)?");
const QString respuestas[3] = {
    QStringLiteral("Según el Método de Programación Dinámica, primero se analiza la última Etapa "
                   "de la serie, en este caso la Etapa 1"),
    QStringLiteral("Según el Método de Programación Dinámica, y siguiendo el tren de separación la "
                   "siguiente etapa en analizar es la Etapa 2"),
    QStringLiteral("Según el Método de Programación Dinámica, la primera etapa de la serie es la "
                   "última en analizarse, en este caso la Etapa 3"),
};
// The stage box and the stream x(n) that leaves the stage.
const char* cajas[3] = {"lblFig1(9)", "lblFig1(5)", "lblFig1(0)"};
const char* flujosSalida[3] = {"lblFig1(11)", "lblFig1(7)", "lblFig1(3)"};

}  // namespace

TEST_F(PruebaEtapas, PreguntaDeOrdenConRespuestasEscritas) {
    // "%1" stands for the screen's own stage; nullopt for Cancel.
    struct Caso {
        std::vector<std::optional<QString>> tecleado;
        bool bien;
        bool parpadea;
    };
    const Caso casos[] = {
        {{"%1"}, true, true},
        {{" 0%1 "}, true, true},
        {{"abc", "%1"}, true, false},
        {{"", "%1"}, true, false},
        {{std::nullopt, "%1"}, true, false},
        {{"1e400", "abc"}, false, true},
        {{std::nullopt, ""}, false, true},
        {{"4", "%1.5"}, false, true},
    };
    for (int n = 1; n <= 3; ++n)
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << "etapa " << n << ": " << c.tecleado.front().value_or("Cancel").toStdString());
            nuevoRegistro();
            dialogos.entradas.clear();
            dialogos.beeps = 0;
            auto* w = abrir(n);
            EXPECT_EQ(w->estadoMarca, 7);
            for (const auto& t : c.tecleado)
                if (t)
                    dialogos.escribir(t->arg(n));
                else
                    dialogos.cancelar();
            disparar(w, "tmrTimer");
            ASSERT_EQ(dialogos.entradas.size(), c.tecleado.size());
            for (const auto& e : dialogos.entradas) {
                EXPECT_EQ(e.texto, n == 1 ? primero : siguiente);
                EXPECT_EQ(e.titulo, QStringLiteral("Pregunta"));
                ASSERT_TRUE(e.lugar);
                EXPECT_EQ(*e.lugar, QPointF(3800, 3400));
            }
            const int errores = int(c.tecleado.size()) - (c.bien ? 1 : 0);
            EXPECT_EQ(dialogos.beeps, errores);
            EXPECT_TRUE(seVe(w, "lblExc"));
            EXPECT_EQ(textoDe(w, "lblExc"), c.bien ? SL + banner52 : respuestas[n - 1]);
            EXPECT_EQ(w->estadoAviso, c.bien ? 1 : 2);
            EXPECT_EQ(seVe(w, "lblTrue"), c.bien);
            EXPECT_EQ(seVe(w, "lblFalse"), !c.bien);
            EXPECT_EQ(w->estadoParpadeo, c.parpadea ? 1 : 0);
            const bool resaltada = c.bien || n != 1;
            EXPECT_EQ(fondo(w, cajas[n - 1]), resaltada ? QColor(128, 0, 0) : QColor(255, 255, 255));
            EXPECT_EQ(fondo(w, flujosSalida[n - 1]), resaltada ? QColor(0, 0, 255) : QColor(255, 255, 255));
            // frmEtapa2 goes on to its first question by itself; the notice
            // (the stated answer too) and the mark stay readable over it.
            EXPECT_EQ(w->pagina, n == 2 ? 1 : 0);
            EXPECT_EQ(seVe(w, "optFun(1)"), n == 2);

            // Later ticks never ask again; the timers take the feedback away.
            disparar(w, "tmrTimer", 3);
            EXPECT_EQ(dialogos.entradas.size(), c.tecleado.size());
            disparar(w, "tmrTrue");
            EXPECT_FALSE(seVe(w, "lblTrue"));
            EXPECT_FALSE(seVe(w, "lblFalse"));
            disparar(w, "tmr3");
            EXPECT_EQ(seVe(w, "lblExc"), !c.bien);
            disparar(w, "timerPag");
            EXPECT_FALSE(seVe(w, "lblExc"));
        }
}

TEST_F(PruebaEtapas, PreguntaDeOrdenSeHaceUnaVezConLaCajaAbierta) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        nuevoRegistro();
        dialogos.entradas.clear();
        auto* w = abrir(n);
        dialogos.escribir("abc");
        dialogos.escribir(QString::number(n));
        int cajas = 0;
        bool cruzAlAbrirSegunda = false, cruzTrasTick = true, avisoTrasTick = true;
        dialogos.mientrasAbierta = [&] {
            if (++cajas == 2) {
                cruzAlAbrirSegunda = seVe(w, "lblFalse");
                disparar(w, "tmrTimer", 4);
                disparar(w, "tmrTrue");
                disparar(w, "tmr3");
                cruzTrasTick = seVe(w, "lblFalse");
                avisoTrasTick = seVe(w, "lblExc");
            } else {
                disparar(w, "tmrTimer", 4);
            }
        };
        disparar(w, "tmrTimer");
        dialogos.mientrasAbierta = nullptr;
        EXPECT_EQ(cajas, 2);
        EXPECT_EQ(dialogos.entradas.size(), 2u);
        EXPECT_TRUE(cruzAlAbrirSegunda);
        EXPECT_FALSE(cruzTrasTick);
        EXPECT_FALSE(avisoTrasTick);
        EXPECT_TRUE(seVe(w, "lblTrue"));
        EXPECT_EQ(textoDe(w, "lblExc"), SL + banner52);
    }
}

TEST_F(PruebaEtapas, PreguntaDeOrdenSoloConSuPantallaALaVista) {
    auto* w = abrir(1);
    registro->ocultar("frmEtapa1");
    disparar(w, "tmrTimer", 3);
    registro->mostrar("frmEtapa1");
    registro->minimizar("frmEtapa1");
    disparar(w, "tmrTimer", 3);
    EXPECT_TRUE(dialogos.entradas.empty());
    EXPECT_EQ(w->estadoMarca, 7);
    registro->maximizar("frmEtapa1");
    responderOrden(w, "1");
    EXPECT_EQ(dialogos.entradas.size(), 1u);
    EXPECT_TRUE(seVe(w, "lblTrue"));
}

// Exit pressed before the stage-order question comes: the leaving question
// stands alone, however often the panel timer ticks meanwhile. Answered No,
// the stage-order question comes at the next tick after it has closed;
// answered Yes, it is still to come when the student is back on the screen.
TEST_F(PruebaEtapas, PreguntaDeOrdenEsperaALaPreguntaDeSalida) {
    for (int n = 1; n <= 3; ++n)
        for (bool sale : {false, true}) {
            SCOPED_TRACE(testing::Message() << "etapa " << n << (sale ? ", Yes" : ", No"));
            nuevoRegistro();
            dialogos.entradas.clear();
            dialogos.preguntas.clear();
            auto* w = abrir(n);
            dialogos.mientrasAbierta = [w] { disparar(w, "tmrTimer", 3); };
            sale ? dialogos.si() : dialogos.no();
            clic(en(w, "cmdExit"));
            dialogos.mientrasAbierta = nullptr;
            ASSERT_EQ(dialogos.preguntas.size(), 1u);
            EXPECT_TRUE(dialogos.entradas.empty());
            EXPECT_EQ(w->estadoMarca, 7);
            EXPECT_EQ(visible(w), !sale);
            if (sale)
                registro->mostrar(id(n));
            responderOrden(w, QString::number(n));
            EXPECT_EQ(dialogos.entradas.size(), 1u);
            EXPECT_TRUE(seVe(w, "lblTrue"));
        }
}

TEST_F(PruebaEtapas, AdelanteAutomaticoSoloDesdeLaPaginaDeLaPregunta) {
    // The student opened the objective-function question before the box came:
    // the answer to the stage-order question judges nothing.
    auto* w = abrir(2);
    adelante(w);
    ASSERT_EQ(w->pagina, 1);
    dialogos.beeps = 0;
    responderOrden(w, "2");
    EXPECT_EQ(w->pagina, 1);
    EXPECT_EQ(dialogos.beeps, 0);
    EXPECT_TRUE(seVe(w, "lblTrue"));
    EXPECT_TRUE(seVe(w, "optFun(1)"));

    // An answer given before the question came takes its place: it is not asked.
    nuevoRegistro();
    dialogos.entradas.clear();
    w = abrir(1);
    adelante(w);
    adelante(w);  // nothing picked: a wrong first try, the cross
    disparar(w, "tmrTimer");
    EXPECT_TRUE(dialogos.entradas.empty());
}

TEST_F(PruebaEtapas, CajaDeLaEtapaParpadea) {
    auto* w = abrirRespondida(1);
    auto* caja = static_cast<Etiqueta*>(en(w, "lblFig1(9)"));
    EXPECT_TRUE(caja->borde());
    disparar(w, "tmrEts");
    EXPECT_FALSE(caja->borde());
    disparar(w, "tmrEts");
    EXPECT_FALSE(caja->borde());
    disparar(w, "tmrTrue");
    EXPECT_TRUE(caja->borde());
    // It goes on through a reset.
    atras(w);  // page 0: leaves for the statement, no reset
    registro->mostrar("frmEtapa1");
    adelante(w);
    atras(w);
    disparar(w, "tmrEts");
    EXPECT_FALSE(caja->borde());
    // The other boxes never blink.
    EXPECT_TRUE(static_cast<Etiqueta*>(en(w, "lblFig1(5)"))->borde());
}

TEST_F(PruebaEtapas, PeriodosDelParpadeo) {
    // Longest time the stage box shows its border and longest time without it,
    // over several phases between the two timers: the border goes off at a
    // tmrEts tick and comes back at a tmrTrue tick.
    struct Caso {
        int etapa, maxEncendido, maxApagado;
    };
    for (const Caso c : {Caso{1, 500, 1500}, Caso{2, 500, 500}, Caso{3, 500, 500}}) {
        SCOPED_TRACE(c.etapa);
        registro->hacerInvisible(QStringLiteral("frmEtapa%1").arg(c.etapa));
        auto* p = static_cast<EtapaOptimizacion*>(ventana(id(c.etapa)));
        Etiqueta* caja = p->cajaEtapa;
        ASSERT_NE(caja, nullptr);
        int encendido = 0, apagado = 0;
        for (int fase = 50; fase < 500; fase += 100) {
            Reloj reloj(p);
            reloj.desfasar(QStringLiteral("tmrTrue"), fase);
            p->iniciarParpadeo();
            caja->ponerBorde(true);
            int desde = 0;
            bool borde = true;
            while (reloj.ahora() < 20000) {
                reloj.avanzar(10);
                if (caja->borde() != borde) {
                    (borde ? encendido : apagado) =
                        std::max(borde ? encendido : apagado, reloj.ahora() - desde);
                    borde = caja->borde();
                    desde = reloj.ahora();
                }
            }
        }
        EXPECT_LE(encendido, c.maxEncendido);
        EXPECT_LE(apagado, c.maxApagado);
        EXPECT_GT(apagado, c.maxApagado - 500);
    }
}
