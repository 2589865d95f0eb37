// The screen's timers and the blink button. The steps, picks and checks only
// leave requests in state values; the timers act on them at their next tick:
// the blink start chooses the blink pattern from the level (`cmdTin`), the
// two blink timers alternate the frames of the cells still to be picked (and
// show [Sumar] or [Ok]), the panel takes its look once per request, the level
// timer shows the objective picture of a choice, the mark timer hides the
// mark, and the column pictures of the optimal train follow its done marks.
#include "pantalla_programa.h"

#include "botones.h"
#include "trazos.h"

#include <cmath>

namespace {

const QString notaSubOptimos = QStringLiteral("NOTA: Una vez elegidos todos los subóptimos haga click en [Ok].");
const QString notaSeleccionados = QStringLiteral("NOTA: Una vez seleccionados hacer click en [Ok].");

const QString pistas[5] = {
    {},
    QStringLiteral("muestra la función objetivo particular para el 1er. nivel "),
    QStringLiteral("muestra la función objetivo particular para el 2do. nivel "),
    QStringLiteral("muestra la función objetivo particular para el 3er. nivel "),
    QStringLiteral("muestra la función objetivo particular para el 4to. y final nivel "),
};

// The blink state of each level value: the choice levels write a note and ask for their picture.
struct Arranque {
    double nivel;
    int estado;
    const QString* nota;
};
const Arranque arranques[] = {
    {0, 0, nullptr},  {1, 2, &notaSubOptimos}, {2, 3, nullptr}, {2.5, 4, &notaSubOptimos}, {3, 5, nullptr},
    {3.5, 6, &notaSubOptimos}, {4, 7, nullptr}, {4.5, 8, &notaSubOptimos}, {5, 9, &notaSeleccionados},
};

bool esSecuencia(int k) { return k == 3 || k == 5 || k == 7; }

}  // namespace

// ---- Blink start ----------------------------------------------------------------------

void PantallaPrograma::cmdTin_Click() {
    for (const Arranque& a : arranques) {
        if (a.nivel != nivel)
            continue;
        if (a.nota) {
            lblExp->show();
            lblExp->ponerTexto(textoPanel + lineaVacia + *a.nota);
            mostrarObjetivo = 1;
        }
        if (a.estado == 9)
            hechos[15] = 15;  // the top column of the train counts as found
        estadoParpadeo = a.estado;
        return;
    }
}

// ---- Timers -----------------------------------------------------------------------------

void PantallaPrograma::tickTimer() {
    columnas();
    if (estadoParpadeo == 1)
        cmdTin_Click();
    if (aplicarAspecto == 1) {
        const bool aplicado = ::aplicarAspecto(paneles.front(), paletaFondo);
        if (!v_.reglas.aspectoTerminaTick || aplicado)
            aplicarAspecto = 0;
        if (v_.reglas.aspectoTerminaTick && aplicado)
            return;
    }
    const double e = estadoParpadeo;
    if (e >= 2 && e <= 9 && e == std::floor(e)) {
        fase(int(e), true);
        estadoParpadeo = e + 0.5;
    }
}

void PantallaPrograma::tick3() {
    columnas();
    tareaAviso1();
    const double e = estadoParpadeo;
    if (e >= 2.5 && e <= 9.5 && e != std::floor(e)) {
        fase(int(e), false);
        estadoParpadeo = std::floor(e);
    }
}

void PantallaPrograma::tickNivel() {
    if (mostrarObjetivo != 1)
        return;
    if (nivelObjetivo >= 1 && nivelObjetivo <= 4) {
        for (int k = 1; k <= 4; ++k)
            imgObj_[k]->setVisible(k == nivelObjetivo);
        lblExp->ponerTexto(lblExp->texto() + QStringLiteral(" En la parte superior se ") + pistas[nivelObjetivo] +
                           QStringLiteral("optimización"));
        mostrarObjetivo = 0;
    } else if (nivelObjetivo == 0 || nivelObjetivo == 5) {
        for (int k = 1; k <= 4; ++k)
            imgObj_[k]->hide();  // the request stays until a choice names its picture
    }
}

// ---- Blink phases ----------------------------------------------------------------------------

// The cells that blink in blink state k (2 to 9).
template <class F>
void PantallaPrograma::paraCandidatos(int k, F f) const {
    auto rango = [&](auto celda, int desde, int hasta) {
        for (int i = desde; i <= hasta; ++i)
            f(celda(i));
    };
    auto cte = [this](int i) { return lblCte(i); };
    auto sec = [this](int i) { return lblSec(i); };
    switch (k) {
    case 2: rango(cte, 1, 4); break;
    case 3: rango(cte, 1, 16); break;
    case 4: rango(sec, 1, 6); break;
    case 5:
        for (int s : {secSubOptimoABC(), secSubOptimoBCD(), secSubOptimoCDE()})
            f(lblSec(s));
        rango(cte, 1, 4);
        rango(cte, 11, 16);
        break;
    case 6: rango(sec, 7, 12); break;
    case 7:
        for (int s : {secSubOptimoABC(), secSubOptimoBCD(), secSubOptimoCDE(), secSubOptimoABCD(),
                      secSubOptimoBCDE()})
            f(lblSec(s));
        rango(cte, 1, 4);
        rango(cte, 17, 20);
        break;
    case 8: rango(sec, 13, 16); break;
    case 9: rango([this](int i) { return lblISep(i); }, 1, 20); break;
    default: break;
    }
}

// One half of the blink of state k: the first (panel timer) or the second (notice timer).
void PantallaPrograma::fase(int k, bool primera) {
    // A sequence step shows [Sumar]; a choice shows [Ok] (its second half leaves
    // the buttons as they are, but on the choice of the optimum).
    if (esSecuencia(k)) {
        cmdOK->hide();
        cmdTin->hide();
        cmdSuma->show();
    } else if (primera || k == 8) {
        cmdSuma->hide();
        cmdTin->hide();
        cmdOK->show();
    }
    // The sequence being formed blinks on the steps of two and four columns.
    if (k == 3 || k == 7)
        lblSec(secActual).visible(!primera);
    else if (k == 5)
        lblSec(secActual).mostrar();
    // Frames on in the first half and off in the second, or the other way round.
    const bool borde = (k == 5 || k == 7 || k == 9) ? !primera : primera;
    const bool negrita = k == 2 || k == 4 || k == 6 || k == 8;
    paraCandidatos(k, [&](const Celda& c) {
        c.borde(borde);
        if (negrita)
            c.negrita(true);
    });
    marcarHechos(k);
}

// The cells already picked on a choice keep the colours of their pick through every half.
void PantallaPrograma::marcarHechos(int k) {
    auto hecho = [this](int j) { return hechos[j] == j; };
    switch (k) {
    case 2: {
        static constexpr int pares[] = {0, 16, 13, 15, 18};
        for (int e = 1; e <= 4; ++e)
            if (hecho(e))
                lblCte(elementos[e]).par(pares[e]).negrita(true).borde(true);
        break;
    }
    case 4:
        for (auto [j, s] : {std::pair{5, secSubOptimoABC()}, {6, secSubOptimoBCD()}, {7, secSubOptimoCDE()}})
            if (hecho(j))
                lblSec(s).par(13).negrita(true).borde(true);
        break;
    case 6:
        for (auto [j, s] : {std::pair{10, secSubOptimoABCD()}, {11, secSubOptimoBCDE()}})
            if (hecho(j))
                lblSec(s).par(18).negrita(true).borde(true);
        break;
    case 8:
        if (hecho(14))
            lblSec(secOptimoGlobal()).par(18).negrita(true).borde(true);
        break;
    case 9:
        lblISep(secuenciaOptimaISep(1)).par(11);
        for (int j = 1; j <= 4; ++j)
            if (hecho(14 + j)) {
                lblISep(secuenciaOptimaISep(j)).par(11).negrita(true).borde(true);
                lblCte(secuenciaOptimaCte(j)).par(10);
                lblSec(secuenciaOptimaSec(j)).par(10);  // a two-component column has none
            }
        break;
    default: break;
    }
}

// ---- Column pictures --------------------------------------------------------------------------

// Each separation of the optimal train found shows its column; all four found,
// the whole train takes their place.
void PantallaPrograma::columnas() {
    bool todas = true;
    for (int i = 1; i <= 4; ++i)
        todas = todas && hechos[14 + i] == 14 + i;
    for (const Tren& t : trenes_) {
        if (!t.prueba(presion))
            continue;
        for (int i = 1; i <= 4; ++i)
            if (Imagen* pieza = t.piezas[5 - i]) {
                if (todas)
                    pieza->hide();
                else if (hechos[14 + i] == 14 + i)
                    pieza->show();
            }
        if (todas && t.piezas[0])
            t.piezas[0]->show();
    }
}
