// Whole problems, from the pressure choice to the start screen again: right
// picks with the buttons, right picks with the right button in place of every
// button, and a student wrong four times on every step.
#include "programa_prueba.h"

namespace {

const QColor rojoCaja(255, 0, 0);

class Problema : public PruebaPrograma {
protected:
    QColor fondoSec(frmPrDn2I* w, int s) { return controlDe(w, sec(s))->colorFondo(); }

    // Walks a problem with right picks, checking each sequence's cost as
    // [Sumar] reveals it, the sub-optima and the optimum [Ok] takes, and the train.
    void resolver(int presion, Pulsar modo) {
        auto* w = problema(presion);
        const esperados::Celdas& c = esperados::celdas[presion - 1];
        for (int i = 0; i < 80 && w->pagina != 22; ++i) {
            const double antes = w->pagina;
            const int s = w->secActual;
            const bool secuencia = w->nivel == 2 || w->nivel == 3 || w->nivel == 4;
            pasoCorrecto(w, presion, modo);
            if (secuencia && w->pagina != antes) {  // summed: its cost, readable
                EXPECT_EQ(textoDe(w, sec(s)), QString::number(esperados::secuencias[presion - 1][s - 1])) << s;
                EXPECT_NE(fondoSec(w, s), rojoCaja) << s;
            }
            if (antes == 8.5) {  // the three level-2 sub-optima taken, in green
                for (int k : {c.abc, c.bcd, c.cde})
                    EXPECT_EQ(fondoSec(w, k), w->paletaFondo[13]) << k;
            }
            if (antes == 15.5) {
                for (int k : {c.abcd, c.bcde})
                    EXPECT_EQ(fondoSec(w, k), w->paletaFondo[16]) << k;
            }
            if (antes == 20.5) {
                EXPECT_EQ(fondoSec(w, c.optimo), w->paletaFondo[18]);
            }
        }
        ASSERT_EQ(w->pagina, 22);
        // The train found, the top column's cost in teal.
        const esperados::Tren& tren = esperados::trenes[presion - 1];
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(w->secuenciaOptimaISep(k + 1), tren.nombres[k]);
            EXPECT_EQ(w->secuenciaOptimaCte(k + 1), tren.costos[k]);
            EXPECT_EQ(w->secuenciaOptimaSec(k + 1), tren.secuencias[k]);
        }
        EXPECT_EQ(fondo(w, cte(tren.costos[0])), QColor(0, 128, 128));
        EXPECT_EQ(w->avance, 2);
        // Forward: the start screen, offering the summary.
        pasoCorrecto(w, presion, modo);
        EXPECT_EQ(w->pagina, 0);
        EXPECT_TRUE(seVe(w, "cmdTotal"));
    }
};

TEST_F(Problema, CadaPresionHastaElFinalConLosBotones) {
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        resolver(p, Pulsar::Botones);
    }
}

TEST_F(Problema, CadaPresionHastaElFinalConElBotonDerecho) {
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        resolver(p, Pulsar::Derecho);
    }
}

// A student wrong four times on every step: the screen completes each step
// and no step is skipped.
TEST_F(Problema, CuatroErroresEnCadaPasoLlegaAlPaso21) {
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        auto* w = problema(p);
        const esperados::Celdas& c = esperados::celdas[p - 1];
        std::vector<double> abiertos;
        auto equivocadas = [&](const QString& prefijo, int hasta, const std::vector<int>& derechas) {
            std::vector<int> v;
            for (int i = 1; i <= hasta && v.size() < 4; ++i)
                if (std::find(derechas.begin(), derechas.end(), i) == derechas.end() &&
                    visible(buscar(w, QStringLiteral("%1(%2)").arg(prefijo).arg(i))))
                    v.push_back(i);
            while (v.size() < 4)
                v.push_back(v.front());
            for (int i : v)
                clic(en(w, QStringLiteral("%1(%2)").arg(prefijo).arg(i)));
        };
        for (int i = 0; i < 60 && w->pagina != 21.5; ++i) {
            const double pag = w->pagina;
            if (pag == 1) {
                pasoCorrecto(w, p, Pulsar::Botones);  // step 1 has no wrong cell in view
            } else if (pag == 2 || pag == 9 || pag == 16 || pag == 20 || pag == 21) {
                clic(w->cmdAdel);
            } else if (pag == 8.5) {
                equivocadas(QStringLiteral("lblSec"), 6, {c.abc, c.bcd, c.cde});
            } else if (pag == 15.5) {
                equivocadas(QStringLiteral("lblSec"), 12, {c.abcd, c.bcde});
            } else if (pag == 20.5) {
                equivocadas(QStringLiteral("lblSec"), 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, c.optimo});
                EXPECT_EQ(w->optimoElegido, 1);
                EXPECT_TRUE(w->cmdOK_Click());
            } else {
                const Partes pt = partes(w->secActual);
                equivocadas(QStringLiteral("lblCte"), 20, pt.costos);
            }
            if (abiertos.empty() || abiertos.back() != w->pagina)
                abiertos.push_back(w->pagina);
        }
        const std::vector<double> esperado = {1,    2,    2.5,  3.5,  4.5,  5.5,  6.5,  7.5, 8.5, 9,
                                              9.5,  10.5, 11.5, 12.5, 13.5, 14.5, 15.5, 16,  16.5, 17.5,
                                              18.5, 19.5, 20,   20.5, 21,   21.5};
        EXPECT_EQ(abiertos, std::vector<double>(esperado.begin() + 1, esperado.end()));
        // The global analysis: four wrong picks show the train; the student still picks it.
        for (int n = 5; n <= 8; ++n)
            if (n != esperados::trenes[p - 1].nombres[2] && n != esperados::trenes[p - 1].nombres[1])
                clic(en(w, isep(n)));
        while (w->errores < 4)
            clic(en(w, isep(9)));
        EXPECT_EQ(w->pagina, 21.5);
        EXPECT_FALSE(w->cmdOK_Click());
        for (int n : esperados::trenes[p - 1].nombres)
            clic(en(w, isep(n)));
        EXPECT_TRUE(w->cmdOK_Click());
        EXPECT_EQ(w->pagina, 22);
    }
}

}  // namespace
