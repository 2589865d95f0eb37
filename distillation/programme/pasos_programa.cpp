// The step procedures: each sets the screen up for its step (which cells,
// titles and texts show, in which colours) and writes the state values that
// the picks, [Sumar], [Ok] and the timers then read. A step judges nothing and
// computes nothing, and writes `pagina` last.
#include "pantalla_programa.h"

#include "botones.h"
#include "trazos.h"

namespace {
const QString notaCarita = QStringLiteral("NOTA:Haga click en la carita para detener el parpadeo.");
}

// What each step writes of the state, last of all (`pagina` the very last).
// A sequence step also names the sequence it forms: its sequence cell, the
// cost cells of its columns, and the palette numbers (counted from 1) of a
// right pick and of the completed sequence; it clears the picks. A choice step
// keeps all of these as the last sequence step left them.
struct PantallaPrograma::FilaPaso {
    int paso;
    double pagina, nivel;
    bool secuencia;
    int secActual;
    std::array<int, 4> elementos;
    int colorAcierto, colorSecuencia;  // 0: kept
    double estadoParpadeo;             // 1: the next panel-timer tick starts the level's blink
    int nivelObjetivo;                 // the level whose objective picture a choice shows
};

const PantallaPrograma::FilaPaso& PantallaPrograma::filaPaso(int k) {
    static const FilaPaso pasos[21] = {
        {1, 1, 1, true, 0, {1, 2, 3, 4}, 0, 0, 1, 1},
        {2, 2.5, 2, true, 1, {2, 5, 0, 0}, 14, 1, 1, 2},  // A/BC + B/C
        {3, 3.5, 2, true, 2, {1, 6, 0, 0}, 15, 2, 3, 2},  // AB/C + A/B
        {4, 4.5, 2, true, 3, {3, 7, 0, 0}, 16, 3, 3, 2},  // B/CD + C/D
        {5, 5.5, 2, true, 4, {2, 8, 0, 0}, 17, 4, 3, 2},  // BC/D + B/C
        {6, 6.5, 2, true, 5, {4, 9, 0, 0}, 19, 11, 3, 2}, // C/DE + D/E
        {7, 7.5, 2, true, 6, {3, 10, 0, 0}, 14, 12, 3, 2},  // CD/E + C/D
        {8, 8.5, 2.5, false, 0, {}, 0, 0, 1, 2},          // the level-2 sub-optima
        {9, 9.5, 3, true, 9, {11, 0, 0, 0}, 17, 3, 1, 3},   // A/BCD + sub-optimum of BCD
        {10, 10.5, 3, true, 7, {1, 3, 12, 0}, 15, 1, 5, 3},  // AB/CD + A/B + C/D
        {11, 11.5, 3, true, 10, {13, 0, 0, 0}, 19, 4, 5, 3}, // ABC/D + sub-optimum of ABC
        {12, 12.5, 3, true, 11, {14, 0, 0, 0}, 18, 11, 5, 3},  // B/CDE + sub-optimum of CDE
        {13, 13.5, 3, true, 8, {2, 4, 15, 0}, 16, 2, 5, 3},    // BC/DE + B/C + D/E
        {14, 14.5, 3, true, 12, {16, 0, 0, 0}, 15, 12, 5, 3},  // BCD/E + sub-optimum of BCD
        {15, 15.5, 3.5, false, 0, {}, 0, 0, 1, 3},            // the level-3 sub-optima
        {16, 16.5, 4, true, 15, {17, 0, 0, 0}, 19, 3, 1, 4},  // A/BCDE + sub-optimum of BCDE
        {17, 17.5, 4, true, 13, {1, 18, 0, 0}, 16, 1, 7, 3},  // AB/CDE + A/B + sub-optimum of CDE
        {18, 18.5, 4, true, 14, {4, 19, 0, 0}, 17, 2, 7, 3},  // ABC/DE + D/E + sub-optimum of ABC
        {19, 19.5, 4, true, 16, {20, 0, 0, 0}, 14, 4, 7, 4},  // ABCD/E + sub-optimum of ABCD
        {20, 20.5, 4.5, false, 0, {}, 0, 0, 1, 4},            // the optimum
        {21, 21.5, 5, false, 0, {}, 0, 0, 1, 5},              // the optimal train
    };
    return pasos[k - 1];
}

void PantallaPrograma::fijar(const FilaPaso& f) {
    nivelObjetivo = f.nivelObjetivo;
    nivel = f.nivel;
    estadoParpadeo = f.estadoParpadeo;
    if (f.secuencia) {
        secActual = f.secActual;
        for (int e = 1; e <= 4; ++e)
            elementos[e] = f.elementos[e - 1];
        elegidos = {};
        if (f.colorAcierto) {
            colorAcierto = f.colorAcierto;
            colorSecuencia = f.colorSecuencia;
        }
    }
    pagina = f.pagina;
}

// The plain look of a sequence cell: palette pair 20, not bold.
void PantallaPrograma::llano(const Celda& c) const { c.par(20).negrita(false); }

// The table's separations up to Corte `cortes`: their names, and their costs
// plain; the level-1 sub-optima (the four one-column costs) in bold italic.
void PantallaPrograma::tablaHasta(int cortes) const {
    for (int i = 1; i <= 4; ++i)
        lblCte(i).mostrar().par(19).negrita(true).cursiva(true);
    for (int i = 1; i <= cortes; ++i)
        lblISep(i).mostrar();
    for (int i = 5; i <= cortes; ++i)
        lblCte(i).mostrar().par(19);
}

// The level-2 sub-optima keep their plain look in bold italic.
void PantallaPrograma::subOptimosNivel2() const {
    for (int s : {secSubOptimoABC(), secSubOptimoBCD(), secSubOptimoCDE()})
        lblSec(s).negrita(true).cursiva(true).par(20);
}

// The question look of the panel with the step's text: the label's border on,
// its frame hidden, applied at the next tick of the panel timer.
void PantallaPrograma::panelPregunta(const QString& texto) {
    aplicarAspecto = 1;
    lblExp->ponerBorde(true);
    shpMca->hide();
    textoPanel = texto;
    lblExp->ponerTexto(textoPanel);
    lblExp->show();
}

// The titles of blocks 1 to `bloques` shown, those of the other blocks hidden.
void PantallaPrograma::mostrarTitulos(int bloques) {
    for (int b = 1; b <= 4; ++b)
        for (int i = 1; i <= 4; ++i)
            if (Etiqueta* t = titulo(b, i))
                t->setVisible(b <= bloques);
}

// Step 1: the four one-column separations, all of them sub-optima.
void PantallaPrograma::Pag4_1() {
    inicio();
    if (lblExp2)
        lblExp2->hide();
    nivelObjetivo = 1;
    for (int i = 1; i <= 20; ++i)
        lblCte(i).par(19).cursiva(false).negrita(false);
    for (int i = 1; i <= 16; ++i)
        lblSec(i).par(20).negrita(false);
    for (int i = 1; i <= 4; ++i)
        hechos[i] = 0;
    mostrarTitulos(1);
    ocultarAviso();
    panelPregunta(v_.textos.paso1(piezas()));
    lblExp->ponerTexto(textoPanel + lineaVacia + notaCarita);
    for (int i = 1; i <= 4; ++i) {
        lblISep(i).mostrar();
        lblCte(i).mostrar();
    }
    fijar(filaPaso(1));
}

// Step 2: the first two-column sequence; level 2 built afresh.
void PantallaPrograma::Pag4_2() {
    inicio();
    mostrarTitulos(2);
    tablaHasta(10);
    for (int i = 1; i <= 6; ++i)
        lblSec(i).par(20).negrita(true);
    panelPregunta(v_.textos.paso2(piezas()));
    lblSec(1).mostrar().cerrada();
    fijar(filaPaso(2));
}

// Steps 3 to 7: two-column sequences 2 to 6. Opened by Forward they build on
// what [Sumar] left; opened by Back from a later step they restore level 2.
void PantallaPrograma::pasoDosColumnas(int k) {
    const int s = k - 1;
    if (k == 7)
        panelPregunta(v_.textos.paso2(piezas()));
    if (pagina > k + 0.5) {
        for (int i = 1; i <= s - 1; ++i)
            lblSec(i).mostrar().par(20).negrita(true);
        for (int i = 5; i <= 10; ++i)
            lblCte(i).mostrar().par(19);
    }
    lblSec(s).mostrar().cerrada();
    cmdStop->show();
    fijar(filaPaso(k));
}

// Step 8: the choice of the level-2 sub-optima, the six sequences coloured by mixture.
void PantallaPrograma::Pag4_8() {
    inicio();
    for (int k = 5; k <= 7; ++k)
        hechos[k] = 0;
    mostrarTitulos(2);
    for (int i = 1; i <= 4; ++i)
        lblCte(i).mostrar().par(19).borde(true).negrita(true).cursiva(true);
    for (int i = 5; i <= 10; ++i)
        lblCte(i).mostrar().par(19).borde(true).negrita(false).cursiva(false);
    for (int i = 1; i <= 10; ++i)
        lblISep(i).mostrar();
    for (int i = 1; i <= 6; ++i)
        lblSec(i).mostrar().negrita(true);
    cmdStop->hide();
    ocultarAviso();
    panelPregunta(v_.textos.paso8(piezas()));
    // ABC, BCD, CDE: one colour per mixture.
    for (int i = 1; i <= 6; ++i)
        lblSec(i).par(i <= 2 ? 4 : i <= 4 ? 5 : 7);
    aciertosNivel2 = 0;
    fijar(filaPaso(8));
}

// Step 9: the first three-column sequence; level 3 built afresh.
void PantallaPrograma::Pag4_9() {
    inicio();
    panelPregunta(v_.textos.paso9(piezas()));
    mostrarTitulos(3);
    tablaHasta(16);
    for (int s = 1; s <= 6; ++s)
        llano(lblSec(s).mostrar());
    subOptimosNivel2();
    lblSec(9).mostrar().cerrada();
    errorPendiente = 0;
    fijar(filaPaso(9));
}

// Steps 10 to 14: three-column sequences 7, 10, 11, 8 and 12. Opened by Back
// from a later step they restore the level-3 looks.
void PantallaPrograma::pasoTresColumnas(int k) {
    cmdStop->show();
    if (k == 14)
        panelPregunta(v_.textos.paso14(piezas()));
    if (pagina >= k + 0.5) {
        if (k == 14)
            mostrarTitulos(3);
        tablaHasta(16);
        for (int s = 1; s <= 16; ++s)
            llano(lblSec(s));
        // The sequences formed earlier in the level that come back into view.
        const int anteriores = k == 12 ? 2 : k <= 11 ? 1 : 0;
        for (int s : {9, 10})
            if (s - 8 <= anteriores)
                llano(lblSec(s).mostrar());
        subOptimosNivel2();
    }
    lblSec(filaPaso(k).secActual).mostrar().cerrada();
    errorPendiente = 0;
    fijar(filaPaso(k));
}

// Step 15: the choice of the level-3 sub-optima, one colour for the sequences
// of ABCD and one for those of BCDE.
void PantallaPrograma::Pag4_15() {
    cmdStop->hide();
    cmdSuma->hide();
    ocultarAviso();
    panelPregunta(v_.textos.paso15(piezas()));
    tablaHasta(16);
    for (int s = 1; s <= 12; ++s)
        llano(lblSec(s).mostrar());
    for (int s : {9, 10, 7})
        lblSec(s).par(12);
    for (int s : {11, 12, 8})
        lblSec(s).par(11);
    subOptimosNivel2();
    aciertosNivel3 = 0;
    fijar(filaPaso(15));
}

// The table of level 4: every block, the sequence cells 1 to `hasta` and the
// cells `mas` plain, the sub-optima of levels 2 and 3 bold italic; on the
// choice of the optimum its four candidates stand out, in the global analysis
// the optimum joins the sub-optima.
void PantallaPrograma::aspectoNivel4(int hasta, std::initializer_list<int> mas, bool candidatos,
                                     bool optimo) {
    mostrarTitulos(4);
    tablaHasta(20);
    for (int s = 1; s <= hasta; ++s)
        llano(lblSec(s).mostrar());
    for (int s : mas)
        llano(lblSec(s).mostrar());
    if (candidatos)
        for (int s = 13; s <= 16; ++s)
            lblSec(s).mostrar().negrita(true).par(9);
    for (int s : {secSubOptimoABC(), secSubOptimoBCD(), secSubOptimoCDE(), secSubOptimoABCD(),
                  secSubOptimoBCDE()})
        lblSec(s).negrita(true).cursiva(true).par(20);
    if (optimo)
        lblSec(secOptimoGlobal()).negrita(true).cursiva(true).par(20);
}

// Step 16: the first four-column sequence.
void PantallaPrograma::Pag4_16() {
    cmdStop->hide();
    panelPregunta(v_.textos.paso16(piezas()));
    aspectoNivel4(12, {}, false, false);
    errorPendiente = 0;
    lblSec(15).mostrar().cerrada();
    fijar(filaPaso(16));
}

// Steps 17 to 19: four-column sequences 13, 14 and 16.
void PantallaPrograma::pasoCuatroColumnas(int k) {
    cmdStop->show();
    if (k == 19)
        panelPregunta(v_.textos.paso19(piezas()));
    if (pagina >= k + 0.5) {
        if (k == 17)
            aspectoNivel4(13, {15}, false, false);
        else
            aspectoNivel4(15, {}, false, false);
    }
    lblSec(filaPaso(k).secActual).mostrar().cerrada();
    errorPendiente = 0;
    fijar(filaPaso(k));
}

// Step 20: the choice of the optimum among the four-column sequences.
void PantallaPrograma::Pag4_20() {
    cmdStop->hide();
    aspectoNivel4(12, {}, true, false);
    panelPregunta(v_.textos.paso20(piezas()));
    optimoElegido = 0;
    ocultarMarcas();
    fijar(filaPaso(20));
}

// Step 21: the global analysis; the top column of the optimal train is marked from the start.
void PantallaPrograma::Pag4_21() {
    lblExp->ponerNegrita(false);
    aspectoNivel4(12, {}, false, true);
    lblISep(secuenciaOptimaISep(1)).par(11);
    if (lblExp2)
        lblExp2->hide();
    if (shpMca2)
        shpMca2->hide();
    ocultarAviso();
    panelPregunta(v_.textos.paso21(piezas()));
    ocultarMarcas();
    aciertosGlobal = 0;
    alAbrirAnalisis();
    fijar(filaPaso(21));
}
