#pragma once
// The suboptimisation screen of example 2 (frmPrDnM1): level by level the
// student finds the cheapest of the five pressures of every separation, in a
// grid of costs with one row per pressure and one column per separation of the
// level, or lets the screen choose them (Forward). The cheapest pressure and
// cost of each separation collect in the table at the top. A complete level
// moves on by itself at the next tick of the level timer; after the fourth
// level the screen hands over to the variable-pressure programme frmPrDnM2.
#include "pantalla.h"

#include "distillation/model/tabla_costos.h"

#include <array>

class frmPrDnM1 : public Pantalla {
    Q_OBJECT
public:
    frmPrDnM1();

    static constexpr int numCortes = destilacion::numeroCortes;  // separations 1 to 20
    static constexpr int numPresiones = destilacion::numeroPresiones;
    template <class T, int N> using Numerada = destilacion::Numerada<T, N>;
    using Dolares = destilacion::Dolares;

    // ---- State values -----------------------------------------------------
    int nivel = 1;                    // the level whose separations the grid holds
    Numerada<int, 4> aciertosNivel;   // right picks per level

    // ---- The screen's own copy of the data, written afresh by every SecN ------
    // Whole-dollar cost of separation s at pressure index k: TablaCostos(s)(k).
    Numerada<Numerada<Dolares, numPresiones>, numCortes> TablaCostos;
    Numerada<double, numPresiones> Presiones;
    Numerada<QString, numCortes> nombreCorte;  // "(A/B)" .. "(ABCD/E)"
    // The cheapest pressure of each separation, its index and the cost there.
    Numerada<double, numCortes> presionOptima;
    Numerada<int, numCortes> indiceOptimo;
    Numerada<Dolares, numCortes> costoSubOptimo;

    // ---- Life cycle and toolbar ------------------------------------------------
    void inicio() override;         // the neutral look
    void primeraPagina() override;  // level 1 from its start
    void Forma1() { reinicio(); }   // the reset to level 1
    void adelante() override;
    void atras() override;
    void salida() override;

    // ---- Data (each writes the screen's copy from the example-2 model) ---------
    void Costos68() { costos(1); }
    void Costos8() { costos(2); }
    void Costos10() { costos(3); }
    void Costos12() { costos(4); }
    void Costos15() { costos(5); }
    void cortes();
    // Reload the data, find the cheapest pressure of the level's separations and
    // write the level's costs into the grid.
    void SecN1() { SecN(1); }
    void SecN2() { SecN(2); }
    void SecN3() { SecN(3); }
    void SecN4() { SecN(4); }

    // ---- Levels -----------------------------------------------------------------
    void preparaNivel2() { preparaNivel(2); }
    void preparaNivel3() { preparaNivel(3); }
    void preparaNivel4() { preparaNivel(4); }
    void eleccionNivel1() { eleccionNivel(1); }
    void eleccionNivel2() { eleccionNivel(2); }
    void eleccionNivel3() { eleccionNivel(3); }
    void eleccionNivel4() { eleccionNivel(4); }
    // Forward at step 4: the variable-pressure screen takes over, this one resets.
    void entregar();

    // A click on cell `columna` of the grid row of pressure index `fila`.
    void eleccionCelda(int fila, int columna);
    // The level timer tmr3 (the mark timer tmrTrue hides the mark estadoMarca names).
    void tickNivel();

    // Levels: separations first..first + columns - 1.
    static int primerCorte(int n);
    static int columnas(int n);
    static QString tituloNivel(int n);  // "Secuencias de 1 Columna" .. "Secuencias de 4 Columnas"

    // ---- Controls -----------------------------------------------------------------
    // Grid rows lblICCol_1 .. lblICCol_5 (index 1 to 5), elements 0 to 6.
    std::array<std::array<Etiqueta*, 7>, numPresiones + 1> lblICCol{};
    std::array<Etiqueta*, 7> lblCol{};
    std::array<Etiqueta*, 13> lblFix{};
    std::array<Etiqueta*, 5> LBLTIT{};
    std::array<Etiqueta*, 24> lblIColOp{}, lblPOp{}, lblICColOp{};
    Etiqueta* lblExp = nullptr;
    Figura* shpMca = nullptr;
    Temporizador* tmr3 = nullptr;

private:
    void crearControles();
    void crearTablaSubOptimos();
    void crearRejilla();
    void costos(int k);  // the column of pressure index k, and Presiones(k)
    void SecN(int n);
    void preparaNivel(int n);
    void eleccionNivel(int n);
    // The level's explanation, left-aligned in red in its blue frame.
    void explicarNivel(int n);
    // The completion look: notice line and the praise in the panel.
    void mostrarCompleto();
    // Writes the cheapest pressure and cost of separation s into its row at the top.
    void escribirSubOptimo(int s);
    void colorearCelda(Etiqueta* celda, int pareja);
    // Picks counted since the level's count was last zeroed, one per separation.
    void borrarCuenta(int n);

    Numerada<bool, numCortes> contado_;
    std::array<BotonImagen*, 5> ocultos_{};  // cmdTin, cmdSuma, cmdOK, cmdStop, cmdStop1
};
