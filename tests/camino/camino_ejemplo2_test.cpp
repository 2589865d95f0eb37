// Roads through the statement and the formulation of example 2, from the
// menu to the programme screen and back to the menu.
#include "camino.h"

#include <QApplication>

namespace {

TEST_F(Camino, Ejemplo2HastaElProgramaYVuelta) {
    abrirEjemplo(2);
    for (int pag = 2; pag <= 5; ++pag) {
        derecho("frmDfPb2");
        EXPECT_EQ(pagina("frmDfPb2"), pag);
    }
    tras("the four levels", {});
    derecho("frmDfPb2");
    tras("on to the formulation", {{"frmDfPb2", O}, {"frmPlant2", V}});
    EXPECT_EQ(pagina("frmPlant2"), 1);

    dialogos.escribir(QStringLiteral("5"));
    dialogos.escribir(QString());
    dialogos.escribir(QStringLiteral("14"));
    adelante("frmPlant2");
    tras("the two questions, the first one wrong", {});
    EXPECT_EQ(pagina("frmPlant2"), 11);
    adelante("frmPlant2");
    tras("on to the programme", {{"frmPlant2", O}, {"frmPrDn2I", V}});

    // The statement over the programme, which waits minimised.
    clicEn("frmPrDn2I", QStringLiteral("cmdStop1"));
    tras("the statement again", {{"frmDfPb2", V}, {"frmPrDn2I", M}});
    EXPECT_EQ(pagina("frmDfPb2"), 5);
    // Leaving it closes it and shows the menu; the programme stays minimised.
    dialogos.si();
    salir("frmDfPb2");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tras("leaving the statement", {{"frmDfPb2", N}, {"FrmPrinc", V}});

    // The student restores the programme and leaves example 2 from it.
    registro->mostrar(QStringLiteral("frmPrDn2I"));
    tras("the programme restored", {{"frmPrDn2I", V}});
    dialogos.si();
    salir("frmPrDn2I");
    // Of the other screens it hides those that exist: the statement, closed, stays closed.
    tras("leaving example 2", {{"frmPrDn2I", O}, {"FrmPrinc", V}});

    // Back in: a new statement on page 1, the formulation still on page 11,
    // whose Forward opens the programme at once.
    clicEn("FrmPrinc", QStringLiteral("cmdEje2(0)"));
    tras("Resolver Ejemplo 2 again", {{"FrmPrinc", O}, {"frmDfPb2", V}});
    EXPECT_EQ(pagina("frmDfPb2"), 1);
    for (int pag = 2; pag <= 5; ++pag)
        adelante("frmDfPb2");
    adelante("frmDfPb2");
    tras("the formulation as it was left", {{"frmDfPb2", O}, {"frmPlant2", V}});
    EXPECT_EQ(pagina("frmPlant2"), 11);
    derecho("frmPlant2");
    tras("the programme without a question", {{"frmPlant2", O}, {"frmPrDn2I", V}});

    // Back from the programme's start screen, then Exit on the formulation.
    atras("frmPrDn2I");
    tras("back to the formulation", {{"frmPrDn2I", O}, {"frmPlant2", V}});
    dialogos.no();
    salir("frmPlant2");
    tras("Exit answered No", {});
    dialogos.si();
    salir("frmPlant2");
    // It hides every screen of the example, creating hidden those never opened.
    tras("leaving example 2 from the formulation",
         {{"frmPlant2", O}, {"FrmPrinc", V}, {"frmTotal", O}, {"frmPrDnM1", O}, {"frmPrDnM2", O}});
    EXPECT_EQ(pagina("frmPlant2"), 1);

    // The statement was only hidden: it shows on page 5; its Back on page 1 leaves.
    clicEn("FrmPrinc", QStringLiteral("cmdEje2(0)"));
    tras("Resolver Ejemplo 2 a third time", {{"FrmPrinc", O}, {"frmDfPb2", V}});
    EXPECT_EQ(pagina("frmDfPb2"), 5);
    for (int i = 0; i < 4; ++i)
        atras("frmDfPb2");
    EXPECT_EQ(pagina("frmDfPb2"), 1);
    dialogos.si();
    atras("frmDfPb2");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tras("Back on page 1 leaves", {{"frmDfPb2", N}, {"FrmPrinc", V}});
}

}  // namespace
