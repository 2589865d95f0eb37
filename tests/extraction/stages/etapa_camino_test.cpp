// The road of example 1 through the three stage screens, with stand-ins for
// the statement, the solution screens and the alternatives windows.
#include "etapa_prueba.h"

namespace {

// Which of the windows of the road are on view.
QStringList aLaVista() {
    QStringList r;
    for (const char* id : {"FrmPrinc", "frmDfPb1", "frmEtapa1", "frmEt1B", "frmEtapa2", "frmEt2B",
                           "frmEtapa3", "frmEt3B", "frmRes_1", "frmRes_2", "frmRes_3"})
        if (visible(ventana(id)) && !minimizada(ventana(id)))
            r << QString::fromLatin1(id);
    return r;
}

}  // namespace

class PruebaCamino : public PruebaEtapas {
protected:
    // A stage screen from its first page (question answered) to its hand-over.
    void recorrer(EtapaOptimizacion* w) {
        const int n = etapaDe(w);
        if (w->pagina == 0)
            adelante(w);
        elegir(w, QStringLiteral("optFun(%1)").arg(funCorrecta[n - 1]));
        adelante(w);
        EXPECT_EQ(aLaVista(), QStringList{QStringLiteral("frmRes_%1").arg(n)});
        volverDeAlternativas(n);
        adelante(w);
        elegir(w, QStringLiteral("optLim(%1)").arg(limCorrecta[n - 1]));
        adelante(w);
        adelante(w);
        adelante(w);
    }
    // What a solution screen does: Back in its first phase, Forward in its last.
    void atrasDesdeSolucion(const QString& solucion, const QString& etapa) {
        registro->hacerVisible(etapa);
        registro->ocultar(solucion);
    }
    void adelanteDesdeSolucion(const QString& solucion, const QString& siguiente) {
        registro->hacerVisible(siguiente);
        registro->ocultar(solucion);
    }
};

TEST_F(PruebaCamino, DelEnunciadoALaTerceraEtapaYDeVuelta) {
    registro->mostrar("frmDfPb1");
    // The statement's last page shows frmEtapa1, whose load hides the statement.
    auto* e1 = abrir(1);
    EXPECT_EQ(aLaVista(), QStringList{"frmEtapa1"});
    responderOrden(e1, "1");
    recorrer(e1);
    EXPECT_EQ(aLaVista(), QStringList{"frmEt1B"});
    EXPECT_EQ(e1->pagina, 7);

    // Back from the solution screen finds the summary; Forward hands over again.
    atrasDesdeSolucion("frmEt1B", "frmEtapa1");
    EXPECT_EQ(aLaVista(), QStringList{"frmEtapa1"});
    EXPECT_EQ(e1->pagina, 7);
    EXPECT_TRUE(seVe(e1, "lblMsg"));
    adelante(e1);
    EXPECT_EQ(aLaVista(), QStringList{"frmEt1B"});

    adelanteDesdeSolucion("frmEt1B", "frmEtapa2");
    auto* e2 = static_cast<EtapaOptimizacion*>(ventana("frmEtapa2"));
    ASSERT_TRUE(e2);
    EXPECT_EQ(aLaVista(), QStringList{"frmEtapa2"});
    // Back from its introduction page returns to frmEt1B and resets frmEtapa2.
    atras(e2);
    EXPECT_EQ(aLaVista(), QStringList{"frmEt1B"});
    adelanteDesdeSolucion("frmEt1B", "frmEtapa2");
    EXPECT_EQ(e2->pagina, 1);  // its reset went on to the first question
    responderOrden(e2, "2");   // still pending: asked now, no automatic Forward
    EXPECT_EQ(e2->pagina, 1);
    recorrer(e2);
    EXPECT_EQ(aLaVista(), QStringList{"frmEt2B"});

    adelanteDesdeSolucion("frmEt2B", "frmEtapa3");
    auto* e3 = static_cast<EtapaOptimizacion*>(ventana("frmEtapa3"));
    ASSERT_TRUE(e3);
    responderOrden(e3, "3");
    EXPECT_EQ(e3->pagina, 0);
    atras(e3);
    EXPECT_EQ(aLaVista(), QStringList{"frmEt2B"});
    adelanteDesdeSolucion("frmEt2B", "frmEtapa3");
    EXPECT_EQ(e3->pagina, 0);
    EXPECT_TRUE(seVe(e3, "lblEtapa"));  // as its reset left it
    recorrer(e3);
    EXPECT_EQ(aLaVista(), QStringList{"frmEt3B"});

    // Each stage screen asked its question once.
    EXPECT_EQ(dialogos.entradas.size(), 3u);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(registro->cargas(id(n)), 1);
    // End states: the three stage screens hidden on their summary page.
    for (auto* w : {e1, e2, e3}) {
        EXPECT_FALSE(visible(w));
        EXPECT_EQ(w->pagina, 7);
    }
}
