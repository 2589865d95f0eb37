// The pieces of the roads of example 2: the statement and formulation, the
// programme screens step by step (right, or wrong at every try), and the
// levels of the suboptimisation screen.
#include "camino.h"

#include "pantalla_programa.h"

#include <algorithm>
#include <cmath>

namespace {

bool entero(double v) { return v == std::floor(v); }

const char* const botonesPresion[6] = {"", "cmdIso6", "cmdIso8", "cmdIsoA10", "cmdIsoA12", "cmdIsoA15"};

// The suboptimisation grid: the row (pressure 1..5) of the cheapest cost of
// each column of each level, read off the cost table by hand; 10.0 atm (row 3)
// is never the cheapest.
constexpr int columnasNivel[5] = {0, 4, 6, 6, 4};
constexpr int filaCorrecta[5][7] = {
    {}, {0, 5, 2, 1, 1}, {0, 5, 2, 2, 1, 1, 1}, {0, 5, 2, 1, 1, 1, 1}, {0, 5, 2, 1, 1},
};
constexpr int filaEquivocada = 3;

QString celdaRejilla(int fila, int columna) { return QStringLiteral("lblICCol_%1(%2)").arg(fila).arg(columna); }

}  // namespace

PantallaPrograma* Camino::programa(const char* id) const {
    auto* p = qobject_cast<PantallaPrograma*>(v(id));
    EXPECT_NE(p, nullptr) << id;
    return p;
}

void Camino::hastaElPrograma() {
    for (int pag = 2; pag <= 5; ++pag) {
        derecho("frmDfPb2");
        EXPECT_EQ(pagina("frmDfPb2"), pag);
    }
    tras("the four levels of the statement", {});
    derecho("frmDfPb2");
    tras("on to the formulation", {{"frmDfPb2", O}, {"frmPlant2", V}});
    dialogos.escribir(QStringLiteral("4"));
    dialogos.escribir(QStringLiteral("14"));
    adelante("frmPlant2");
    tras("the two questions answered right", {});
    EXPECT_EQ(pagina("frmPlant2"), 11);
    adelante("frmPlant2");
    tras("on to the programme", {{"frmPlant2", O}, {"frmPrDn2I", V}});
    EXPECT_EQ(pagina("frmPrDn2I"), 0);
}

void Camino::abrirProblema(int presion) {
    clicEn("frmPrDn2I", QStringLiteral("cmdIso"));
    tras("Problema Isobárico", {});
    EXPECT_EQ(pagina("frmPrDn2I"), 1);
    clicEn("frmPrDn2I", QLatin1String(botonesPresion[presion]));
    tras("a pressure: step 1", {});
    EXPECT_EQ(pagina("frmPrDn2I"), 1);
    EXPECT_TRUE(seVe("frmPrDn2I", QStringLiteral("lblCte(1)")));
}

Camino::Respuestas Camino::enPresion(int presion) {
    return {esperados::celdas[presion - 1], esperados::trenes[presion - 1].nombres};
}

Camino::Respuestas Camino::aPresionVariable() {
    // Every column at its cheapest pressure: sub-optima 2, 4, 6, 7, 12; the
    // optimum ABCD/E + AB/CD (cell 16), 585498; the train ABCD/E, AB/CD, C/D, A/B.
    return {{2, 4, 6, 7, 12, 16}, {20, 11, 3, 1}};
}

void Camino::pasoBien(const char* id, const Respuestas& r, bool botones) {
    PantallaPrograma* w = programa(id);
    if (!w)
        return;
    const double p = w->pagina;
    auto pulsar = [&](QWidget* boton) {
        if (!botones)
            return derecho(id);
        // [Sumar] and [Ok] come into view with the blinking of their step.
        for (int i = 0; i < 3 && !boton->isVisible(); ++i) {
            disparar(w, QStringLiteral("tmrTimer"));
            if (!boton->isVisible())
                disparar(w, QStringLiteral("tmr3"));
        }
        clic(boton);
    };
    auto elegir = [&](const char* arreglo, int i) { clicEn(id, nombre(arreglo, i)); };
    if (p == 1) {
        for (int i = 1; i <= 4; ++i)
            elegir("lblCte", i);
        pulsar(w->cmdOK);
    } else if (entero(p)) {
        if (botones)
            adelante(id);
        else
            derecho(id);
    } else if (p == 8.5 || p == 15.5) {
        for (int m : p == 8.5 ? std::vector<int>{1, 2, 3} : std::vector<int>{4, 5})
            elegir("lblSec", r.celdas.mezcla(m));
        pulsar(w->cmdOK);
    } else if (p == 20.5) {
        elegir("lblSec", r.celdas.optimo);  // the right pick presses [Ok] itself
    } else if (p == 21.5) {
        for (int n : r.tren)
            elegir("lblISep", n);
        pulsar(w->cmdOK);
    } else {
        const esperados::Partes partes = esperados::partes(w->secActual);
        for (int c : partes.costos)
            elegir("lblCte", c);
        if (partes.mezcla)
            elegir("lblSec", r.celdas.mezcla(partes.mezcla));
        pulsar(w->cmdSuma);
    }
    tras(QStringLiteral("right on %1 at %2").arg(QLatin1String(id)).arg(p).toUtf8().constData(), {});
}

void Camino::pasoMal(const char* id, const Respuestas& r) {
    PantallaPrograma* w = programa(id);
    if (!w)
        return;
    const double p = w->pagina;
    const QByteArray paso = QStringLiteral("wrong on %1 at %2").arg(QLatin1String(id)).arg(p).toUtf8();
    // Four wrong picks among the cells of an array in view, `derechas` left out
    // (the first one again where fewer are wrong).
    auto equivocadas = [&](const char* arreglo, int desde, int hasta, const std::vector<int>& derechas) {
        std::vector<int> malas;
        for (int i = desde; i <= hasta && malas.size() < 4; ++i)
            if (std::find(derechas.begin(), derechas.end(), i) == derechas.end() && seVe(id, nombre(arreglo, i)))
                malas.push_back(i);
        ASSERT_FALSE(malas.empty()) << paso.constData();
        while (malas.size() < 4)
            malas.push_back(malas.front());
        for (int i : malas)
            clicEn(id, nombre(arreglo, i));
    };
    auto demasiadoPronto = [&] {
        derecho(id);  // [Sumar] or [Ok] before anything is picked
        EXPECT_TRUE(seVe(id, QStringLiteral("lblExc"))) << paso.constData();
    };

    if (p == 1) {
        // Step 1 has no wrong cell in view: [Ok] too early, then the four right picks.
        demasiadoPronto();
        tras(paso.constData(), {});
        return pasoBien(id, r, false);
    }
    if (entero(p)) {
        // A choice the screen completed leaves no done marks for the right
        // button to move on by: the student clicks Forward.
        adelante(id);
        return tras(paso.constData(), {});
    }
    if (p == 8.5 || p == 15.5) {
        demasiadoPronto();
        const std::vector<int> derechas = p == 8.5 ? std::vector<int>{r.celdas.abc, r.celdas.bcd, r.celdas.cde}
                                                   : std::vector<int>{r.celdas.abcd, r.celdas.bcde};
        equivocadas("lblSec", 1, p == 8.5 ? 6 : 12, derechas);  // the fourth presses [Ok]
    } else if (p == 20.5) {
        equivocadas("lblSec", 13, 16, {r.celdas.optimo});  // the fourth chooses the optimum
        tras(paso.constData(), {}, 8);
        derecho(id);  // [Ok] is left to the student
        return tras(paso.constData(), {});
    } else if (p == 21.5) {
        equivocadas("lblISep", 1, 20, {r.tren.begin(), r.tren.end()});  // the fourth shows the train
        tras(paso.constData(), {}, 8);
        return pasoBien(id, r, false);  // which the student still picks
    } else {
        demasiadoPronto();
        tras(paso.constData(), {}, 1);  // a refused [Sumar] beeps once
        equivocadas("lblCte", 1, 20, esperados::partes(w->secActual).costos);  // the fourth completes it
    }
    tras(paso.constData(), {}, 8);
}

std::vector<double> Camino::hastaElFinal(const char* id, const Respuestas& r, bool botones, bool bien) {
    std::vector<double> vistas;
    PantallaPrograma* w = programa(id);
    if (!w)
        return vistas;
    vistas.push_back(w->pagina);
    for (int i = 0; i < 40 && w->pagina != 22; ++i) {
        if (bien)
            pasoBien(id, r, botones);
        else
            pasoMal(id, r);
        if (vistas.back() != w->pagina)
            vistas.push_back(w->pagina);
    }
    EXPECT_EQ(w->pagina, 22) << id;
    return vistas;
}

const std::vector<double>& Camino::paginasDeUnProblema() {
    static const std::vector<double> p = {1,    2,    2.5,  3.5,  4.5,  5.5,  6.5,  7.5,  8.5,  9,
                                          9.5,  10.5, 11.5, 12.5, 13.5, 14.5, 15.5, 16,   16.5, 17.5,
                                          18.5, 19.5, 20,   20.5, 21,   21.5, 22};
    return p;
}

QStringList Camino::trenesEnVista(const char* id) const {
    QStringList r;
    for (const Imagen* i : v(id)->findChildren<Imagen*>())
        if (i->objectName().startsWith(QStringLiteral("imgCol")) && !i->isHidden())
            r << i->objectName();
    r.sort();
    return r;
}

void Camino::nivelBien(int n) {
    for (int c = 1; c <= columnasNivel[n]; ++c)
        clicEn("frmPrDnM1", celdaRejilla(filaCorrecta[n][c], c));
    tras(QStringLiteral("level %1 picked right").arg(n).toUtf8().constData(), {});
    EXPECT_TRUE(seVe("frmPrDnM1", QStringLiteral("lbltrue")));
    EXPECT_TRUE(seVe("frmPrDnM1", QStringLiteral("LBLEXC")));
    EXPECT_EQ(textoDe("frmPrDnM1", QStringLiteral("LBLEXC")),
              QStringLiteral("Observa los resultados, y espera unos segundos"));
}

void Camino::nivelMal(int n) {
    for (int c = 1; c <= columnasNivel[n]; ++c)
        clicEn("frmPrDnM1", celdaRejilla(filaEquivocada, c));
    // A wrong pick beeps once and changes nothing else.
    tras(QStringLiteral("level %1 picked wrong").arg(n).toUtf8().constData(), {}, columnasNivel[n]);
    EXPECT_TRUE(seVe("frmPrDnM1", QStringLiteral("lblfalse")));
    EXPECT_FALSE(seVe("frmPrDnM1", QStringLiteral("LBLEXC")));
}
