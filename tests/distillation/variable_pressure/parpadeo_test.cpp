// The timers on the variable-pressure screen: the panel timer that ends its
// tick once it has applied a look (so [Ok] shows at the second tick), the
// level picture, the column pictures of its one train, and the pressure cells
// that follow the blinking of the global analysis.
#include "presion_variable_prueba.h"

namespace {

using namespace esperadoVariable;

TEST_F(PruebaPresionVariable, ElPrimerTickAplicaElAspectoYElSegundoMuestraOk) {
    auto* w = abrir();
    const QString paso1 = w->textoPanel;
    disparar(w, "tmrTimer");
    // The blink starts and the panel takes the question look; the tick ends there.
    EXPECT_EQ(w->estadoParpadeo, 2);
    EXPECT_EQ(w->aplicarAspecto, 0);
    EXPECT_EQ(tinta(w, "lblExp"), w->paletaFondo[15]);
    EXPECT_TRUE(controlDe(w, "lblExp")->cursiva());
    EXPECT_EQ(textoDe(w, "lblExp"),
              paso1 + LV + QStringLiteral("NOTA: Una vez elegidos todos los subóptimos haga click en [Ok]."));
    EXPECT_FALSE(seVe(w, "cmdOK"));
    EXPECT_FALSE(w->lblCte(1).etiqueta()->negrita());
    disparar(w, "tmrTimer");
    EXPECT_TRUE(seVe(w, "cmdOK"));
    EXPECT_EQ(w->estadoParpadeo, 2.5);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(controlDe(w, cte(i))->negrita()) << i;
    // The level picture and its hint, once.
    disparar(w, "tmrNivel", 2);
    EXPECT_TRUE(seVe(w, "imgObj(1)"));
    EXPECT_TRUE(textoDe(w, "lblExp").endsWith(
        QStringLiteral("[Ok]. En la parte superior se muestra la función objetivo particular para el 1er. nivel "
                       "optimización")));
}

TEST_F(PruebaPresionVariable, UnPedidoSinAspectoQuedaPendienteYElTickSigue) {
    auto* w = abrir();
    disparar(w, "tmrTimer", 2);
    // Frame hidden and border off name no look: the request waits, the blink goes on.
    w->aplicarAspecto = 1;
    w->lblExp->ponerBorde(false);
    const double antes = w->estadoParpadeo;
    disparar(w, "tmr3");
    disparar(w, "tmrTimer");
    EXPECT_EQ(w->aplicarAspecto, 1);
    EXPECT_EQ(w->estadoParpadeo, antes);  // 2.5 -> 2 (tmr3) -> 2.5 (tmrTimer)
}

TEST_F(PruebaPresionVariable, ElTrenSeArmaConLasPiezasDeImgCol1) {
    auto* w = abrir();
    irAlPaso(w, 21);
    auto piezas = [&] {
        std::vector<int> vistas;
        for (int k = 0; k <= 5; ++k)
            if (seVe(w, QStringLiteral("imgCol1(%1)").arg(k)))
                vistas.push_back(k);
        return vistas;
    };
    disparar(w, "tmrTimer");  // the blink starts; ABCD/E counts as found
    disparar(w, "tmr3");
    EXPECT_EQ(piezas(), std::vector<int>{4});
    // The objective pictures give way on the global analysis.
    disparar(w, "tmrNivel");
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(seVe(w, QStringLiteral("imgObj(%1)").arg(k))) << k;
    clic(en(w, isep(3)));  // C/D
    disparar(w, "tmrTimer");
    EXPECT_EQ(piezas(), (std::vector<int>{2, 4}));
    // The found separations: name purple, cost (and sequence) teal, pressure dark red.
    disparar(w, "tmrTrue");
    for (int c : {20, 3}) {
        EXPECT_EQ(fondo(w, cte(c)), w->paletaFondo[10]) << c;
        EXPECT_EQ(fondo(w, pop(c)), w->paletaFondo[4]) << c;
    }
    EXPECT_EQ(fondo(w, sec(16)), w->paletaFondo[10]);
    EXPECT_EQ(fondo(w, pop(12)), w->paletaFondo[20]);
    clic(en(w, isep(11)));
    clic(en(w, isep(1)));
    disparar(w, "tmr3");
    EXPECT_EQ(piezas(), std::vector<int>{0});
    ok(w);
    EXPECT_EQ(piezas(), std::vector<int>{5});
}

}  // namespace
