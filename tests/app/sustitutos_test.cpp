// The stand-ins of the stage optimisation screens and of the alternatives
// windows: their moves between screens, leaving question and timers.
#include "plataforma.h"
#include "prueba.h"
#include "sustitutos.h"

namespace {

class Sustitutos : public PruebaVentanas {
protected:
    void SetUp() override {
        PruebaVentanas::SetUp();
        registrarSustitutos(*registro);
        for (const char* id : {"FrmPrinc", "frmDfPb1", "frmEt1B", "frmEt2B", "frmEt3B", "FrmOpt"})
            registro->registrar(QString::fromUtf8(id), [id] { return new Ventana(QString::fromUtf8(id)); });
    }
    SustitutoEtapa* etapa(int n) {
        return static_cast<SustitutoEtapa*>(ventana(QStringLiteral("frmEtapa%1").arg(n)));
    }
    void adelante(Pantalla* p, double hasta) {
        for (int i = 0; i < 10 && p->pagina < hasta; ++i)
            clic(p->cmdAdel);
        ASSERT_EQ(p->pagina, hasta);
    }
};

TEST_F(Sustitutos, SalidaDeCadaEtapa) {
    // frmEtapa1 was left hidden on page 3; leaving from another stage keeps it so.
    registro->mostrar(QStringLiteral("frmEtapa1"));
    adelante(etapa(1), 3);
    registro->ocultar(QStringLiteral("frmEtapa1"));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        registro->mostrar(QStringLiteral("frmEtapa%1").arg(n));
        SustitutoEtapa* p = etapa(n);
        adelante(p, 5);
        dialogos.no();
        clic(p->cmdExit);
        EXPECT_TRUE(visible(p));
        EXPECT_EQ(p->pagina, 5);
        dialogos.si();
        clic(p->cmdExit);
        EXPECT_TRUE(visible(ventana(QStringLiteral("FrmPrinc"))));
        EXPECT_FALSE(visible(p));
        EXPECT_EQ(p->pagina, 0);
        EXPECT_EQ(dialogos.preguntas.back().texto, QStringLiteral("¿Desea salir del Problema No. 1?"));
        ventana(QStringLiteral("FrmPrinc"))->hide();
    }
    registro->mostrar(QStringLiteral("frmEtapa1"));
    adelante(etapa(1), 5);  // it was reset by its own leaving question only
    registro->ocultar(QStringLiteral("frmEtapa1"));
}

TEST_F(Sustitutos, PaginasYAtras) {
    registro->mostrar(QStringLiteral("frmEtapa2"));
    SustitutoEtapa* p = etapa(2);
    EXPECT_EQ(p->sangria, QStringLiteral("   "));
    EXPECT_EQ(p->encabezadoCorrecto.size(), 52);

    // The last page hands over to the stage's solution screen and keeps its page.
    adelante(p, 7);
    clic(p->cmdAdel);
    EXPECT_TRUE(visible(ventana(QStringLiteral("frmEt2B"))));
    EXPECT_FALSE(visible(p));
    EXPECT_EQ(p->pagina, 7);
    ventana(QStringLiteral("frmEt2B"))->hide();

    // Back by page; the notice line goes first on every page.
    struct Caso {
        double desde, hasta;
    };
    registro->mostrar(QStringLiteral("frmEtapa2"));
    for (const Caso c : {Caso{7, 4}, Caso{5, 4}, Caso{4, 1}, Caso{2, 1}, Caso{1, 0}}) {
        SCOPED_TRACE(c.desde);
        p->reinicio();
        adelante(p, c.desde);
        p->mostrarAviso(QStringLiteral("ERROR"), 0);
        clic(p->cmdatr);
        EXPECT_EQ(p->pagina, c.hasta);
        EXPECT_TRUE(p->lblExc->isHidden());
    }
    // Back on page 0 shows the previous stage's solution screen, resets and hides this one.
    adelante(p, 3);
    p->pagina = 0;
    clic(p->cmdatr);
    EXPECT_TRUE(visible(ventana(QStringLiteral("frmEt1B"))));
    EXPECT_FALSE(visible(p));
    ventana(QStringLiteral("frmEt1B"))->hide();

    registro->mostrar(QStringLiteral("frmEtapa1"));
    clic(etapa(1)->cmdatr);
    EXPECT_TRUE(visible(ventana(QStringLiteral("frmDfPb1"))));
    EXPECT_FALSE(visible(etapa(1)));
    ventana(QStringLiteral("frmDfPb1"))->hide();
}

TEST_F(Sustitutos, PeriodosDelParpadeo) {
    // Longest time the stage box shows its border and longest time without it,
    // over several phases between the two timers: the border goes off at a
    // tmrEts tick and comes back at a tmrTrue tick.
    struct Caso {
        int etapa, maxEncendido, maxApagado;
    };
    for (const Caso c : {Caso{1, 500, 1500}, Caso{2, 500, 500}, Caso{3, 500, 500}}) {
        SCOPED_TRACE(c.etapa);
        registro->hacerInvisible(QStringLiteral("frmEtapa%1").arg(c.etapa));
        SustitutoEtapa* p = etapa(c.etapa);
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

TEST_F(Sustitutos, SalidaDeLasAlternativas) {
    struct Caso {
        const char *ventana, *llamador;
    };
    const Caso casos[] = {{"frmRes_1", "frmEtapa1"}, {"frmRes_2", "frmEtapa2"},
                          {"frmRes_3", "frmEtapa3"}, {"frmResGlo", "FrmOpt"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        const QString id = QString::fromUtf8(c.ventana), llamador = QString::fromUtf8(c.llamador);
        registro->mostrar(llamador);
        registro->minimizar(llamador);
        registro->hacerVisible(id);
        auto* p = static_cast<Pantalla*>(ventana(id));
        EXPECT_EQ(p->cmdatr, nullptr);
        EXPECT_EQ(p->cmdAdel, nullptr);
        EXPECT_EQ(p->lblPrueba, nullptr);
        clic(p->cmdExit);
        EXPECT_FALSE(visible(p));
        EXPECT_TRUE(visible(ventana(llamador)));
        EXPECT_TRUE(maximizada(ventana(llamador)));
        ventana(llamador)->hide();
    }
    EXPECT_TRUE(dialogos.preguntas.empty());
}

TEST_F(Sustitutos, AvisoDeSalidaFijoEnDosVentanas) {
    display(15360, 11520);
    struct Caso {
        const char *ventana, *aviso;
        double izquierda, arriba, puntos;
    };
    const Caso casos[] = {{"frmRes_1", "lbltxt(25)", 1344, 768, 19.2},
                          {"frmRes_3", "lbltxt(26)", 840, 480, 12},
                          {"frmResGlo", "lbltxt(26)", 720, 480, 12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        registro->hacerInvisible(QString::fromUtf8(c.ventana));
        QWidget* v = ventana(QString::fromUtf8(c.ventana));
        Control* aviso = controlDe(v, QString::fromUtf8(c.aviso));
        ASSERT_NE(aviso, nullptr);
        EXPECT_DOUBLE_EQ(aviso->izquierda(), c.izquierda);
        EXPECT_DOUBLE_EQ(aviso->arriba(), c.arriba);
        EXPECT_DOUBLE_EQ(*aviso->puntos(), c.puntos);
        EXPECT_DOUBLE_EQ(controlDe(v, QStringLiteral("cmdExit"))->izquierda(), 1152);
    }
}

}  // namespace
