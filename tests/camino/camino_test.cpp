// Roads through example 1, from the menu back to the menu.
#include "camino.h"

#include "solucion_etapa.h"

namespace {

TEST_F(Camino, TodoBien) {
    abrirEjemplo1();
    enunciadoBien();
    etapaBien(1);

    // Stage 1: a row computed at once, then a row analysed on its graph.
    clicEn("frmEt1B", QStringLiteral("lblxi1(4)"));
    tras("row x(2) = 0.03", {});
    EXPECT_NE(textoDe("frmEt1B", QStringLiteral("lblWi(4)")), QStringLiteral(" "));
    clicEn("frmEt1B", QStringLiteral("lblxi1(10)"));
    tras("graph of x(2) = 0.10", {});
    EXPECT_TRUE(seVe("frmEt1B", QStringLiteral("shpEjes")));
    EXPECT_FALSE(seVe("frmEt1B", QStringLiteral("lblxi1(10)")));
    const int alto1 = puntoMasAlto("frmEt1B");
    moverSobre(en("frmEt1B", nombre("lblPunto", alto1)), QPoint(2, 2));
    EXPECT_TRUE(textoDe("frmEt1B", QStringLiteral("lblTit(0)")).startsWith(QStringLiteral("Etapa No.1")));
    clicEn("frmEt1B", nombre("lblPunto", alto1));
    tras("the highest point picked", {});
    // Back on the table with the new row, the notice in place of the note.
    EXPECT_TRUE(seVe("frmEt1B", QStringLiteral("lblExc")));
    EXPECT_TRUE(textoDe("frmEt1B", QStringLiteral("lblExc")).contains(QStringLiteral("CORRECTO")));
    EXPECT_FALSE(seVe("frmEt1B", QStringLiteral("lblExp(2)")));
    EXPECT_TRUE(seVe("frmEt1B", QStringLiteral("lblxi1(10)")));
    EXPECT_NE(textoDe("frmEt1B", QStringLiteral("lblWi(10)")), QStringLiteral(" "));
    disparar(v("frmEt1B"), QStringLiteral("tmr3"));
    EXPECT_FALSE(seVe("frmEt1B", QStringLiteral("lblExc")));
    EXPECT_TRUE(seVe("frmEt1B", QStringLiteral("lblExp(2)")));
    adelante("frmEt1B");
    tras("every optimum of stage 1", {});
    EXPECT_EQ(solucion("frmEt1B")->faseSolucion, 3);
    dialogos.si();
    adelante("frmEt1B");
    tras("on to stage 2", {{"frmEt1B", O}, {"frmEtapa2", V}});

    etapaBien(2);
    clicEn("frmEt2B", QStringLiteral("lblxi1(8)"));
    tras("graph of x(3) = 0.07", {});
    const int alto2 = puntoMasAlto("frmEt2B");
    clicEn("frmEt2B", nombre("lblPunto", alto2));
    tras("the highest point picked", {});
    EXPECT_EQ(textoDe("frmEt2B", QStringLiteral("lblWi(8)")), QStringLiteral("162"));
    adelante("frmEt2B");
    dialogos.si();
    adelante("frmEt2B");
    tras("on to stage 3", {{"frmEt2B", O}, {"frmEtapa3", V}});

    etapaBien(3);
    clicEn("frmEt3B", QStringLiteral("lblxi1(4)"));
    tras("graph of x(F) = 0.2", {});
    clicEn("frmEt3B", nombre("lblPunto", puntoMasAlto("frmEt3B")));
    tras("the highest point picked", {});
    EXPECT_EQ(textoDe("frmEt3B", QStringLiteral("lblWi(4)")), QStringLiteral("569"));
    adelante("frmEt3B");
    dialogos.si();
    adelante("frmEt3B");
    tras("on to the global analysis", {{"frmEt3B", O}, {"FrmOpt", V}});

    // The optimal path traced back from the feed.
    for (int fila : {39, 29, 4})
        clicEn("FrmOpt", nombre("lblWi", fila));
    tras("the three optimal rows", {});
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(10)")), QStringLiteral("W*(3) = 569"));
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(6)")), QStringLiteral("W*(2) = 189"));
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(1)")), QStringLiteral("W*(1) = 247"));
    EXPECT_TRUE(textoDe("FrmOpt", QStringLiteral("lblExp(1)")).contains(QStringLiteral("CORRECTO")));

    clicEn("FrmOpt", QStringLiteral("cmdSuma"));
    tras("alternatives of the whole train", {{"FrmOpt", M}, {"frmResGlo", V}});
    salir("frmResGlo");
    tras("back to the global analysis", {{"FrmOpt", V}, {"frmResGlo", O}});

    dialogos.si();
    salir("FrmOpt");
    tras("leaving example 1", {{"FrmOpt", O}, {"FrmPrinc", V}});
    EXPECT_EQ(dialogos.preguntas.back().texto, QStringLiteral("¿Desea salir del Problema No. 1?"));
}

}  // namespace
