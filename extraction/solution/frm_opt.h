#pragma once
// The global analysis of example 1: the optimum of every stage for every input
// it can receive, side by side in three blocks, and a flow sheet of the three
// extractors. The student traces the optimal path back from the feed by
// picking the optimal row of each stage; a right row is coloured, ticked and
// writes its stage's optimal solvent into the flow sheet, a wrong row gives a
// cross and a beep. Once the three right rows are picked the panel praises
// the student. A button opens the alternatives window of the whole train.
#include "pantalla.h"

#include "extraction/model/tabla_optimos.h"

#include <array>
#include <vector>

class FrmOpt : public Pantalla {
    Q_OBJECT
public:
    FrmOpt();

    // Rows of the three blocks: row k is the k-th cell of each of the four
    // columns, input x(n+1), optimal output x*(n), optimal solvent W*(n) and
    // optimal objective Pn*. Rows 0, 37 and 38 hold the column headers.
    static constexpr int filas = 40;

    // Number of right rows picked so far, each counted once; never reset.
    int aciertos = 0;
    // The objective functions shown beside the stage-3 block.
    QString textoObjetivos;
    // The screen's own copy of the three stage-optimum tables (stage n at n - 1).
    std::array<std::vector<extraccion::FilaOptimo>, 3> TablaOptimos;

    void alCargar() override;
    void inicio() override;
    void primeraPagina() override;  // the rows' texts and the instruction
    void reinicio() override;       // `Forma`
    void Forma() { reinicio(); }
    void atras() override;
    void salida() override;

    // Fills the three stage-optimum tables (the stored values never change,
    // so every run holds the same numbers).
    void datos();
    // A click on any cell of row k.
    void eleccionFila(int k);
    // The success text once the three right rows have been picked.
    void bien();
    // Opens the alternatives window of the whole train.
    void resumen();

private:
    void crearTablas();
    void crearDiagrama();
    void escribirFilas();

    std::array<std::array<Etiqueta*, filas>, 4> celdas_{};  // [column][row]
    std::array<bool, filas> contada_{};                     // right rows already counted
    Etiqueta* lblExp1_ = nullptr;
    Etiqueta* lblExp2_ = nullptr;
    Figura* shpMca_ = nullptr;
    BotonImagen* cmdSuma_ = nullptr;
};
