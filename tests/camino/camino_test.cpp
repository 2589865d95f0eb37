// Roads through example 1, from the menu back to the menu.
#include "camino.h"

#include "solucion_etapa.h"

namespace {

const QString blanco = QStringLiteral(" ");

TEST_F(Camino, TodoBienYUnaSegundaPasada) {
    abrirEjemplo1();
    enunciadoBien();
    etapaBien(1);

    // Stage 1: a row computed at once, then a row analysed on its graph.
    clicEn("frmEt1B", QStringLiteral("lblxi1(4)"));
    tras("row x(2) = 0.03", {});
    EXPECT_NE(textoDe("frmEt1B", QStringLiteral("lblWi(4)")), blanco);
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
    EXPECT_NE(textoDe("frmEt1B", QStringLiteral("lblWi(10)")), blanco);
    disparar(v("frmEt1B"), QStringLiteral("tmr3"));
    EXPECT_FALSE(seVe("frmEt1B", QStringLiteral("lblExc")));
    EXPECT_TRUE(seVe("frmEt1B", QStringLiteral("lblExp(2)")));
    solucionAdelante(1);

    etapaBien(2);
    clicEn("frmEt2B", QStringLiteral("lblxi1(8)"));
    tras("graph of x(3) = 0.07", {});
    clicEn("frmEt2B", nombre("lblPunto", puntoMasAlto("frmEt2B")));
    tras("the highest point picked", {});
    EXPECT_EQ(textoDe("frmEt2B", QStringLiteral("lblWi(8)")), QStringLiteral("162"));
    solucionAdelante(2);

    etapaBien(3);
    clicEn("frmEt3B", QStringLiteral("lblxi1(4)"));
    tras("graph of x(F) = 0.2", {});
    clicEn("frmEt3B", nombre("lblPunto", puntoMasAlto("frmEt3B")));
    tras("the highest point picked", {});
    EXPECT_EQ(textoDe("frmEt3B", QStringLiteral("lblWi(4)")), QStringLiteral("569"));
    solucionAdelante(3);

    filasOptimas();
    clicEn("FrmOpt", QStringLiteral("cmdSuma"));
    tras("alternatives of the whole train", {{"FrmOpt", M}, {"frmResGlo", V}});
    salir("frmResGlo");
    tras("back to the global analysis", {{"FrmOpt", V}, {"frmResGlo", O}});
    EXPECT_TRUE(textoDe("FrmOpt", QStringLiteral("lblExp(1)")).contains(QStringLiteral("CORRECTO")));

    dialogos.si();
    salir("FrmOpt");
    tras("leaving example 1", {{"FrmOpt", O}, {"FrmPrinc", V}});
    EXPECT_EQ(dialogos.preguntas.back().texto, QStringLiteral("¿Desea salir del Problema No. 1?"));

    // ---- The second pass: every screen as it was left, no load runs again.
    const size_t cajas = dialogos.entradas.size();
    clicEn("FrmPrinc", QStringLiteral("cmdEje1(0)"));
    tras("Resolver Ejemplo 1 again", {{"FrmPrinc", O}, {"frmDfPb1", V}});
    EXPECT_EQ(pagina("frmDfPb1"), 7);  // handed over, never reset
    EXPECT_TRUE(seVe("frmDfPb1", QStringLiteral("lblError3")));
    adelante("frmDfPb1");
    tras("on to stage 1 again", {{"frmDfPb1", O}, {"frmEtapa1", V}});
    EXPECT_EQ(pagina("frmEtapa1"), 7);  // still on its summary: Forward hands over at once
    disparar(v("frmEtapa1"), QStringLiteral("tmrTimer"));
    adelante("frmEtapa1");
    tras("stage 1 hands over at once", {{"frmEtapa1", O}, {"frmEt1B", V}});
    // Left by Forward: reset, but still in its last phase.
    EXPECT_EQ(solucion("frmEt1B")->faseSolucion, 3);
    EXPECT_EQ(textoDe("frmEt1B", QStringLiteral("lblWi(10)")), blanco);
    solucionAdelante(1);
    EXPECT_EQ(pagina("frmEtapa2"), 7);
    adelante("frmEtapa2");
    tras("stage 2 hands over at once", {{"frmEtapa2", O}, {"frmEt2B", V}});
    solucionAdelante(2);
    adelante("frmEtapa3");
    tras("stage 3 hands over at once", {{"frmEtapa3", O}, {"frmEt3B", V}});
    EXPECT_EQ(solucion("frmEt3B")->faseSolucion, 2);  // its reset drew the stored graph
    solucionAdelante(3);
    // The picks stay; the panel asks again until a right row is picked again.
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(10)")), QStringLiteral("W*(3) = 569"));
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(1)")), QStringLiteral("W*(1) = 247"));
    EXPECT_FALSE(textoDe("FrmOpt", QStringLiteral("lblExp(1)")).contains(QStringLiteral("CORRECTO")));
    clicEn("FrmOpt", QStringLiteral("lblxi(4)"));
    tras("a right row again", {});
    EXPECT_TRUE(textoDe("FrmOpt", QStringLiteral("lblExp(1)")).contains(QStringLiteral("CORRECTO")));
    dialogos.si();
    salir("FrmOpt");
    tras("leaving example 1 again", {{"FrmOpt", O}, {"FrmPrinc", V}});
    EXPECT_EQ(dialogos.entradas.size(), cajas) << "no question asked twice";
}

TEST_F(Camino, TodoMal) {
    abrirEjemplo1();
    // True expressions: one false one ticked, then nothing.
    marcar("frmDfPb1", QStringLiteral("FV(1)"));
    adelante("frmDfPb1");
    tras("true expressions wrong", {}, 2);
    EXPECT_EQ(pagina("frmDfPb1"), 1);
    EXPECT_TRUE(seVe("frmDfPb1", QStringLiteral("lblFalse")));
    EXPECT_FALSE(marcada("frmDfPb1", QStringLiteral("FV(1)")));
    disparar(v("frmDfPb1"), QStringLiteral("tmrTrue"));
    EXPECT_FALSE(seVe("frmDfPb1", QStringLiteral("lblFalse")));
    adelante("frmDfPb1");
    tras("true expressions wrong again", {}, 1);
    EXPECT_EQ(pagina("frmDfPb1"), 2);
    for (int i = 1; i <= 12; ++i)  // the answer shown
        EXPECT_EQ(marcada("frmDfPb1", nombre("FV", i)), i == 2 || i == 4 || i == 6 || i == 7 || i == 12) << i;

    // Independent equations: the two dependent ones, then one of them.
    adelante("frmDfPb1");
    EXPECT_EQ(pagina("frmDfPb1"), 4);
    marcar("frmDfPb1", QStringLiteral("chkRel(1)"));
    marcar("frmDfPb1", QStringLiteral("chkRel(2)"));
    adelante("frmDfPb1");
    tras("equations wrong", {}, 1);
    EXPECT_EQ(pagina("frmDfPb1"), 5);
    EXPECT_TRUE(textoDe("frmDfPb1", QStringLiteral("lblError")).endsWith(QStringLiteral("No selecciono ninguno")));
    marcar("frmDfPb1", QStringLiteral("chkRel(1)"));
    adelante("frmDfPb1");
    tras("equations wrong again: no beep", {});
    EXPECT_EQ(pagina("frmDfPb1"), 6);
    EXPECT_TRUE(marcada("frmDfPb1", QStringLiteral("chkRel(3)")) && marcada("frmDfPb1", QStringLiteral("chkRel(4)")));

    // Degrees of freedom: a wrong number, then Cancel.
    dialogos.escribir(QStringLiteral("3"));
    dialogos.cancelar();
    adelante("frmDfPb1");
    tras("degrees of freedom wrong twice", {}, 2);
    EXPECT_EQ(pagina("frmDfPb1"), 7);
    EXPECT_TRUE(seVe("frmDfPb1", QStringLiteral("lblError3")));
    adelante("frmDfPb1");
    tras("on to stage 1", {{"frmDfPb1", O}, {"frmEtapa1", V}});

    for (int n = 1; n <= 3; ++n) {
        etapaMal(n);
        const QByteArray sol = QStringLiteral("frmEt%1B").arg(n).toLatin1();
        const char* s = sol.constData();
        // A graph: the lowest point, the origin, then the highest.
        clicEn(s, n == 3 ? QStringLiteral("lblxi1(4)") : QStringLiteral("lblxi1(9)"));
        const int alto = puntoMasAlto(s);
        int bajo = 1;
        for (int k = 2; k <= 20; ++k)
            if (en(s, nombre("lblPunto", k))->y() > en(s, nombre("lblPunto", bajo))->y())
                bajo = k;
        clicEn(s, nombre("lblPunto", bajo));
        tras("the lowest point", {}, 1);
        EXPECT_TRUE(seVe(s, QStringLiteral("lblFalse")));
        EXPECT_TRUE(seVe(s, QStringLiteral("shpEjes")));  // the graph stays
        clicEn(s, QStringLiteral("lblPunto(0)"));
        tras("the origin", {}, 1);
        disparar(v(s), QStringLiteral("tmrTrue"));
        EXPECT_FALSE(seVe(s, QStringLiteral("lblFalse")));
        clicEn(s, nombre("lblPunto", alto));
        tras("the highest point at last", {});
        EXPECT_FALSE(seVe(s, QStringLiteral("shpEjes")));
        // Forward, then No to the question: the screen stays as it is.
        adelante(s);
        dialogos.no();
        adelante(s);
        tras("staying on the stage", {});
        EXPECT_EQ(solucion(s)->faseSolucion, 3);
        solucionAdelante(n);
    }

    // Global analysis: a header, a wrong row, then the three right rows.
    clicEn("FrmOpt", QStringLiteral("lblxi1(0)"));
    tras("a header row", {}, 1);
    clicEn("FrmOpt", QStringLiteral("lblFi(5)"));
    tras("a wrong row", {}, 1);
    EXPECT_TRUE(seVe("FrmOpt", QStringLiteral("lblFalse")));
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(1)")), QStringLiteral("W(1)"));
    filasOptimas();
    dialogos.no();
    salir("FrmOpt");
    tras("Exit answered No", {});
    dialogos.si();
    salir("FrmOpt");
    tras("leaving example 1", {{"FrmOpt", O}, {"FrmPrinc", V}});
}

TEST_F(Camino, AtrasDesdeElAnalisisGlobalHastaElEnunciado) {
    abrirEjemplo1();
    enunciadoBien();
    for (int n = 1; n <= 3; ++n) {
        etapaBien(n);
        solucionAdelante(n);
    }
    filasOptimas();

    atras("FrmOpt");
    tras("Back to stage 3", {{"FrmOpt", O}, {"frmEt3B", V}});
    atras("frmEt3B");
    tras("stage 3 reset", {});
    EXPECT_EQ(solucion("frmEt3B")->faseSolucion, 1);
    atras("frmEt3B");
    tras("Back to stage 2", {{"frmEt3B", O}, {"frmEt2B", V}});
    EXPECT_EQ(solucion("frmEt3B")->faseSolucion, 2);
    atras("frmEt2B");
    atras("frmEt2B");
    tras("Back to stage 1", {{"frmEt2B", O}, {"frmEt1B", V}});
    atras("frmEt1B");
    atras("frmEt1B");
    tras("Back to the stage-1 summary", {{"frmEt1B", O}, {"frmEtapa1", V}});
    EXPECT_EQ(pagina("frmEtapa1"), 7);
    atras("frmEtapa1");
    EXPECT_EQ(pagina("frmEtapa1"), 4);
    atras("frmEtapa1");
    EXPECT_EQ(pagina("frmEtapa1"), 1);
    atras("frmEtapa1");
    tras("stage 1 reset", {});
    EXPECT_EQ(pagina("frmEtapa1"), 0);
    EXPECT_TRUE(seVe("frmEtapa1", QStringLiteral("lblEtapa")));
    atras("frmEtapa1");
    tras("Back to the statement", {{"frmEtapa1", O}, {"frmDfPb1", V}});
    EXPECT_EQ(pagina("frmDfPb1"), 7);
    atras("frmDfPb1");
    tras("the equations quiz afresh", {});
    EXPECT_EQ(pagina("frmDfPb1"), 4);
    EXPECT_FALSE(seVe("frmDfPb1", QStringLiteral("lblError3")));
    atras("frmDfPb1");
    tras("the statement reset", {});
    EXPECT_EQ(pagina("frmDfPb1"), 0);
    dialogos.no();
    atras("frmDfPb1");
    tras("Back on the first page, No to leaving", {});
    dialogos.si();
    atras("frmDfPb1");
    tras("Back on the first page, Yes to leaving", {{"frmDfPb1", O}, {"FrmPrinc", V}});

    // Forward again: each screen as Back left it, no question asked again.
    clicEn("FrmPrinc", QStringLiteral("cmdEje1(0)"));
    tras("Resolver Ejemplo 1 again", {{"FrmPrinc", O}, {"frmDfPb1", V}});
    EXPECT_EQ(pagina("frmDfPb1"), 0);
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(marcada("frmDfPb1", nombre("FV", i))) << i;
    enunciadoBien();
    EXPECT_EQ(pagina("frmEtapa1"), 0);
    etapaBien(1, false);
    EXPECT_EQ(solucion("frmEt1B")->faseSolucion, 2);  // as Back from phase 1 left it
    solucionAdelante(1);
    EXPECT_EQ(pagina("frmEtapa2"), 7);  // Back never passed through it
    adelante("frmEtapa2");
    tras("stage 2 hands over at once", {{"frmEtapa2", O}, {"frmEt2B", V}});
    solucionAdelante(2);
    adelante("frmEtapa3");
    tras("stage 3 hands over at once", {{"frmEtapa3", O}, {"frmEt3B", V}});
    solucionAdelante(3);
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(6)")), QStringLiteral("W*(2) = 189"));
    dialogos.si();
    salir("FrmOpt");
    tras("leaving example 1", {{"FrmOpt", O}, {"FrmPrinc", V}});
}

TEST_F(Camino, SalirEnCadaPantallaYVolver) {
    abrirEjemplo1();
    // The statement, left on its second quiz: reset to its first page.
    for (int i : {2, 4, 6, 7, 12})
        marcar("frmDfPb1", nombre("FV", i));
    adelante("frmDfPb1");
    adelante("frmDfPb1");
    EXPECT_EQ(pagina("frmDfPb1"), 4);
    dialogos.si();
    salir("frmDfPb1");
    tras("leaving from the statement", {{"frmDfPb1", O}, {"FrmPrinc", V}});
    clicEn("FrmPrinc", QStringLiteral("cmdEje1(0)"));
    tras("Resolver Ejemplo 1 again", {{"FrmPrinc", O}, {"frmDfPb1", V}});
    EXPECT_EQ(pagina("frmDfPb1"), 0);
    EXPECT_FALSE(marcada("frmDfPb1", QStringLiteral("FV(2)")));
    enunciadoBien();

    // frmEtapa1 closed through its title bar on its first question: reset to page 0.
    dialogos.escribir(QStringLiteral("1"));
    disparar(v("frmEtapa1"), QStringLiteral("tmrTimer"));
    derecho("frmEtapa1");
    EXPECT_EQ(pagina("frmEtapa1"), 1);
    dialogos.si();
    cerrarPorTitulo(v("frmEtapa1"));
    tras("closing stage 1", {{"frmEtapa1", O}, {"FrmPrinc", V}});
    EXPECT_EQ(pagina("frmEtapa1"), 0);
    clicEn("FrmPrinc", QStringLiteral("cmdEje1(0)"));
    tras("the statement on its last page", {{"FrmPrinc", O}, {"frmDfPb1", V}});
    EXPECT_EQ(pagina("frmDfPb1"), 7);
    adelante("frmDfPb1");
    tras("stage 1 again", {{"frmDfPb1", O}, {"frmEtapa1", V}});
    EXPECT_TRUE(seVe("frmEtapa1", QStringLiteral("lblEtapa")));  // as its reset shows it
    etapaBien(1, false);

    // frmEt1B left with a row filled: reset, the row blank again.
    clicEn("frmEt1B", QStringLiteral("lblxi1(4)"));
    EXPECT_NE(textoDe("frmEt1B", QStringLiteral("lblWi(4)")), blanco);
    dialogos.si();
    salir("frmEt1B");
    tras("leaving from stage 1's solution", {{"frmEt1B", O}, {"FrmPrinc", V}});
    clicEn("FrmPrinc", QStringLiteral("cmdEje1(0)"));
    adelante("frmDfPb1");
    adelante("frmEtapa1");
    tras("stage 1's solution again", {{"FrmPrinc", O}, {"frmEt1B", V}});
    EXPECT_EQ(textoDe("frmEt1B", QStringLiteral("lblWi(4)")), blanco);
    EXPECT_EQ(solucion("frmEt1B")->faseSolucion, 2);
    solucionAdelante(1);

    // frmEtapa2 left before its stage-order question came: the question waits
    // for the screen's next showing; the reset put up the first question.
    dialogos.si();
    salir("frmEtapa2");
    tras("leaving from stage 2 before its question", {{"frmEtapa2", O}, {"FrmPrinc", V}});
    EXPECT_EQ(pagina("frmEtapa2"), 1);
    disparar(v("frmEtapa2"), QStringLiteral("tmrTimer"));  // hidden: no question
    tras("stage 2 hidden: no question", {});
    clicEn("FrmPrinc", QStringLiteral("cmdEje1(0)"));
    adelante("frmDfPb1");
    adelante("frmEtapa1");
    tras("stage 1's solution once more", {{"FrmPrinc", O}, {"frmEt1B", V}});
    solucionAdelante(1);
    etapaBien(2);

    // The alternatives window closed through its title bar is its Exit; the
    // solution screen of stage 2 closed through its title bar, answered No, stays.
    dialogos.no();
    cerrarPorTitulo(v("frmEt2B"));
    tras("closing stage 2's solution, No", {});
    solucionAdelante(2);
    etapaBien(3);
    solucionAdelante(3);
    filasOptimas();
    clicEn("FrmOpt", QStringLiteral("cmdSuma"));
    tras("alternatives of the whole train", {{"FrmOpt", M}, {"frmResGlo", V}});
    cerrarPorTitulo(v("frmResGlo"));
    tras("closing the alternatives", {{"FrmOpt", V}, {"frmResGlo", O}});

    // The global analysis closed through its title bar; coming back keeps the picks.
    dialogos.si();
    cerrarPorTitulo(v("FrmOpt"));
    tras("closing the global analysis", {{"FrmOpt", O}, {"FrmPrinc", V}});
    clicEn("FrmPrinc", QStringLiteral("cmdEje1(0)"));
    adelante("frmDfPb1");
    tras("stage 1 on its summary", {{"FrmPrinc", O}, {"frmEtapa1", V}});
    for (int n = 1; n <= 3; ++n) {
        const QByteArray e = QStringLiteral("frmEtapa%1").arg(n).toLatin1();
        const QByteArray s = QStringLiteral("frmEt%1B").arg(n).toLatin1();
        adelante(e.constData());
        tras("handed over at once", {{e.constData(), O}, {s.constData(), V}});
        solucionAdelante(n);
    }
    EXPECT_EQ(textoDe("FrmOpt", QStringLiteral("lblFig1(6)")), QStringLiteral("W*(2) = 189"));
    dialogos.si();
    salir("FrmOpt");
    tras("leaving example 1", {{"FrmOpt", O}, {"FrmPrinc", V}});
}

// A student quicker than the stage-order question: the question waits while its
// screen is out of view and comes, once, when the screen is in view again; a
// question page that shows its mark first takes the question's place for good.
TEST_F(Camino, ElEstudianteSeAdelantaALaPreguntaDeEtapa) {
    abrirEjemplo1();
    enunciadoBien();
    atras("frmEtapa1");
    tras("Back to the statement before the question", {{"frmEtapa1", O}, {"frmDfPb1", V}});
    adelante("frmDfPb1");
    tras("stage 1 again", {{"frmDfPb1", O}, {"frmEtapa1", V}});
    EXPECT_EQ(dialogos.entradas.size(), 1u);  // only the statement's
    etapaBien(1);
    solucionAdelante(1);

    // On frmEtapa2 the student answers the first question before the stage-order one.
    derecho("frmEtapa2");
    EXPECT_EQ(pagina("frmEtapa2"), 1);
    marcar("frmEtapa2", QStringLiteral("optFun(4)"));
    derecho("frmEtapa2");
    tras("stage 2: objective function first", {{"frmEtapa2", M}, {"frmRes_2", V}});
    salir("frmRes_2");
    tras("back from the alternatives", {{"frmEtapa2", V}, {"frmRes_2", O}});
    EXPECT_EQ(pagina("frmEtapa2"), 3);
    disparar(v("frmEtapa2"), QStringLiteral("tmrTimer"));
    tras("no stage-order question on stage 2", {});
    EXPECT_EQ(pagina("frmEtapa2"), 3);
    EXPECT_EQ(dialogos.entradas.size(), 2u);
}

}  // namespace
